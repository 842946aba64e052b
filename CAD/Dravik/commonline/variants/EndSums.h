#pragma once

#include <vector>

#include "host/kernel/ZorCurve.h"

namespace dravik::commonline {

/// Two weighted sums of a value along a cut, which tell at which end that value is higher.
struct TEndSums {
  double NearStart = 0;
  double NearEnd = 0;
};

/// Samples `valueAt` at `count` evenly spaced points between the ends of a cut that begins at `startParam`. A sample
/// weighs the square of its rank, counted from the far end, divided by 100.
template <class TValueAt>
TEndSums SumTowardsEnds(const TZorCurve& path, double startParam, int count, const TValueAt& valueAt) {
  std::vector<double> values(count);
  for (int i = 0; i < count; ++i) {
    values[i] = valueAt(path.PointAtParam(path.ParamAtLength(path.Length() * (i + 1) / (count + 1), startParam)));
  }
  // Both sums add in the order of their weights, so that they are exactly equal for a symmetric path.
  TEndSums sums;
  for (int rank = 1; rank <= count; ++rank) {
    const double weight = rank * rank / 100.0;
    sums.NearStart += values[count - rank] * weight;
    sums.NearEnd += values[rank - 1] * weight;
  }
  return sums;
}

}  // namespace dravik::commonline
