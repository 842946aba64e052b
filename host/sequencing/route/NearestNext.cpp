#include "host/sequencing/route/NearestNext.h"

#include <algorithm>

#include "host/sequencing/route/SearchTree.h"

namespace dravik::sequencing {
namespace {

/// Stop i has the items 2i and 2i + 1: the box of its entries, and the other end of a line that may turn.
TSearchTree IndexEntries(TStopSpan stops) {
  std::vector<TRect2D> boxes;
  boxes.reserve(2 * stops.size());
  for (const TStop& stop : stops) {
    boxes.push_back(stop.Freedom == TFreedom::Anywhere ? stop.Box : TRect2D::Around(stop.Entry));
    boxes.push_back(stop.Freedom == TFreedom::EitherEnd ? TRect2D::Around(stop.Exit) : boxes.back());
  }
  return TSearchTree(std::move(boxes));
}

/// Finds the stop that is entered nearest to `head` and gives it that pass.
int EnterNearest(TStopSpan stops, const TSearchTree& entries, TPoint2D head) {
  int nearest = 0;
  double least = kInfinity;
  entries.Search([&](const TRect2D& box) { return box.DistanceTo(head); },
                 [&](int item) {
                   const double distance = stops[item / 2].NearestTo(head).Entry.DistanceTo(head);
                   if (distance < least) nearest = item / 2;
                   return least = std::min(least, distance);
                 });
  stops[nearest].Take(stops[nearest].NearestTo(head));
  return nearest;
}

}  // namespace

void OrderNearestNext(TStopSpan stops, TPoint2D from) {
  TSearchTree entries = IndexEntries(stops);
  std::vector<int> order(stops.size());
  for (int& next : order) {
    next = EnterNearest(stops, entries, from);
    entries.Remove(2 * next);
    entries.Remove(2 * next + 1);
    from = stops[next].Exit;
  }
  Reorder(stops, order);
}

void BringNearestToFront(TStopSpan stops, TPoint2D from) {
  const auto nearest = stops.begin() + EnterNearest(stops, IndexEntries(stops), from);
  std::rotate(stops.begin(), nearest, nearest + 1);
}

}  // namespace dravik::sequencing
