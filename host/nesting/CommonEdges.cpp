/*
 * Finds where the tool paths of different parts run along each other. SidesOf flattens the parts
 * into a list of lines and arcs, a box index picks the pairs that lie close together, and
 * AddEdgesBetween works out the overlap of each pair. Every edge found is noted on both of its
 * sides, and later pairs are checked against those notes, so the order of the pairs decides which
 * edge wins.
 */
#include "host/nesting/CommonEdges.h"

#include <algorithm>

#include "host/geometry/BoxIndex.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/nesting/CoedgeError.h"

namespace dravik {
namespace {

constexpr double kMinEdgeLength = 0.001;
/// Within the tolerance any two tiny segments coincide, so they must also be about parallel.
constexpr double kMaxSine = 0.1;

using TStretches = std::vector<TLABSegline>;

/// A line or an arc of a tool path.
struct TSide {
  int Part = 0;
  TCurvePtr Curve;
  TLABSegline Segment;
  /// The edges that have been found on it.
  TStretches Shared;
};

std::vector<TSide> SidesOf(const TZorShapeList& parts) {
  std::vector<TSide> sides;
  for (int part = 0; part < CountOf(parts); ++part) {
    // Skipped entries still count, so Part remains a place in the caller's list.
    const auto insert = As<TZorInsert>(parts[part]);
    if (!insert || insert->IsDeleted()) continue;
    for (const TCurvePtr& curve : insert->GetShapes().LiveCurves()) {
      // The generators join a common edge to the cuts that it meets, so a shared mark would change their channel.
      if (!IsCuttingPort(curve->GetChannelPort())) continue;
      for (const TLABSegline& segment : curve->ToolPath().Geometry().Segments()) {
        if (segment.IsPoint() || (segment.IsBezier() && !segment.IsStraight())) continue;
        // A straight Bezier becomes a line here, because Overlaps only compares segments of the
        // same kind.
        sides.push_back({part, curve, segment.IsArc() ? segment : TLABSegline(segment.ToLine()), {}});
      }
    }
  }
  return sides;
}

TStretches LineOverlaps(const TLine2D& a, const TLine2D& b) {
  if (std::abs(a.GetDirection().CrossMul(b.GetDirection())) > kMaxSine) return {};
  // Parameters run from 0 to 1 along `a`. With `a` from 0 to 10 and `b` from 15 to 5 they are 1.5
  // and 0.5, which are sorted and clipped to 0.5 and 1: the stretch from 5 to 10, in the direction
  // of `a`. The braces make minmax return values; with two plain arguments it would return
  // references to dead temporaries.
  const auto [from, to] = std::minmax({a.ParamOfPoint(b.StartPt), a.ParamOfPoint(b.EndPt)});
  if (to <= 0 || from >= 1) return {};
  const TLine2D shared{a.EvalPoint(std::max(from, 0.0)), a.EvalPoint(std::min(to, 1.0))};
  // Between two straight lines the gap changes evenly, so testing the ends covers the whole
  // stretch.
  if (!b.IsOn(shared.StartPt, CoedgeError) || !b.IsOn(shared.EndPt, CoedgeError)) return {};
  return {shared};
}

/// Two arcs may overlap at both of their ends.
TStretches ArcOverlaps(const TLABSegline& segment, const TLABSegline& other) {
  const TArc2D& a = segment.ToArc();
  // Both arcs must turn the same way before their starts and sweeps can be compared.
  const TArc2D b = other.ToArc().IsClockwise() == a.IsClockwise() ? other.ToArc() : other.ToArc().Reversed();
  // The sum bounds the widest gap between the circles: centres 0.002 apart and radii differing by
  // 0.002 give 0.004, which is too much.
  if (a.Center.DistanceTo(b.Center) + std::abs(a.Radius - b.Radius) > CoedgeError) return {};
  if (other.IsCircle()) return {segment};
  if (segment.IsCircle()) return {TArc2D{a.Center, a.Radius, b.StartAngle, b.SweepAngle}};

  const double sweep = std::abs(a.SweepAngle);
  const double offset = FitRadian(a.IsClockwise() ? a.StartAngle - b.StartAngle : b.StartAngle - a.StartAngle);
  TStretches shared;
  // The second arc is also tried one turn earlier, as it may begin before the first and reach into
  // it. If it starts at 350 degrees and sweeps 40, against one from 0 to 90, the offset of 350
  // finds nothing, but -10 gives the stretch from 0 to 30.
  for (const double start : {offset - kTwoPi, offset}) {
    const double from = std::max(start, 0.0);
    const double to = std::min(start + std::abs(b.SweepAngle), sweep);
    if (from < to) shared.push_back(a.Sub(from / sweep, to / sweep));
  }
  return shared;
}

/// The stretches of `a` that lie on `b`.
TStretches Overlaps(const TLABSegline& a, const TLABSegline& b, double minLength) {
  if (a.Kind() != b.Kind()) return {};
  TStretches shared = a.IsArc() ? ArcOverlaps(a, b) : LineOverlaps(a.ToLine(), b.ToLine());
  std::erase_if(shared, [&](const TLABSegline& stretch) { return stretch.Length() < minLength; });
  return shared;
}

/// Only where parts lie on top of each other.
bool IsTaken(const TSide& side, const TLABSegline& stretch) {
  // Overlaps shorter than 0.006 are ignored, so edges that merely meet end to end do not block
  // each other.
  return std::ranges::any_of(
      side.Shared, [&](const TLABSegline& edge) { return !Overlaps(stretch, edge, 2 * CoedgeError).empty(); });
}

TCommonEdge EdgeOf(const TSide& a, const TSide& b, const TLABSegline& stretch) {
  if (stretch.IsLine()) return {a.Part, b.Part, a.Curve, b.Curve, stretch.ToLine()};
  if (!a.Segment.IsCircle() || !b.Segment.IsCircle()) return {a.Part, b.Part, a.Curve, b.Curve, stretch.ToArc()};
  // The swap puts the filled circle first and passes its own segment, as the course must lie on
  // the new A. The condition fails after the swap, so this recurses only once.
  if (b.Curve->GetIsFill() && !a.Curve->GetIsFill()) return EdgeOf(b, a, b.Segment);
  return {a.Part, b.Part, a.Curve, b.Curve, stretch.ToArc().Circle()};
}

void AddEdgesBetween(TSide& a, TSide& b, std::vector<TCommonEdge>& edges) {
  for (const TLABSegline& stretch : Overlaps(a.Segment, b.Segment, kMinEdgeLength)) {
    // A stretch that is taken even in part is dropped whole, not trimmed.
    if (IsTaken(a, stretch) || IsTaken(b, stretch)) continue;
    a.Shared.push_back(stretch);
    b.Shared.push_back(stretch);
    edges.push_back(EdgeOf(a, b, stretch));
  }
}

}  // namespace

std::vector<TCommonEdge> FindCommonEdges(const TZorShapeList& parts) {
  std::vector<TSide> sides = SidesOf(parts);
  const auto boxes = TBoxIndex::Of(sides, [](const TSide& side) { return side.Segment.BoundBox(); });
  std::vector<TCommonEdge> edges;
  for (int index = 0; index < CountOf(sides); ++index) {
    for (const int other : boxes.Search(boxes.Box(index), CoedgeError)) {
      // This skips sides of the same part and meets each pair once, with the earlier part as A.
      if (sides[other].Part > sides[index].Part) AddEdgesBetween(sides[index], sides[other], edges);
    }
  }
  return edges;
}

}  // namespace dravik
