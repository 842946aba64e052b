/*
 * Answers geometric questions about a chain of lines, arcs and Beziers, such as its lengths, area,
 * tangents, nearest points, containment and crossings. A query is first narrowed to the segments
 * that matter, by parameter, by cumulative length or by boxes, and the segments' own methods then
 * do the exact work. Results that are dear for a long chain go into a cache filled on demand,
 * while a short chain mostly works them out afresh without allocating. The cached values all
 * follow from the segments, so any change to the segments must drop the cache.
 */
#include "host/geometry/LABPolyline.h"

#include <array>
#include <limits>

#include "host/geometry/ChainCrossings.h"
#include "host/geometry/Winding.h"

namespace dravik {
namespace {

constexpr int kShortChain = TChainView::kShortChain;
/// A parameter this close to a whole number stands for the vertex.
constexpr double kVertexSnap = 1e-9;
/// Ends this close (mm) differ by rounding only.
constexpr double kSeamNoise = 1e-9;
/// How far the Beziers that replace a distorted arc may stray from it (mm).
constexpr double kDistortedArcTolerance = 1e-4;

using TLengthScratch = std::array<double, kShortChain + 1>;

// Needs room for one entry more than there are segments: lengths of 2, 3 and 4 give 0, 2, 5, 9. An
// empty chain still gets its single 0.
void AccumulateLengths(const std::vector<TLABSegline>& segments, std::span<double> lengths) {
  lengths[0] = 0;
  for (int i = 0; i < CountOf(segments); ++i) lengths[i + 1] = lengths[i] + segments[i].Length();
}

double EnclosedArea(const std::vector<TLABSegline>& segments) {
  if (segments.empty()) return 0;
  // Measuring from a point of the chain itself keeps the products small when the chain lies far
  // from the zero point. It also makes the closing chord free, since a line back to this origin
  // sweeps no area.
  const TPoint2D origin = segments.front().StartPoint();
  TPoint2D last = origin;
  double area = 0;
  for (const TLABSegline& segment : segments) {
    // The triangle over any gap between one segment's end and the next one's start, so slightly
    // disjoint neighbours still enclose a whole area. It is zero where they join exactly.
    const double overGap = (last - origin).CrossMul(segment.StartPoint() - origin) / 2;
    area += overGap + segment.SweptArea(origin);
    last = segment.EndPoint();
  }
  return area;
}

/// The direction of the first segment with a length, going from `param` backward (`step` -1) or forward (+1).
/// Nothing when an open chain ends first.
std::optional<TPoint2D> TangentBeside(const TLABPolyline& chain, double param, int step) {
  const int count = chain.Count();
  if (count == 0) return std::nullopt;
  // Without the snap, a parameter such as 1.9999999999 would count as inside segment 1, and the
  // tangent on leaving vertex 2 would be taken from the wrong segment.
  if (fEqual(param, std::round(param), kVertexSnap)) param = std::round(param);
  auto [index, within] = TChainView(chain.Segments()).Locate(param);
  // The end at which a neighbour is entered: its start when going forward, its end when going
  // backward.
  const double entry = step > 0 ? 0 : 1;
  // The located segment serves unless the position is already at its far end for this direction.
  // Going backward from parameter 2, located as segment 2 at 0, the search moves on to segment 1
  // and takes its tangent at 1.
  if (within != 1 - entry && !chain[index].IsPoint()) return chain[index].TangentVector(within);
  // At most one full round, so a closed chain can come back to the segment it began with, and a
  // chain made of points alone still ends the search.
  for (int passed = 0; passed < count; ++passed) {
    index += step;
    if ((index < 0 || index >= count) && !chain.IsClosed()) break;
    index = Wrap(index, count);
    if (!chain[index].IsPoint()) return chain[index].TangentVector(entry);
  }
  return std::nullopt;
}

TPoint2D TangentOnSide(const TLABPolyline& chain, double param, int step) {
  if (const auto tangent = TangentBeside(chain, param, step)) return *tangent;
  // At an open end nothing lies on the wanted side, so the other side answers. The zero vector is
  // left for a chain in which no segment has a length.
  return TangentBeside(chain, param, -step).value_or(TPoint2D{});
}

// The segments must not be empty, and the point should already be known to be off the chain, where
// the winding is well defined. The order of the visits matters, as the counter follows one
// continuous path.
int WindingNumber(const std::vector<TLABSegline>& segments, const TBoxHierarchy* index, TPoint2D point) {
  TWindingCounter counter(point, segments.front().StartPoint());
  const auto follow = [&](int i) { counter.Follow(segments[i]); };
  // A run of segments whose box is clear of the point counts as its chord does.
  const auto cutShort = [&](int first, int last) {
    // Both the run and its chord stay inside the box, and the point is outside it, so swapping one
    // for the other cannot carry the path across the point. The first call also bridges any gap
    // before the run.
    counter.LineTo(segments[first].StartPoint());
    counter.LineTo(segments[last].EndPoint());
  };
  if (index) {
    index->Walk([&](const TRect2D& box) { return box.Contains(point, kDefaultEpsilon); }, follow, cutShort);
  } else {
    for (int i = 0; i < CountOf(segments); ++i) follow(i);
  }
  return counter.Close();
}

}  // namespace

struct TLABPolyline::TCache {
  // Empty means not yet made, since even a chain without segments has one entry.
  std::vector<double> VertexLengths;
  std::optional<TBoxHierarchy> Index;
  std::optional<double> Area;
};

TLABPolyline::TLABPolyline(std::vector<TLABSegline> segments) : FSegments(std::move(segments)) {}

TLABPolyline::TLABPolyline(const TVPolyline2D& polyline) {
  FSegments.reserve(polyline.SegmentCount());
  for (int i = 0; i < polyline.SegmentCount(); ++i) FSegments.emplace_back(polyline.Line(i));
}

TLABPolyline::TCache& TLABPolyline::Cache() const {
  if (!FCache) FCache = std::make_shared<TCache>();
  return *FCache;
}

const TBoxHierarchy* TLABPolyline::Index() const {
  // Callers must accept null and then scan the segments themselves. A pointer that is returned
  // belongs to the cache, so it must not be kept across a change to the chain.
  if (Count() <= kShortChain) return nullptr;
  std::optional<TBoxHierarchy>& index = Cache().Index;
  if (!index) index = TChainView(FSegments).BuildIndex();
  return &*index;
}

// The result points into either the scratch or the cache, so the caller's scratch must outlive it.
// A Bezier sends even a short chain to the cache, because its length is costly to measure again
// for each query.
std::span<const double> TLABPolyline::VertexLengths(std::span<double> scratch) const {
  const auto isCostly = [](const TLABSegline& segment) { return segment.IsBezier(); };
  if (Count() < CountOf(scratch) && std::none_of(FSegments.begin(), FSegments.end(), isCostly)) {
    AccumulateLengths(FSegments, scratch);
    return scratch.first(Count() + 1);
  }
  std::vector<double>& lengths = Cache().VertexLengths;
  if (lengths.empty()) {
    lengths.resize(Count() + 1);
    AccumulateLengths(FSegments, lengths);
  }
  return lengths;
}

void TLABPolyline::Add(const TLABSegline& segment) {
  FSegments.push_back(segment);
  FCache.reset();
}

void TLABPolyline::Reverse() {
  std::reverse(FSegments.begin(), FSegments.end());
  for (TLABSegline& segment : FSegments) segment = segment.Reversed();
  FCache.reset();
}

TLABPolyline TLABPolyline::Reversed() const {
  TLABPolyline reversed = *this;
  reversed.Reverse();
  return reversed;
}

void TLABPolyline::SetIsClockwise(bool clockwise) {
  // A chain with zero area has no winding to correct and stays as it is.
  if (clockwise ? Area() > 0 : Area() < 0) Reverse();
}

bool TLABPolyline::IsFinite() const {
  // Finite ends settle a line, but a curve can have finite ends and still run through undefined
  // points, so its middle is tried as well.
  return std::all_of(FSegments.begin(), FSegments.end(), [](const TLABSegline& segment) {
    return segment.StartPoint().IsFinite() && segment.EndPoint().IsFinite() &&
           (segment.IsLine() || segment.PointByParam(0.5).IsFinite());
  });
}

bool TLABPolyline::IsWithin(const TRect2D& box) const {
  return std::all_of(FSegments.begin(), FSegments.end(),
                     [&](const TLABSegline& segment) { return segment.IsWithin(box); });
}

bool TLABPolyline::IsClosed(double tol) const { return !IsEmpty() && StartPoint().Equals(EndPoint(), tol); }

TRect2D TLABPolyline::BoundBox() const {
  if (const TBoxHierarchy* index = Index()) return index->BoundBox();
  TRect2D box;
  for (const TLABSegline& segment : FSegments) box.Extend(segment.BoundBox());
  return box;
}

double TLABPolyline::Length() const {
  TLengthScratch scratch;
  return VertexLengths(scratch).back();
}

double TLABPolyline::Area() const {
  // A short chain is summed anew each time, which spares it the allocation of a cache.
  if (Count() <= kShortChain) return EnclosedArea(FSegments);
  std::optional<double>& area = Cache().Area;
  if (!area) area = EnclosedArea(FSegments);
  return *area;
}

TPoint2D TLABPolyline::PointByParam(double param) const {
  if (IsEmpty()) return {};
  const auto [index, within] = TChainView(FSegments).Locate(param);
  return FSegments[index].PointByParam(within);
}

double TLABPolyline::LengthAtParam(double param) const {
  if (IsEmpty()) return 0;
  TLengthScratch scratch;
  const std::span<const double> lengths = VertexLengths(scratch);
  const auto [index, within] = TChainView(FSegments).Locate(param);
  // At a vertex the cumulative length is returned as stored, which avoids measuring part of a
  // segment and agrees exactly with the neighbouring entries.
  if (within == 0) return lengths[index];
  return within == 1 ? lengths[index + 1] : lengths[index] + FSegments[index].LengthAtParam(within);
}

double TLABPolyline::ParamOfLength(double length) const {
  // Written as a negation so that a length that is not a number also gives 0. The next such test
  // sends lengths at or beyond the end to the last parameter, and covers the empty chain too.
  if (!(length > 0)) return 0;
  TLengthScratch scratch;
  const std::span<const double> lengths = VertexLengths(scratch);
  if (!(length < lengths.back())) return Count();
  // Finds the last vertex whose length does not exceed the target. With 0, 2, 5, 9 and a length of
  // 6, the first larger entry is 9 at place 3, so the index is 2 and the remaining 1 is measured
  // along segment 2. Segments without length are stepped over, as their entries are equal.
  const int index = static_cast<int>(std::upper_bound(lengths.begin(), lengths.end(), length) - lengths.begin()) - 1;
  return index + FSegments[index].ParamOfLength(length - lengths[index]);
}

TPoint2D TLABPolyline::LeftTangentVector(double param) const { return TangentOnSide(*this, param, -1); }

TPoint2D TLABPolyline::RightTangentVector(double param) const { return TangentOnSide(*this, param, +1); }

TNearestPoint TLABPolyline::GetClosedPointTo(TPoint2D point) const {
  TNearestPoint best{StartPoint(), 0, std::numeric_limits<double>::infinity()};
  if (!point.IsFinite()) return best;
  const auto consider = [&](int i) {
    TNearestPoint found = FSegments[i].GetClosedPointTo(point);
    found.Param += i;
    // The index may offer segments out of order, so ties are settled by parameter here and not by
    // which came first.
    if (found.Distance < best.Distance || (found.Distance == best.Distance && found.Param < best.Param)) best = found;
    // The margin keeps a box that is off by a rounding error from hiding an equally near point.
    return best.Distance + kDefaultEpsilon;
  };
  if (const TBoxHierarchy* index = Index()) {
    index->SearchNearest(point, consider);
  } else {
    for (int i = 0; i < Count(); ++i) consider(i);
  }
  // The seam belongs to both the first and the last segment, and rounding may favour the last. In
  // a closed chain of four segments, parameter 4 is therefore reported as 0.
  if (best.Param == Count() && IsClosed(kSeamNoise)) best.Param = 0;
  return best;
}

TPointRelation TLABPolyline::RelationWithPoint(TPoint2D point, double tol) const {
  if (IsEmpty() || !point.IsFinite()) return TPointRelation::Outside;
  // The closing chord counts as boundary too. The boundary has to be settled before the winding
  // number, which means nothing for a point on the chain.
  bool onBoundary = TLine2D{EndPoint(), StartPoint()}.IsOn(point, tol);
  TChainView(FSegments, Index()).ForEachNear(TRect2D::Around(point, tol), [&](int i) {
    onBoundary = onBoundary || FSegments[i].GetClosedPointTo(point).Distance <= tol;
  });
  if (onBoundary) return TPointRelation::OnBoundary;
  return WindingNumber(FSegments, Index(), point) != 0 ? TPointRelation::Inside : TPointRelation::Outside;
}

std::vector<int> TLABPolyline::SegmentsNear(const TRect2D& box) const {
  std::vector<int> indices;
  TChainView(FSegments, Index()).ForEachNear(box, [&](int i) { indices.push_back(i); });
  return indices;
}

std::vector<int> TLABPolyline::SegmentsNear(const TLine2D& line, double reach) const {
  const TRect2D near = line.GetBoundBox().InflatedRect(reach);
  // A line without length has no direction. The zero normal puts every corner at 0, so that only
  // the box test decides.
  const TPoint2D normal = line.Length() > 0 ? line.GetDirection().RotateCcw90() : TPoint2D{};
  // Within reach of the line, a box meets its own box grown by the reach and has a corner within the reach of the line
  // through it, or corners on both sides of that line.
  const auto mayReach = [&](const TRect2D& box) {
    if (!box.IntersectWith(near)) return false;
    double below = std::numeric_limits<double>::infinity();
    double above = -below;
    for (const TPoint2D corner : {box.Min, box.Max, TPoint2D{box.Min.X, box.Max.Y}, TPoint2D{box.Max.X, box.Min.Y}}) {
      const double side = normal.DotMul(corner - line.StartPt);
      below = std::min(below, side);
      above = std::max(above, side);
    }
    // For a line from (0, 0) to (100, 100) with reach 1, the box from (80, 0) to (90, 10) meets
    // the line's box, but its corners lie about 49 to 64 to the right of the line, so it is
    // rejected.
    return below <= reach && above >= -reach;
  };
  std::vector<int> indices;
  if (const TBoxHierarchy* index = Index()) {
    // Runs that are cut short add nothing, hence the empty last callback.
    index->Walk(
        mayReach, [&](int i) { indices.push_back(i); }, [](int, int) {});
  } else {
    for (int i = 0; i < Count(); ++i)
      if (mayReach(FSegments[i].BoundBox())) indices.push_back(i);
  }
  return indices;
}

TCrossings TLABPolyline::CrossWith(const TLABSegline& segment, double tol) const {
  return CrossChains(TChainView(FSegments, Index()), TChainView(std::span(&segment, 1)), tol);
}

TCrossings TLABPolyline::CrossWith(const TLABPolyline& other, double tol) const {
  if (!BoundBox().IntersectWith(other.BoundBox(), tol)) return {};
  return CrossChains(TChainView(FSegments, Index()), TChainView(other.FSegments, other.Index()), tol);
}

bool TLABPolyline::IsCrossWith(const TLABPolyline& other, double tol) const {
  return BoundBox().IntersectWith(other.BoundBox(), tol) &&
         ChainsMeet(TChainView(FSegments, Index()), TChainView(other.FSegments, other.Index()), tol);
}

TCrossings TLABPolyline::SelfCrossings(double tol) const {
  return CrossChainWithItself(TChainView(FSegments, Index()), tol);
}

TLABPolyline TLABPolyline::Sub(double from, double to) const {
  from = std::max(from, 0.0);
  to = std::min<double>(to, Count());
  // Also catches bounds that are not numbers. A stretch over the seam of a closed chain has
  // descending parameters and so comes out empty.
  if (!(from < to)) return {};
  std::vector<TLABSegline> pieces;
  pieces.reserve(Ceil(to) - Floor(from));
  // Sub(1.25, 3.5) gives segment 1 from 0.25 to 1, segment 2 whole and segment 3 from 0 to 0.5.
  // Whole segments are copied and not cut, so they keep their exact values.
  for (int i = Floor(from); i < to; ++i) {
    const double start = std::max(from - i, 0.0);
    const double end = std::min(to - i, 1.0);
    pieces.push_back(start == 0 && end == 1 ? FSegments[i] : FSegments[i].Sub(start, end));
  }
  return TLABPolyline(std::move(pieces));
}

TLABPolyline TLABPolyline::Transformed(const TMatrix2D& matrix) const {
  const bool keepsArcs = matrix.IsUniform();
  // The arcs are replaced before the matrix is applied, and the matrix enlarges the error. With x
  // stretched tenfold, the tolerance is 1e-5 beforehand and 1e-4 afterwards. The floor of 1 keeps
  // a shrinking matrix from loosening it.
  const double stretch = std::max({matrix.XAxis.Length(), matrix.YAxis.Length(), 1.0});
  std::vector<TLABSegline> images;
  images.reserve(FSegments.size());
  for (const TLABSegline& segment : FSegments) {
    if (keepsArcs || !segment.IsArc()) {
      images.push_back(segment.Transformed(matrix));
      continue;
    }
    for (const TLABSegline piece : segment.ToBeziers(kDistortedArcTolerance / stretch))
      images.push_back(piece.Transformed(matrix));
  }
  return TLABPolyline(std::move(images));
}

TVPolyline2D TLABPolyline::Sample(double chordTol) const {
  TVPolyline2D sampled;
  if (IsEmpty()) return sampled;
  sampled.Points.reserve(FSegments.size() + 1);
  for (const TLABSegline& segment : FSegments) {
    // The start is added for the first segment and after a gap; elsewhere it would repeat the
    // previous end.
    if (sampled.IsEmpty() || !sampled.Points.back().Equals(segment.StartPoint())) sampled.Add(segment.StartPoint());
    segment.AppendSamples(chordTol, sampled.Points);
  }
  // Makes the last point identical to the first, so that rounding leaves no tiny gap at the seam.
  if (IsClosed(kSeamNoise)) sampled.Points.back() = sampled.Points.front();
  return sampled;
}

}  // namespace dravik
