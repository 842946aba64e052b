/*
 * Turns elements into stops and holds the checks and sums that work on them. MakeStop first takes
 * the element's box, which also checks the coordinates, and only then measures distances; the
 * shape of the first loop settles where the head leaves and how freely the cut may start. TravelOf
 * and StartsOf read whatever passes the stops have at the time. Stops point into the element list,
 * so that list must outlive them and stay in place.
 */
#include "host/sequencing/route/Stop.h"

#include <algorithm>
#include <unordered_map>

namespace dravik::sequencing {
namespace {

constexpr double kLargestCoordinate = 1e15;

void MakeClosed(TStop& stop, const TVPolyline2D& loop, bool mayMove) {
  stop.Exit = stop.Element->RefPt;
  // What is left elsewhere than it is entered, a fly-cut say, is not cut along its loop: that only shows its extent.
  if (!mayMove || !stop.Entry.Equals(stop.Exit)) return;
  stop.Freedom = TFreedom::Anywhere;
  stop.Outline = TOutline(loop);
}

void MakeOpen(TStop& stop, const TVPolyline2D& loop, bool mayTurn) {
  const TPoint2D first = loop.Points.front();
  const TPoint2D last = loop.Points.back();
  // The exit is the loop end farther from the entry. For a line from (0, 0) to (10, 0) entered at
  // (10, 0) the distances are 10 and 0, so the head leaves at (0, 0).
  stop.Exit = stop.Entry.DistanceTo(first) <= stop.Entry.DistanceTo(last) ? last : first;
  if (mayTurn) stop.Freedom = TFreedom::EitherEnd;
}

}  // namespace

TPass TStop::StartingAt(TPoint2D point) const {
  if (!InnerPath) return {point, point, point};
  // The head arrives where the inner contours begin. Only the way from their end to `point` is
  // counted, since it alone depends on the chosen start.
  return {InnerPath->StartPt, point, point, InnerPath->EndPt.DistanceTo(point)};
}

TPass TStop::NearestTo(TPoint2D head) const {
  if (Freedom == TFreedom::Anywhere) return StartingAt(Outline.NearestTo(head));
  if (Freedom == TFreedom::EitherEnd && head.DistanceTo(Exit) < head.DistanceTo(Entry)) return Reversed();
  return *this;
}

void RequireOnSheet(TPoint2D point) {
  // Negated so that NaN, for which the comparisons are false, throws as well.
  if (!(std::abs(point.X) < kLargestCoordinate && std::abs(point.Y) < kLargestCoordinate))
    throw ERangeError("A coordinate to be sorted is out of range.");
}

void RequireOnSheet(const TVPolyline2D& loop) {
  for (const TPoint2D point : loop.Points) RequireOnSheet(point);
}

const TVPolyline2D* FirstLoop(const TVHPolygon& polygon) {
  return polygon.Loops.empty() || polygon.Loops.front().Points.empty() ? nullptr : &polygon.Loops.front();
}

const TVPolyline2D* ClosedOutline(const TSortElement& element) {
  const TVPolyline2D* loop = FirstLoop(element.Polygon);
  // A loop of a single point counts as closed.
  return loop && loop->Points.front().Equals(loop->Points.back()) ? loop : nullptr;
}

TRect2D BoxOf(const TSortElement& element) {
  RequireOnSheet(element.StartPt);
  RequireOnSheet(element.RefPt);
  const TVPolyline2D* loop = FirstLoop(element.Polygon);
  if (!loop) return TRect2D::Around(element.StartPt);
  RequireOnSheet(*loop);
  return loop->BoundBox();
}

std::vector<const TSortElement*> ElementsInOrder(const TSortElements& elements, const std::vector<int>& ids) {
  std::unordered_map<int, const TSortElement*> unnamed(elements.size());
  for (const TSortElement& element : elements) unnamed.emplace(element.Id, &element);
  std::vector<const TSortElement*> ordered;
  ordered.reserve(ids.size());
  // Extracting uses an id up, so a repeated one finds nothing: with elements 1 and 2, the ids 1, 1
  // yield one entry instead of two, and the size check throws.
  for (const int id : ids)
    if (const auto entry = unnamed.extract(id)) ordered.push_back(entry.mapped());
  if (ordered.size() != ids.size() || ordered.size() != elements.size())
    throw ERangeError("The order must name every element once.");
  return ordered;
}

TRouteEnds EndsOf(const TSortAlgoParam& param) {
  RequireOnSheet(param.StartPt);
  if (!param.EndPtValid) return {param.StartPt};
  RequireOnSheet(param.EndPt);
  return {param.StartPt, param.EndPt};
}

TStop MakeStop(const TSortElement& element, bool closedMayMove, bool openMayTurn) {
  // An element without a loop keeps this pass: one point, with a fixed start.
  TStop stop{{element.StartPt, element.StartPt, element.StartPt}, element.Id, &element, BoxOf(element)};
  if (const TVPolyline2D* outline = ClosedOutline(element))
    MakeClosed(stop, *outline, closedMayMove && element.CanChangeStart);
  else if (const TVPolyline2D* loop = FirstLoop(element.Polygon))
    MakeOpen(stop, *loop, openMayTurn && element.CanReverse);
  return stop;
}

TRect2D BoxOf(std::span<const TStop> stops) {
  TRect2D box;
  for (const TStop& stop : stops) box.Extend(stop.Box);
  return box;
}

double TravelOf(std::span<const TStop> stops, const TRouteEnds& ends) {
  double travel = 0;
  TPoint2D head = ends.From;
  // Only moves are summed, not the lengths of the cuts.
  for (const TStop& stop : stops) {
    travel += head.DistanceTo(stop.Entry) + stop.InnerTravel;
    head = stop.Exit;
  }
  return travel + ends.LastLeg(head);
}

std::vector<TNodePoint> StartsOf(std::span<const TStop> stops) {
  std::vector<TNodePoint> starts;
  starts.reserve(stops.size());
  for (const TStop& stop : stops) starts.push_back({stop.Id, stop.Start});
  return starts;
}

// Each index must occur once, since a stop is moved out when it is named. The stops return to the
// same storage, so spans over them stay valid but show the new order.
void Reorder(TStopSpan stops, const std::vector<int>& order) {
  Assert(order.size() == stops.size(), "An order has lost or doubled a stop.");
  TStops ordered;
  ordered.reserve(stops.size());
  for (const int index : order) ordered.push_back(std::move(stops[index]));
  std::move(ordered.begin(), ordered.end(), stops.begin());
}

}  // namespace dravik::sequencing
