/*
 * Stores the lines, circles and arcs that the host reports as shared by a group, and answers where
 * they lie along a curve as parameter ranges. AddGroup fills three spatial trees, which keep
 * growing with each group, and must run before RangesOn can find anything for that group. RangesOn
 * picks the tree by the kind of segment, takes the candidates near its box and then compares the
 * geometry exactly enough for the common-line tolerance.
 */
#include "CAD/Dravik/microjoints/longedges/SharedEdges.h"

#include "CAD/Dravik/microjoints/CommonLines.h"
#include "host/app/AppSystem.h"
#include "host/geometry/CadBasicAlgo.h"
#include "host/kernel/ZorCircle.h"
#include "host/nesting/CalcCoedge.h"

namespace dravik::microjoints {
namespace {

/// How far (mm) a shared arc may stray from a curve that it lies on. Cubics follow their arcs only roughly.
constexpr double kArcStray = 0.1;

// An edge that the tree already holds is skipped, so a repeat does not yield the same range twice.
template <class TEdge>
void InsertOnce(TRTree<TEdge>& tree, const std::vector<TEdge>& edges) {
  for (const TEdge& edge : edges) {
    if (!tree.Contains(edge)) tree.Insert(edge, edge.GetBoundBox());
  }
}

// The box is widened because two edges within the tolerance of each other may have boxes that do
// not touch. The hits are only candidates, and the callers still compare them.
template <class TEdge>
std::vector<TEdge> Near(const TRTree<TEdge>& tree, const TRect2D& box) {
  return tree.Search(box.InflatedRect(kCommonLineTolerance));
}

bool Coincide(const TCircle2D& a, const TCircle2D& b) {
  return a.Center.Equals(b.Center, kCommonLineTolerance) && fEqual(a.Radius, b.Radius, kCommonLineTolerance);
}

// Parameters that equal a whole number within the tolerance become that number, so a stretch that
// ends at a vertex does so exactly.
double SnappedToVertex(double param) { return fEqual(param, Round(param)) ? Round(param) : param; }

/// Two points part a closed curve into two stretches; the arc's middle tells which of them it is. The arc's ends
/// may overhang the curve, as they do where a cutting path leaves a gap.
std::optional<TCurveRange> RangeOfArc(const TZorCurve& curve, const TArc2D& arc) {
  const TNearestPoint start = curve.GetClosedPointTo(arc.StartPoint());
  const TNearestPoint middle = curve.GetClosedPointTo(arc.EvalPoint(0.5));
  const TNearestPoint end = curve.GetClosedPointTo(arc.EndPoint());
  // Only the middle is tested for distance, since the ends may overhang.
  if (middle.Distance > kArcStray) return std::nullopt;
  const double low = SnappedToVertex(std::min(start.Param, end.Param));
  const double high = SnappedToVertex(std::max(start.Param, end.Param));
  if (low < middle.Param && middle.Param < high) return TCurveRange{low, high, arc.Length()};
  if (!curve.GetIsClosed()) return std::nullopt;
  // The arc runs across the seam. On a closed curve with last parameter 4, ends at 0.5 and 3.5 and
  // a middle at 3.9 give the range 3.5 to 4.5. On an open curve there is no such stretch.
  return TCurveRange{high, low + curve.EndParam(), arc.Length()};
}

}  // namespace

void TSharedEdges::AddGroup(const TVyNode& group) {
  ICalcCoedge* const service = AppSys().Supports<ICalcCoedge>();
  if (!service) return;
  std::vector<TLine2D> lines;
  std::vector<TCircle2D> circles;
  std::vector<TArc2D> arcs;
  service->CalcCoedge(group, lines, circles, arcs);
  InsertOnce(FCoedgeLineRTree, lines);
  InsertOnce(FCoedgeCircleRTree, circles);
  InsertOnce(FCoedgeArcRTree, arcs);
}

std::vector<TCurveRange> TSharedEdges::RangesOn(const TZorCurve& curve, int segment) const {
  std::vector<TCurveRange> ranges;
  const TLABSegline& edge = curve.Geometry()[segment];
  // The circle test comes first, as the segments of a circle would otherwise be handled as plain
  // arcs and miss the tree of circles.
  if (const auto* circle = dynamic_cast<const TZorCircle*>(&curve)) {
    AddCoedgeCircles(*circle, ranges);
  } else if (edge.IsStraight()) {
    AddCoedgeLines(curve, segment, ranges);
  } else if (edge.IsArc()) {
    AddCoedgeArcs(curve, edge.ToArc(), ranges);
  } else {
    // A cubic is compared through the arcs that approximate it, so one shared arc may be answered
    // several times; the caller has to drop the repeats.
    for (const TArc2D& arc : TCadBasicAlgo::Bezier2Arcs(edge.ToBezier(), kDefaultEpsilon))
      AddCoedgeArcs(curve, arc, ranges);
  }
  return ranges;
}

void TSharedEdges::AddCoedgeLines(const TZorCurve& curve, int segment, std::vector<TCurveRange>& ranges) const {
  const TLABSegline& edge = curve.Geometry()[segment];
  const auto paramOf = [&](TPoint2D point) { return SnappedToVertex(segment + edge.GetClosedPointTo(point).Param); };
  for (const TLine2D& line : Near(FCoedgeLineRTree, edge.BoundBox())) {
    const TSegContact common = edge.ToLine().RelationWithSegLine(line, kCommonLineTolerance);
    // Lines that merely touch or cross share no stretch. If the common piece runs from 25 to 75 on
    // segment 2 of length 100, the range is 2.25 to 2.75 with length 50.
    if (common.Relation == TSegRelation::Overlap)
      ranges.push_back({paramOf(common.First), paramOf(common.Last), common.First.DistanceTo(common.Last)});
  }
}

void TSharedEdges::AddCoedgeArcs(const TZorCurve& curve, const TArc2D& edge, std::vector<TCurveRange>& ranges) const {
  for (const TArc2D& arc : Near(FCoedgeArcRTree, edge.GetBoundBox())) {
    // Arcs of different circles can have overlapping boxes, so centre and radius must agree before
    // the range is computed.
    if (!Coincide(arc.Circle(), edge.Circle())) continue;
    if (const auto range = RangeOfArc(curve, arc)) ranges.push_back(*range);
  }
}

void TSharedEdges::AddCoedgeCircles(const TZorCircle& circle, std::vector<TCurveRange>& ranges) const {
  const std::vector<TCircle2D> candidates = Near(FCoedgeCircleRTree, circle.GetBoundBox());
  // A circle gets shared arcs only beside a shared circle.
  if (candidates.empty()) return;
  AddCoedgeArcs(circle, circle.Geometry()[0].ToArc(), ranges);
  for (const TCircle2D& candidate : candidates) {
    // A shared circle covers the whole curve, which is the parameter range 0 to 1.
    if (Coincide(candidate, circle.ToCircle2D())) ranges.push_back({0, 1, circle.Length()});
  }
}

}  // namespace dravik::microjoints
