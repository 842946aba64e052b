#include "host/sequencing/route/HeatSkip.h"

#include <algorithm>
#include <bit>

namespace dravik::sequencing {
namespace {

/// How far back in the order a stop that is too hot for its end looks for a cool place.
constexpr int kLookBack = 256;

/// The centres of the uncut stops in route order, under a binary tree of boxes, so that a hot stretch is one step.
class TUncutStops {
 public:
  explicit TUncutStops(TStopSpan stops) : FLeaves(static_cast<int>(std::bit_ceil(stops.size()))), FBoxes(2 * FLeaves) {
    for (int index = 0; index < CountOf(stops); ++index) Set(index, TRect2D::Around(stops[index].Center()));
  }

  void Remove(int index) { Set(index, {}); }

  /// The first stop beyond `index`, forward or backward, that lies at least `distance` from `point`.
  std::optional<int> NextAway(int index, bool forward, TPoint2D point, double distance) const {
    for (int node = FLeaves + index; node > 1; node /= 2) {
      const bool siblingIsBeyond = (node % 2 == 0) == forward;
      if (!siblingIsBeyond) continue;
      if (const auto found = FirstAway(node ^ 1, forward, point, distance)) return found;
    }
    return std::nullopt;
  }

 private:
  void Set(int index, const TRect2D& box) {
    FBoxes[FLeaves + index] = box;
    for (int node = (FLeaves + index) / 2; node >= 1; node /= 2) {
      FBoxes[node] = FBoxes[2 * node];
      FBoxes[node].Extend(FBoxes[2 * node + 1]);
    }
  }

  std::optional<int> FirstAway(int node, bool forward, TPoint2D point, double distance) const {
    const TRect2D& box = FBoxes[node];
    const TPoint2D farthest{std::max(point.X - box.Min.X, box.Max.X - point.X),
                            std::max(point.Y - box.Min.Y, box.Max.Y - point.Y)};
    if (!box.IsValid() || fSmall(farthest.Length(), distance)) return std::nullopt;
    if (node >= FLeaves) return node - FLeaves;
    const int first = 2 * node + (forward ? 0 : 1);
    const auto found = FirstAway(first, forward, point, distance);
    return found ? found : FirstAway(first ^ 1, forward, point, distance);
  }

  int FLeaves;
  std::vector<TRect2D> FBoxes;
};

/// The latest place in `order` where `stop` is far enough from both its neighbours; the end if there is none.
int CoolPlace(TStopSpan stops, const std::vector<int>& order, int stop, double distance) {
  const auto isCool = [&](int place) {
    return place == CountOf(order) || !fSmall(stops[order[place]].Center().DistanceTo(stops[stop].Center()), distance);
  };
  for (int place = CountOf(order); place > std::max(0, CountOf(order) - kLookBack); --place)
    if (isCool(place - 1) && isCool(place)) return place;
  return CountOf(order);
}

}  // namespace

void SkipHotStops(TStopSpan stops, double distance) {
  if (stops.empty()) return;
  TUncutStops uncut(stops);
  uncut.Remove(0);
  std::vector<int> order{0};
  bool forward = true;
  const auto nextAway = [&](double least) {
    const TPoint2D hot = stops[order.back()].Center();
    if (const auto next = uncut.NextAway(order.back(), forward, hot, least)) return next;
    forward = !forward;
    return uncut.NextAway(order.back(), forward, hot, least);
  };
  while (order.size() < stops.size()) {
    std::optional<int> next = nextAway(distance);
    if (!next) next = nextAway(0);
    uncut.Remove(next.value());
    order.insert(order.begin() + CoolPlace(stops, order, *next, distance), *next);
  }
  Reorder(stops, order);
}

}  // namespace dravik::sequencing
