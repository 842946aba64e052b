/*
 * Grows a box and a set of route intervals from the crossings alone, and answers from these
 * whether a loop could matter. Each contact widens the span of both polylines that meet there, and
 * the vertices passed over on the way extend the box. Since nothing ever shrinks, a yes may be too
 * cautious, and the caller then has to search for the real loops.
 */
#include "CAD/Dravik/commonline/graphs/CutFreeBounds.h"

#include <algorithm>

#include "CAD/Dravik/commonline/graphs/CutFreeAreas.h"

namespace dravik::commonline {
namespace {

// A point inside a piece is farther than the full tolerance from its outline, so taking half of it
// off the box loses no such point.
constexpr double kRim = TCutFreeAreas::kOutlineTol / 2;

}  // namespace

void TCutFreeBounds::Add(const TRouteCrossings& crossings, TTreeData segment, std::span<const TRouteContact> contacts) {
  // The number of polylines is first known here; later calls change nothing and keep the spans.
  FSpans.resize(crossings.Route().size());
  // A search that finds no crossing where it turns onto a segment counts its run from an end of that segment. This
  // befalls the segment being cut, whose crossings come one by one, and may where several crossings share a point key.
  if (!contacts.empty()) ReachEnds(crossings, segment);
  for (const auto& [earlier, crossing] : contacts) {
    const TPoint2D point = crossing.FCrossPt;
    FBox.Extend(point);
    Reach(crossings, segment, crossing.FParam);
    // Both parameters for the point are entered, so the span covers a run counted from either.
    Reach(crossings, earlier, crossings.ParamOn(earlier, point));
    Reach(crossings, earlier, crossings.CrossingParam(earlier, point));
    if (const std::span<const TTreeData> through = crossings.SegmentsThrough(point); through.size() > 2) {
      for (const TTreeData other : through) ReachEnds(crossings, other);
    }
  }
}

void TCutFreeBounds::Reach(const TRouteCrossings& crossings, TTreeData segment, double param) {
  const double position = crossings.Pos(segment) + param;
  std::optional<TSpan>& span = FSpans[segment.FPart];
  // The first crossing gives a span of no length. It adds no interval, as a run needs two ends.
  if (!span) span = TSpan{segment.FTag, segment.FTag, {position, position}};

  // Just the vertices between the outermost crossed segments are added: going from segment 5 back
  // to 3 takes in vertices 5 and 4. The crossing point itself was added by the caller.
  const std::vector<TPoint2D>& vertices = crossings.Route()[segment.FPart].Points;
  while (span->FirstTag > segment.FTag) FBox.Extend(vertices[span->FirstTag--]);
  while (span->LastTag < segment.FTag) FBox.Extend(vertices[++span->LastTag]);

  const TSegInterval widened{std::min(span->Positions.Start, position), std::max(span->Positions.End, position)};
  if (widened == span->Positions) return;
  span->Positions = widened;
  FPositions.AddSeg(widened.Start, widened.End);
}

void TCutFreeBounds::ReachEnds(const TRouteCrossings& crossings, TTreeData segment) {
  Reach(crossings, segment, 0);
  Reach(crossings, segment, 1);
}

std::optional<TRect2D> TCutFreeBounds::Interior() const {
  // A thinner box would turn inside out when shrunk. Crossings along one horizontal or vertical
  // line thus enclose nothing.
  if (FBox.Width() <= 2 * kRim || FBox.Height() <= 2 * kRim) return std::nullopt;
  return FBox.InflatedRect(-kRim);
}

bool TCutFreeBounds::Contains(TPoint2D point) const {
  const std::optional<TRect2D> interior = Interior();
  return interior && interior->Contains(point);
}

bool TCutFreeBounds::IsEnteredBy(const TVPolyline2D& polyline) const {
  const std::optional<TRect2D> interior = Interior();
  if (!interior) return false;
  for (int index = 0; index < polyline.SegmentCount(); ++index) {
    // Whole segments are tested, not just vertices, so this also catches a polyline that passes
    // through between them.
    if (polyline.Line(index).IntersectWith(*interior)) return true;
  }
  // A single point has no segment for the loop to test.
  return polyline.Count() == 1 && interior->Contains(polyline.Points.front());
}

bool TCutFreeBounds::IsOnOutline(double position) const {
  const std::vector<TSegInterval>& spans = FPositions.Intervals();
  // Finds the first interval that ends at or after the position. The ends count here: 2 to 3.5
  // holds 3.5, which the exact areas leave out.
  const auto span = std::ranges::lower_bound(spans, position, {}, &TSegInterval::End);
  return span != spans.end() && span->Start <= position;
}

}  // namespace dravik::commonline
