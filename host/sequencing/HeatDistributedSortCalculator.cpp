#include <algorithm>
#include <numeric>

#include "host/sequencing/SortCalculators.h"
#include "host/sequencing/route/Bands.h"
#include "host/sequencing/route/NearestNext.h"

namespace dravik {

using namespace sequencing;

namespace {

/// Keeps the number of a field exact in a double.
constexpr int kMostDivisions = 1 << 20;

/// The numbers below `count` in steps of `step`: 0, step, 2·step, …, then 1, 1 + step, … and so on.
std::vector<int> InSteps(int count, int step) {
  step = std::clamp(step, 1, count);
  std::vector<int> order;
  order.reserve(count);
  for (int first = 0; first < step; ++first)
    for (int index = first; index < count; index += step) order.push_back(index);
  return order;
}

/// Which of `count` equal parts of `box`, counted in `direction`, holds `point`.
int DivisionOf(TPoint2D point, const TRect2D& box, TPoint2D direction, int count) {
  const auto [low, high] = std::minmax({box.Min.DotMul(direction), box.Max.DotMul(direction)});
  return high > low ? std::min(Floor((point.DotMul(direction) - low) / (high - low) * count), count - 1) : 0;
}

/// The fields that hold anything, row by row and to and fro from the corner nearest to the start.
std::vector<TStopSpan> SortIntoFields(TStopSpan stops, const TSortAlgoParam& param) {
  const int rows = std::clamp(param.HeatRowCount, 1, kMostDivisions);
  const int columns = std::clamp(param.HeatColCount, 1, kMostDivisions);
  const TRect2D box = BoxOf(stops);
  const TPoint2D alongRow = AwayFrom(param.StartPt, stops, {1, 0});
  const TPoint2D alongColumn = AwayFrom(param.StartPt, stops, {0, 1});
  const auto field = [&](const TStop& stop) {
    const int row = DivisionOf(stop.Center(), box, alongColumn, rows);
    const int column = DivisionOf(stop.Center(), box, alongRow, columns);
    return static_cast<double>(row) * columns + (row % 2 == 0 ? column : columns - 1 - column);
  };
  return SortIntoBands(stops, field, 0);
}

}  // namespace

void THeatDistributedSortCalculator::Arrange(TStopSpan stops, const TSortAlgoParam& param) const {
  const std::vector<TStopSpan> fields = SortIntoFields(stops, param);
  // A stop's place in its field tells its round, and its field the turn within each round.
  std::vector<int> order;
  std::vector<int> roundOf(stops.size());
  for (const int index : InSteps(CountOf(fields), param.DispersionDegree)) {
    const TStopSpan field = fields[index];
    OrderNearestNext(field, param.StartPt);
    Reorder(field, InSteps(CountOf(field), param.DispersionDegree));
    const int first = static_cast<int>(field.data() - stops.data());
    for (int round = 0; round < CountOf(field); ++round) {
      order.push_back(first + round);
      roundOf[first + round] = round;
    }
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return roundOf[a] < roundOf[b]; });
  Reorder(stops, order);
}

}  // namespace dravik
