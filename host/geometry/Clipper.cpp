/*
 * Polygon clipping and offsetting are delegated to the Clipper library, with paths and enums
 * converted on the way in and paths on the way out. Each Execute builds a new library object, so
 * no library state carries over between calls. TPathUtils moves between floating-point drawings
 * and the integer grid; both directions must use the same scale. Values that the library could not
 * take end in ERangeError.
 */
#include "host/geometry/Clipper.h"

#include <clipper.hpp>

namespace dravik {
namespace {

// Two coordinates at opposite ends of this range are 9.2e18 apart, which still fits a signed
// 64-bit integer (about 9.22e18).
constexpr double kMaxCoordinate = 4.6e18;

void CheckRange(double value) {
  // The negated test also catches NaN, for which every ordered comparison is false.
  if (!(std::abs(value) <= kMaxCoordinate)) throw ERangeError("Coordinate outside allowed range.");
}

/// `reach` is how far beyond the points the result may lie.
ClipperLib::Path ToLibrary(const TPath64& path, double reach = 0) {
  ClipperLib::Path converted;
  converted.reserve(path.size());
  for (const TPoint64 point : path) {
    // The conversion to double comes before abs, since the lowest 64-bit integer has no positive
    // counterpart.
    CheckRange(std::max(std::abs(static_cast<double>(point.X)), std::abs(static_cast<double>(point.Y))) + reach);
    converted.emplace_back(point.X, point.Y);
  }
  return converted;
}

TPaths64 FromLibrary(const ClipperLib::Paths& paths) {
  TPaths64 converted;
  converted.reserve(paths.size());
  for (const ClipperLib::Path& path : paths) {
    converted.emplace_back().reserve(path.size());
    for (const ClipperLib::IntPoint& point : path) converted.back().push_back({point.X, point.Y});
  }
  return converted;
}

// The library numbers its codes differently, so each is mapped by name.

ClipperLib::ClipType ToLibrary(TClipType type) {
  switch (type) {
    case TClipType::Intersection: return ClipperLib::ctIntersection;
    case TClipType::Union: return ClipperLib::ctUnion;
    case TClipType::Difference: return ClipperLib::ctDifference;
    case TClipType::Xor: return ClipperLib::ctXor;
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  throw ERangeError("Unknown clip type.");
}

ClipperLib::PolyFillType ToLibrary(TFillRule rule) {
  switch (rule) {
    case TFillRule::EvenOdd: return ClipperLib::pftEvenOdd;
    case TFillRule::NonZero: return ClipperLib::pftNonZero;
    case TFillRule::Positive: return ClipperLib::pftPositive;
    case TFillRule::Negative: return ClipperLib::pftNegative;
  }
  throw ERangeError("Unknown fill rule.");
}

ClipperLib::JoinType ToLibrary(TJoinType join) {
  switch (join) {
    case TJoinType::Miter: return ClipperLib::jtMiter;
    case TJoinType::Square: return ClipperLib::jtSquare;
    case TJoinType::Round: return ClipperLib::jtRound;
  }
  throw ERangeError("Unknown join type.");
}

ClipperLib::EndType ToLibrary(TEndType end) {
  switch (end) {
    case TEndType::Polygon: return ClipperLib::etClosedPolygon;
    case TEndType::Butt: return ClipperLib::etOpenButt;
    case TEndType::Square: return ClipperLib::etOpenSquare;
    case TEndType::Round: return ClipperLib::etOpenRound;
  }
  throw ERangeError("Unknown end type.");
}

}  // namespace

TPaths64 TClipper::Execute(TClipType type, TFillRule subjectFill, TFillRule clipFill) const {
  ClipperLib::Clipper clipper;
  // The last argument marks the path as closed, so the edge from its last point to its first is
  // implied.
  for (const TPath64& path : FSubjects) clipper.AddPath(ToLibrary(path), ClipperLib::ptSubject, true);
  for (const TPath64& path : FClips) clipper.AddPath(ToLibrary(path), ClipperLib::ptClip, true);
  ClipperLib::Paths solution;
  // Subjects and clips are filled by separate rules, and the library expects the subject's rule
  // first.
  clipper.Execute(ToLibrary(type), solution, ToLibrary(subjectFill), ToLibrary(clipFill));
  return FromLibrary(solution);
}

// TSolution is either a flat path list or a PolyTree; the library overloads Execute for both, so
// the checks are shared here.
template <class TSolution>
void TClipperOffset::Solve(double delta, TSolution& solution) const {
  // A NaN or infinite delta stops here, before it can reach the paths.
  CheckRange(delta);
  // The sum is finite only if both terms are, so one test covers the two.
  if (!std::isfinite(FMiterLimit + FArcTolerance)) throw ERangeError("Number out of range.");
  ClipperLib::ClipperOffset offset(FMiterLimit, FArcTolerance);
  // The room for the offset is checked in advance: a coordinate of 4e18 passes alone, but with a
  // delta of 7e17 it reaches 4.7e18 and throws.
  for (const TSource& source : FSources)
    offset.AddPath(ToLibrary(source.Path, std::abs(delta)), ToLibrary(source.Join), ToLibrary(source.End));
  try {
    offset.Execute(solution, delta);
  } catch (const ClipperLib::clipperException& error) {
    // The tip of a mitre can still leave the range.
    throw ERangeError(error.what());
  }
}

// Outer outlines and holes come back together in one flat list.
TPaths64 TClipperOffset::Execute(double delta) const {
  ClipperLib::Paths solution;
  Solve(delta, solution);
  return FromLibrary(solution);
}

TPaths64 TClipperOffset::ExecuteTopLevel(double delta) const {
  ClipperLib::PolyTree tree;
  Solve(delta, tree);
  ClipperLib::Paths outlines;
  // The direct children of the root are the outermost outlines. Holes, and islands within them,
  // sit deeper and are left out, so a ring yields just its outer edge.
  for (const ClipperLib::PolyNode* child : tree.Childs) outlines.push_back(child->Contour);
  return FromLibrary(outlines);
}

TPath64 TPathUtils::CreatePath(const TVPolyline2D& polyline, double scale) {
  TPath64 path;
  path.reserve(polyline.Points.size());
  for (const TPoint2D point : polyline.Points) {
    // The check is made while the value is still a double, because converting one that is out of
    // range to an integer is undefined.
    CheckRange(point.X * scale);
    CheckRange(point.Y * scale);
    path.push_back(IntPoint(point.X * scale, point.Y * scale));
  }
  return path;
}

TPaths64 TPathUtils::CreatePaths(const TVHPolygon& polygon, double scale) {
  TPaths64 paths;
  // Loops keep their order, so path k comes from loop k.
  for (const TVPolyline2D& loop : polygon.Loops) paths.push_back(CreatePath(loop, scale));
  return paths;
}

TVPolyline2D TPathUtils::CreatePolyline(const TPath64& path, double scale) {
  TVPolyline2D polyline;
  // The extra slot is for the closing point, which integer paths leave out.
  polyline.Points.reserve(path.size() + 1);
  for (const TPoint64 point : path)
    polyline.Add(TPoint2D{static_cast<double>(point.X), static_cast<double>(point.Y)} / scale);
  polyline.Close(0);
  return polyline;
}

TRect64 TPathUtils::BoundBox(const TPaths64& paths) {
  // Starting from no box rather than from a zero one keeps the origin out of the result: points
  // (5, 5) and (7, 9) give 5 to 7 by 5 to 9. Without any points the result is a default TRect64.
  std::optional<TRect64> box;
  for (const TPath64& path : paths) {
    for (const TPoint64 point : path) {
      if (!box) box = TRect64{point, point};
      box->Min = {std::min(box->Min.X, point.X), std::min(box->Min.Y, point.Y)};
      box->Max = {std::max(box->Max.X, point.X), std::max(box->Max.Y, point.Y)};
    }
  }
  return box.value_or(TRect64{});
}

// At scale 1 the area is in squared grid units.
double TPathUtils::Area(const TPath64& path) { return CreatePolyline(path, 1).Area(); }

// Puts each loop in a standard form, so that loops differing only in their starting vertex become
// equal, provided the smallest point occurs once. Direction and the order of the paths are kept.
TPaths64 NormalizePaths(TPaths64 paths) {
  for (TPath64& path : paths) {
    path.erase(std::unique(path.begin(), path.end()), path.end());
    // One removal is enough, as neighbours already differ: A A B C A becomes A B C A, then A B C.
    // It has to happen before the rotation, which would move the repeated point into the middle of
    // the path.
    if (path.size() > 1 && path.front() == path.back()) path.pop_back();
    std::rotate(path.begin(), std::min_element(path.begin(), path.end()), path.end());
  }
  // This drops what encloses nothing, such as a path reduced to two points.
  std::erase_if(paths, [](const TPath64& path) { return TPathUtils::Area(path) == 0; });
  return paths;
}

}  // namespace dravik
