/*
 * Keeps covered ranges sorted and apart, which lets AddSeg search by either end and GetComplement
 * find the gaps in one pass.
 */
#include "host/kernel/SegIntervalList.h"

#include <algorithm>

namespace dravik {
namespace {

constexpr double kTouchTolerance = 1e-9;

}  // namespace

void TSegIntervalList::AddSeg(double start, double end) {
  TSegInterval added{std::min(start, end), std::max(start, end)};
  // The negated test turns away NaN as well as a range without length.
  if (!(added.Start < added.End)) return;
  const auto first = std::ranges::lower_bound(FIntervals, added.Start - kTouchTolerance, {}, &TSegInterval::End);
  const auto last = std::ranges::upper_bound(FIntervals, added.End + kTouchTolerance, {}, &TSegInterval::Start);
  // With 0 to 2 and 5 to 7 stored, adding 1 to 5 replaces both by 0 to 7.
  if (first != last) added = {std::min(added.Start, first->Start), std::max(added.End, std::prev(last)->End)};
  FIntervals.insert(FIntervals.erase(first, last), added);
}

std::vector<TSegInterval> TSegIntervalList::GetComplement(double start, double end) const {
  std::vector<TSegInterval> gaps;
  const auto addGapUpTo = [&](double limit) {
    if (limit - start > kTouchTolerance) gaps.push_back({start, limit});
  };
  for (const TSegInterval& covered : FIntervals) {
    addGapUpTo(std::min(covered.Start, end));
    // The maximum keeps `start` from falling back at a range that ends before it.
    start = std::max(start, covered.End);
  }
  addGapUpTo(end);
  return gaps;
}

}  // namespace dravik
