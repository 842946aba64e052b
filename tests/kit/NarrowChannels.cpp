#include "tests/kit/NarrowChannels.h"

#include <algorithm>

#include "host/geometry/Clipper.h"

namespace dravik::test {
namespace {

/// Path units per millimetre.
constexpr double kScale = 1e5;
/// How far the sampled contour may lie from the drawn one (mm).
constexpr double kChordTolerance = 1e-4;
/// Of the round joins, in path units.
constexpr double kArcTolerance = 1;
/// A region of the discs' centres smaller than this is rounding (square path units).
constexpr double kLeastArea = 1e2;
/// A slot's walls turn half round, less this (rad): those of a corner's tip meet at a wider angle.
constexpr double kHalfRoundSlack = 0.05;

/// A tool path's mitre is cut off square this many offset distances from its corner.
constexpr double kMiterLimit = 10;

TPaths64 Offset(const TPaths64& paths, double delta, TJoinType join = TJoinType::Round) {
  TClipperOffset offset(kMiterLimit, kArcTolerance);
  for (const TPath64& path : paths) offset.AddPath(path, join, TEndType::Polygon);
  TPaths64 result = offset.Execute(delta);
  std::erase_if(result, [](const TPath64& path) { return std::abs(TPathUtils::Area(path)) < kLeastArea; });
  return result;
}

std::int64_t RegionCount(const TPaths64& paths) {
  return std::ranges::count_if(paths, [](const TPath64& path) { return TPathUtils::Area(path) > 0; });
}

/// The nonzero winding of the paths round the point.
bool Inside(const TPaths64& paths, const std::vector<TRect64>& boxes, TPoint2D point) {
  const double x = point.X * kScale;
  const double y = point.Y * kScale;
  int winding = 0;
  for (int i = 0; i < CountOf(paths); ++i) {
    const TRect64& box = boxes[i];
    if (x < box.Min.X || x > box.Max.X || y < box.Min.Y || y > box.Max.Y) continue;
    const TPath64& path = paths[i];
    for (int j = 0; j < CountOf(path); ++j) {
      const TPoint64 a = path[j];
      const TPoint64 b = path[(j + 1) % path.size()];
      if ((a.Y <= y) == (b.Y <= y)) continue;
      const double crossX = a.X + (y - a.Y) * (b.X - a.X) / static_cast<double>(b.Y - a.Y);
      if (crossX > x) winding += b.Y > a.Y ? 1 : -1;
    }
  }
  return winding != 0;
}

/// The contour's points, no further apart than `spacing`, without the repeated first one.
std::vector<TPoint2D> Dense(const TLABPolyline& contour, double spacing) {
  const TVPolyline2D sampled = contour.Sample(kChordTolerance);
  std::vector<TPoint2D> points;
  for (int i = 0; i + 1 < sampled.Count(); ++i) {
    const TLine2D line = sampled.Line(i);
    if (line.Length() == 0) continue;
    const int steps = std::max(1, static_cast<int>(std::ceil(line.Length() / spacing)));
    for (int step = 0; step < steps; ++step) points.push_back(Lerp(line.StartPt, line.EndPt, double(step) / steps));
  }
  return points;
}

}  // namespace

TNarrowChannel NarrowChannelOf(const TLABPolyline& contour, double distance, bool mitred, double slack) {
  const double radius = std::abs(distance);
  TPath64 drawn = TPathUtils::CreatePath(contour.Sample(kChordTolerance), kScale);
  const bool groundInside = (distance > 0) != contour.IsClockwise();
  // The ground runs counter-clockwise round what it holds: beside a hole, its inside; beside an outline, its outside
  // within a box that leaves room round it.
  if (TPathUtils::Area(drawn) < 0) std::ranges::reverse(drawn);
  TPaths64 ground{drawn};
  if (!groundInside) {
    std::ranges::reverse(ground[0]);
    const TRect2D box = contour.BoundBox();
    const TPoint2D margin{4 * radius + 1, 4 * radius + 1};
    ground.insert(ground.begin(),
                  TPathUtils::CreatePath(TVPolyline2D::FromRect({box.Min - margin, box.Max + margin}), kScale));
  }

  const TPaths64 centres = Offset(ground, -radius * kScale);
  if (RegionCount(centres) == 0) return TNarrowChannel::Collapses;
  // A mitre lies further from its corner than the disc, so a path of mitres can part where the discs still pass.
  if (RegionCount(centres) > 1 || (mitred && RegionCount(Offset(ground, -radius * kScale, TJoinType::Miter)) > 1))
    return TNarrowChannel::PinchesApart;

  const TPaths64 reached = Offset(centres, (radius + slack) * kScale);
  std::vector<TRect64> boxes;
  for (const TPath64& path : reached) boxes.push_back(TPathUtils::BoundBox({path}));
  const std::vector<TPoint2D> points = Dense(contour, std::min(0.005, radius / 20));
  const int count = CountOf(points);
  std::vector<bool> missed(count);
  for (int i = 0; i < count; ++i) missed[i] = !Inside(reached, boxes, points[i]);
  const auto first = std::ranges::find(missed, false);
  if (first == missed.end()) return TNarrowChannel::Slot;

  // Each stretch that is missed, from a point that is reached, and how far it turns towards the ground.
  const double side = distance > 0 ? 1 : -1;
  const auto turnAt = [&](int i) {
    const TPoint2D in = points[i] - points[(i + count - 1) % count];
    const TPoint2D out = points[(i + 1) % count] - points[i];
    return side * std::atan2(in.CrossMul(out), in.DotMul(out));
  };
  const int start = static_cast<int>(first - missed.begin());
  double turn = 0;
  for (int k = 1; k <= count; ++k) {
    const int i = (start + k) % count;
    if (!missed[i]) {
      turn = 0;
      continue;
    }
    turn += turnAt(i);
    if (turn >= kPi - kHalfRoundSlack) return TNarrowChannel::Slot;
  }
  return TNarrowChannel::None;
}

}  // namespace dravik::test
