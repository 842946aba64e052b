#include "host/sequencing/AvoidanceCalculator.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include "host/sequencing/route/CutAreas.h"
#include "host/sequencing/route/StartPoints.h"

namespace dravik {

using namespace sequencing;

namespace {

constexpr int kReorderLevel = 2;
/// The starts that are tried round each outline.
constexpr int kSpread = 12;
/// More than any other start can add to the travel (mm).
constexpr double kCrossingCost = 1e7;
/// The stops on each side of a crossing move whose starts, and whose places, may change.
constexpr int kStartReach = 2;
constexpr int kOrderReach = 4;
/// A new order may add this many mean element sizes to the travel for each crossing that it saves.
constexpr double kDetourPerCrossing = 3;
/// The most crossing moves of a level for which other orders are tried.
constexpr int kMostReorders = 250;

/// The head reaches a contour with holes at one of those. Which is not told, but the nearest is the likeliest.
TPoint2D FirstHole(const TSortElement& element, TPoint2D head) {
  const TVPolyline2DList& loops = element.Polygon.Loops;
  if (loops.front().DistTo(element.StartPt) > kOnOutline) return element.StartPt;
  std::optional<TPoint2D> nearest;
  for (const TVPolyline2D& hole : std::span(loops).subspan(1)) {
    RequireOnSheet(hole);
    const TRect2D box = hole.BoundBox();
    if (box.IsValid() && (!nearest || head.DistanceTo(box.CenterPoint()) < head.DistanceTo(*nearest)))
      nearest = box.CenterPoint();
  }
  return nearest.value_or(element.StartPt);
}

TStops StopsAsCut(const TSortElements& elements, const std::vector<TNodePoint>& endPoints,
                  const TSortAlgoParam& param) {
  std::vector<int> ids;
  ids.reserve(endPoints.size());
  for (const TNodePoint& end : endPoints) ids.push_back(end.Id);
  TStops stops;
  stops.reserve(ids.size());
  TPoint2D head = param.StartPt;
  for (const TSortElement* element : ElementsInOrder(elements, ids)) {
    TStop stop = MakeStop(*element, param.CanChangeStartPt, false);
    stop.Exit = endPoints[stops.size()].Point;
    RequireOnSheet(stop.Exit);
    if (ClosedOutline(*element) && element->Polygon.Loops.size() > 1) {
      stop.Entry = FirstHole(*element, head);
      stop.InnerPath = TLine2D{stop.Entry, stop.Exit};
    }
    head = stop.Exit;
    stops.push_back(std::move(stop));
  }
  return stops;
}

/// Moves the stops that were cut ahead of the sorted ones to the front, and returns the rest.
TStopSpan SortedStops(TStops& stops, const TSortInnerInfo* innerInfo) {
  if (!innerInfo) return stops;
  const std::unordered_set<int> sorted(innerInfo->SortedIds.begin(), innerInfo->SortedIds.end());
  return {
      std::stable_partition(stops.begin(), stops.end(), [&](const TStop& stop) { return !sorted.contains(stop.Id); }),
      stops.end()};
}

std::span<const TVPolyline2D> ZonesCutEarlier(const TSortAlgoParam& param, const TSortInnerInfo* innerInfo) {
  if (!param.OuterBound || !innerInfo || param.InPart) return {};
  const int count = std::min(innerInfo->OuterBoundLoops, CountOf(param.OuterBound->Loops));
  return count > 1 ? std::span(param.OuterBound->Loops).subspan(1, count - 1) : std::span<const TVPolyline2D>();
}

/// The orders of `count` stops that break the move into stop `gap`: one of its ends goes elsewhere, or a stretch that
/// ends there is reversed.
std::vector<std::vector<int>> OrdersAround(int gap, int count) {
  std::vector<int> given(count);
  std::iota(given.begin(), given.end(), 0);
  std::vector<std::vector<int>> orders;
  for (int other = 0; other < count; ++other) {
    for (const int moved : {gap - 1, gap}) {
      if (moved < 0 || moved >= count) continue;
      std::vector<int>& order = orders.emplace_back(given);
      order.erase(order.begin() + moved);
      order.insert(order.begin() + other, moved);
    }
    std::vector<int>& order = orders.emplace_back(given);
    std::reverse(order.begin() + std::min(other, gap), order.begin() + std::max(other + 1, gap));
  }
  std::sort(orders.begin(), orders.end());
  orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
  std::erase(orders, given);
  return orders;
}

/// Works on stretches of the route. What is cut before and after a stretch does not depend on the order within it, so
/// a stretch can be judged by its own moves.
class TAvoider {
 public:
  TAvoider(TStopSpan stops, const TRouteEnds& ends, TCutAreas& areas) : FStops(stops), FEnds(ends), FAreas(areas) {
    FAreas.SetOrder(stops, 0);
  }

  void MoveStarts() {
    const std::vector<int> crossings = Crossings(FStops, 0, FEnds);
    for (auto crossing = crossings.begin(); crossing != crossings.end();) {
      const int first = std::max(*crossing - kStartReach, 0);
      int end = first;
      for (; crossing != crossings.end() && *crossing - kStartReach <= end; ++crossing)
        end = std::min(*crossing + kStartReach, CountOf(FStops));
      TakeClearestPasses(FStops.subspan(first, end - first), first, EndsOfStretch(first, end));
    }
  }

  /// Stops before `firstFree` keep their places.
  void ChangePlaces(int firstFree) {
    std::vector<int> crossings = Crossings(FStops, 0, FEnds);
    crossings.resize(std::min(CountOf(crossings), kMostReorders));
    double sizes = 0;
    for (const TStop& stop : FStops) sizes += stop.Box.Min.DistanceTo(stop.Box.Max);
    for (const int place : crossings) {
      const int first = std::max(place - kOrderReach, firstFree);
      const int end = std::min(place + kOrderReach, CountOf(FStops));
      if (place >= first && end - first > 1)
        ReorderStretch(first, place, end, kDetourPerCrossing * sizes / CountOf(FStops));
    }
  }

 private:
  TRouteEnds EndsOfStretch(int first, int end) const {
    return {first > 0 ? FStops[first - 1].Exit : FEnds.From, end < CountOf(FStops) ? FStops[end].Entry : FEnds.To};
  }

  /// The places to which a crossing move leads, for a stretch that begins in place `first`.
  std::vector<int> Crossings(TStopSpan stretch, int first, const TRouteEnds& ends) const {
    std::vector<int> places;
    TPoint2D head = ends.From;
    int place = first;
    for (const TStop& stop : stretch) {
      if (FAreas.IsCrossed(place, {std::exchange(head, stop.Exit), stop.Entry})) places.push_back(place);
      ++place;
    }
    if (ends.To && FAreas.IsCrossed(place, {head, *ends.To})) places.push_back(place);
    return places;
  }

  void TakeClearestPasses(TStopSpan stretch, int first, const TRouteEnds& ends) const {
    std::vector<std::vector<TPass>> passes;
    passes.reserve(stretch.size());
    for (int index = 0; index < CountOf(stretch); ++index) {
      const TStop& stop = stretch[index];
      std::vector<TPass>& ofStop = passes.emplace_back(PassesOf(stop, kSpread));
      if (stop.Freedom != TFreedom::Anywhere) continue;
      // From the point nearest to the next entry, the way there cannot cross this outline.
      const auto next = index + 1 < CountOf(stretch) ? stretch[index + 1].Entry : ends.To;
      if (next) ofStop.push_back(stop.NearestTo(*next));
    }
    TakeCheapestPasses(stretch, passes, ends, [&](int index, const TLine2D& move) {
      return FAreas.IsCrossed(first + index, move) ? kCrossingCost : 0;
    });
  }

  void ReorderStretch(int first, int crossing, int end, double detourPerCrossing) {
    const TStopSpan stretch = FStops.subspan(first, end - first);
    const TRouteEnds ends = EndsOfStretch(first, end);
    const std::vector<int> crossings = Crossings(stretch, first, ends);
    if (!std::binary_search(crossings.begin(), crossings.end(), crossing)) return;

    const TStops given(stretch.begin(), stretch.end());
    double cheapest = TravelOf(given, ends) + detourPerCrossing * CountOf(crossings);
    for (const std::vector<int>& order : OrdersAround(crossing - first, CountOf(given))) {
      TStops tried = given;
      Reorder(tried, order);
      FAreas.SetOrder(tried, first);
      TakeClearestPasses(tried, first, ends);
      const int remaining = CountOf(Crossings(tried, first, ends));
      const double cost = TravelOf(tried, ends) + detourPerCrossing * remaining;
      if (remaining >= CountOf(crossings) || cost >= cheapest) continue;
      cheapest = cost;
      std::move(tried.begin(), tried.end(), stretch.begin());
    }
    FAreas.SetOrder(stretch, first);
  }

  TStopSpan FStops;
  TRouteEnds FEnds;
  TCutAreas& FAreas;
};

}  // namespace

std::vector<TNodePoint> TAvoidanceCalculator::Avoidance(const TSortElements& elements,
                                                        const std::vector<TNodePoint>& endPoints,
                                                        const TSortAlgoParam& param, const TSortInnerInfo* innerInfo) {
  const TRouteEnds ends = EndsOf(param);
  TStops stops = StopsAsCut(elements, endPoints, param);
  if (param.AvoidanceLevel == 0) return StartsOf(stops);

  TCutAreas areas(elements, param.AvoidanceMinLen, ZonesCutEarlier(param, innerInfo));
  TAvoider avoider(SortedStops(stops, innerInfo), ends, areas);
  avoider.MoveStarts();
  if (param.AvoidanceLevel >= kReorderLevel) avoider.ChangePlaces(param.StartCutPosImportant ? 1 : 0);
  return StartsOf(stops);
}

}  // namespace dravik
