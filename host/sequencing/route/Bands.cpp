/*
 * Sorts stops by a number worked out for each and cuts the sorted run into bands, by width alone
 * or as the columns of a sweep. SortWithKeys returns keys that line up with the stops in their new
 * order, which lets SplitWhere compare them by index. The bands are views of the caller's stops,
 * so sorting inside one rearranges the caller's sequence.
 */
#include "host/sequencing/route/Bands.h"

namespace dravik::sequencing {
namespace {

/// Returns the keys in the new order.
std::vector<double> SortWithKeys(TStopSpan stops, const TStopKey& key) {
  std::vector<std::pair<double, int>> keyed;
  keyed.reserve(stops.size());
  // The index beside each key settles ties, so equal keys keep their order without a stable sort.
  for (const TStop& stop : stops) keyed.emplace_back(key(stop), CountOf(keyed));
  std::sort(keyed.begin(), keyed.end());
  std::vector<double> keys(stops.size());
  std::vector<int> order(stops.size());
  for (int index = 0; index < CountOf(keyed); ++index) std::tie(keys[index], order[index]) = keyed[index];
  Reorder(stops, order);
  return keys;
}

TStopKey CenterAlong(TPoint2D direction) {
  return [direction](const TStop& stop) { return stop.Center().DotMul(direction); };
}

TPoint2D VectorOf(TDir dir) {
  switch (dir) {
    case TDir::MinusX: return {-1, 0};
    case TDir::PlusY: return {0, 1};
    case TDir::MinusY: return {0, -1};
    default: return {1, 0};
  }
}

}  // namespace

void SortBy(TStopSpan stops, const TStopKey& key) { SortWithKeys(stops, key); }

std::vector<TStopSpan> SplitWhere(TStopSpan stops, const std::function<bool(int first, int next)>& isBreak) {
  std::vector<TStopSpan> stretches;
  // The turn with `end` past the last stop closes the final stretch without asking `isBreak`. No
  // stops give no stretches.
  for (int first = 0, end = 1; end <= CountOf(stops); ++end) {
    if (end < CountOf(stops) && !isBreak(first, end)) continue;
    stretches.push_back(stops.subspan(first, end - first));
    first = end;
  }
  return stretches;
}

std::vector<TStopSpan> SortIntoBands(TStopSpan stops, const TStopKey& key, double width) {
  const std::vector<double> keys = SortWithKeys(stops, key);
  const double widest = std::max(kDefaultEpsilon, width);
  // Measured from the band's first key, not from the previous one: with width 10, the keys 0, 6
  // and 12 give {0, 6} and {12}.
  return SplitWhere(stops, [&](int first, int next) { return keys[next] - keys[first] > widest; });
}

std::vector<TStopSpan> SortIntoStrips(TStopSpan stops, TPoint2D direction, double pitch) {
  constexpr double kJustUnder = 0.999;
  return SortIntoBands(stops, CenterAlong(direction), pitch * kJustUnder);
}

void SortAlong(TStopSpan stops, TPoint2D direction) { SortBy(stops, CenterAlong(direction)); }

TPoint2D AwayFrom(TPoint2D point, TStopSpan stops, TPoint2D axis) {
  return fGreat((point - BoxOf(stops).CenterPoint()).DotMul(axis), 0) ? -axis : axis;
}

double MeanSpacing(TStopSpan stops) {
  const TRect2D box = BoxOf(stops);
  // The second term serves flat boxes: four stops in a box 100 by 0 have no area, but still get
  // 25.
  return std::max(std::sqrt(box.Area() / CountOf(stops)), std::max(box.Width(), box.Height()) / CountOf(stops));
}

void Sweep(TStopSpan stops, TDir dir, std::optional<TPoint2D> from, bool snake, double tol) {
  const TPoint2D ahead = VectorOf(dir);
  const auto leadingEdge = [&](const TStop& stop) {
    // For MinusX this is the negated right side, so the rightmost column comes first.
    return std::min(stop.Box.Min.DotMul(ahead), stop.Box.Max.DotMul(ahead));
  };
  const TPoint2D across{std::abs(ahead.Y), std::abs(ahead.X)};
  TPoint2D direction = across;
  for (const TStopSpan column : SortIntoBands(stops, leadingEdge, tol)) {
    // Without `snake`, `from` is gone after the first column, and later columns keep the direction
    // chosen there.
    if (from) direction = AwayFrom(*from, column, across);
    SortAlong(column, direction);
    from = snake ? std::optional(column.back().Center()) : std::nullopt;
  }
}

}  // namespace dravik::sequencing
