/*
 * Totals the usable stretches of a curve and finds the one at or after a param by binary search on
 * their ends.
 */
#include "CAD/Dravik/microjoints/CurveRange.h"

#include <algorithm>

namespace dravik::microjoints {

double TCurveRangeList::GetallLength() const {
  double length = 0;
  for (const TCurveRange& range : FRangeList) length += range.Length;
  return length;
}

int TCurveRangeList::FindID(double param) const {
  if (FRangeList.empty()) return -1;
  const int next = FindNextID(param);
  return FRangeList[next].StartParam <= param && param <= FRangeList[next].EndParam ? next : -1;
}

// With stretches 0 to 2 and 5 to 8, param 3 gives index 1, and FindID then answers -1 because 3
// lies before 5. Param 9 wraps round to index 0. An empty list gives 0 as well, so FindID tests
// for that first.
int TCurveRangeList::FindNextID(double param) const {
  const auto next = std::ranges::lower_bound(FRangeList, param, {}, &TCurveRange::EndParam);
  return next == FRangeList.end() ? 0 : static_cast<int>(next - FRangeList.begin());
}

int TCurveRangeList::Clamped(int index) const { return std::max(std::min(index, Count() - 1), 0); }

}  // namespace dravik::microjoints
