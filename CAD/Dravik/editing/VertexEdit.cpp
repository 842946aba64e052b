/*
 * Plans the move of one segment end as a list of segments to remove and a list to add, and writes
 * it to the curve only in ApplyTo. The plan holds indices into the curve, so the curve must not
 * change between the two steps. One segment replaces one at a free end, two replace two for a
 * slide, and two replace one for a jog.
 */
#include "CAD/Dravik/editing/VertexEdit.h"

#include "CAD/Dravik/editing/StraightSegment.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"

namespace dravik::editing {

int SegmentCountOf(const TZorPolyCurve& curve) {
  if (const auto* polyline = dynamic_cast<const TZorLwPolyline*>(&curve)) return polyline->GetSemgentCount();
  // The reference cast throws std::bad_cast for a curve of another class.
  return dynamic_cast<const TZorPolyBezier&>(curve).GetSegCount();
}

TLABSegline SegmentOf(const TZorPolyCurve& curve, int index) {
  if (const auto* polyline = dynamic_cast<const TZorLwPolyline*>(&curve))
    return polyline->GetSegment(index).ToSegline();
  return dynamic_cast<const TZorPolyBezier&>(curve).GetSegment(index);
}

TVertexEdit::TVertexEdit(const TZorPolyCurve& curve, int index, TPoint2D point, double maxOffset, bool isStart) {
  const int count = SegmentCountOf(curve);
  const TLine2D line = SegmentOf(curve, index).ToLine();
  const TLine2D moved = isStart ? TLine2D{point, line.EndPt} : TLine2D{line.StartPt, point};
  const TPoint2D vertex = isStart ? line.StartPt : line.EndPt;
  FCost = vertex.DistanceTo(point);
  if (!curve.GetIsClosed() && index == (isStart ? 0 : count - 1)) {
    PlanSegments(curve, index, 1, {moved.StartPt, moved.EndPt});
    return;
  }

  const int beside = Wrap(isStart ? index - 1 : index + 1, count);
  // A closed curve of one segment is its own neighbour and gets a jog, as does one with a curved
  // neighbour.
  if (const auto neighbour = beside != index ? AsStraight(SegmentOf(curve, beside)) : std::nullopt) {
    const std::optional<TPoint2D> corner = moved.Cross(*neighbour);
    if (!corner) FCost = kParallelNeighbour;
    // The limit applies to the corner, not to the requested point. With a line from (0,0) to
    // (10,0), a neighbour from (10,0) to (10,5) and the end moved to (10,0.3), the corner is
    // (10,0.3) and the cost 0.3; a limit of 0.2 leads to the jog below.
    if (corner && vertex.DistanceTo(*corner) <= maxOffset) {
      FCost = vertex.DistanceTo(*corner);
      const auto [before, after] = isStart ? std::pair(*neighbour, line) : std::pair(line, *neighbour);
      PlanSegments(curve, isStart ? beside : index, 2, {before.StartPt, *corner, after.EndPt});
      return;
    }
  }
  // The middle vertex is the new point, so the jog comes first for a moved start and last for a
  // moved end.
  PlanSegments(curve, index, 1, {line.StartPt, point, line.EndPt});
}

/// `count` segments from `first` on give way to the straight ones through `vertices`.
void TVertexEdit::PlanSegments(const TZorPolyCurve& curve, int first, int count,
                               const std::vector<TPoint2D>& vertices) {
  FFirst = first;
  for (int i = 0; i < count; ++i) FRemoved.push_back(SegmentOf(curve, (first + i) % SegmentCountOf(curve)));
  for (int i = 1; i < CountOf(vertices); ++i) {
    const TPoint2D start = vertices[i - 1];
    const TPoint2D end = vertices[i];
    FAdded.push_back(FRemoved.front().IsBezier() ? TLABSegline(TBezierSegment2D{start, start, end, end})
                                                 : TLABSegline(TLine2D{start, end}));
  }
}

void TVertexEdit::ApplyTo(TZorPolyCurve& curve) const {
  const bool addsJog = FAdded.size() > FRemoved.size();
  if (auto* bezier = dynamic_cast<TZorPolyBezier*>(&curve)) {
    if (addsJog) bezier->InsertSegment(FFirst, {});
    for (int i = 0; i < CountOf(FAdded); ++i)
      bezier->SetSegment((FFirst + i) % bezier->GetSegCount(), FAdded[i].ToBezier());
    return;
  }
  auto& polyline = dynamic_cast<TZorLwPolyline&>(curve);
  const auto setVertex = [&](int index, TPoint2D point) { polyline.SetPoint(index % polyline.GetPointCount(), point); };
  // The new vertex is a placeholder that the loop overwrites, but it must exist before the indices
  // wrap. In a closed polyline of four points with FFirst 3, it becomes point 4, and the last end
  // wraps from 5 to 0.
  if (addsJog) polyline.InsertPoint(FFirst + 1, {});
  for (int i = 0; i < CountOf(FAdded); ++i) {
    setVertex(FFirst + i, FAdded[i].StartPoint());
    setVertex(FFirst + i + 1, FAdded[i].EndPoint());
    polyline.SetBulge((FFirst + i) % polyline.GetPointCount(), 0);
  }
}

}  // namespace dravik::editing
