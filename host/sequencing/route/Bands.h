#pragma once

#include <algorithm>
#include <functional>

#include "host/sequencing/route/Stop.h"

namespace dravik::sequencing {

using TStopKey = std::function<double(const TStop&)>;

/// Ascending; stops with equal keys keep their order.
void SortBy(TStopSpan stops, const TStopKey& key);

/// Divides the stops, as they stand, before each stop `next` for which `isBreak(first, next)` holds; `first` is the
/// stop with which the running stretch began.
std::vector<TStopSpan> SplitWhere(TStopSpan stops, const std::function<bool(int first, int next)>& isBreak);

/// Sorts the stops and divides them into bands. Each takes the keys up to `width` above its first one.
std::vector<TStopSpan> SortIntoBands(TStopSpan stops, const TStopKey& key, double width);

/// Sorts by the centres along `direction`, and divides into bands that are just under `pitch` wide, so that elements
/// which stand at that pitch fall into one band each.
std::vector<TStopSpan> SortIntoStrips(TStopSpan stops, TPoint2D direction, double pitch);

/// Sorts by the centres along `direction`.
void SortAlong(TStopSpan stops, TPoint2D direction);

/// `axis` or its opposite, whichever runs through the stops from the side on which `point` lies.
TPoint2D AwayFrom(TPoint2D point, TStopSpan stops, TPoint2D axis);

/// The distance at which the stops would stand if they were spread evenly over their box.
double MeanSpacing(TStopSpan stops);

/// See TDirSorter::SortByExtremum.
void Sweep(TStopSpan stops, TDir dir, std::optional<TPoint2D> from, bool snake, double tol);

/// Calls `arrange(band, ends)` for each band in turn. Each starts where the last ended; only the last has an end.
template <class TArrange>
void ArrangeInTurn(const std::vector<TStopSpan>& bands, TRouteEnds ends, const TArrange& arrange) {
  for (const TStopSpan& band : bands) {
    arrange(band, TRouteEnds{ends.From, &band == &bands.back() ? ends.To : std::nullopt});
    ends.From = band.back().Exit;
  }
}

}  // namespace dravik::sequencing
