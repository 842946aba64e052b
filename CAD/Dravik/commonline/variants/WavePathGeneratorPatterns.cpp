// Which sides are cut with which cell, and in which order. In every rule x and y are the cell's column and row.

#include "CAD/Dravik/commonline/variants/WavePathGenerator.h"

namespace dravik::commonline {
namespace {

using enum TWavePathGenerator::TEndPointType;
using TCell = TWavePathGenerator::TArrayOriCurve;
using TCornerList = std::vector<TWavePathGenerator::TEndPointType>;

constexpr bool IsOdd(int number) { return number % 2 != 0; }
constexpr bool IsEven(int number) { return !IsOdd(number); }

// Only the first point of a piece can be moved to a midpoint, so a half side that has to end there
// is built outwards from it and then turned round. This turns the given piece itself, not a copy.
TCurvePtr Reversed(TCurvePtr curve) {
  curve->ReverseDir();
  return curve;
}

TCurveList Concatenated(std::initializer_list<TCurveList> lists) {
  TCurveList all;
  for (const TCurveList& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

}  // namespace

/// A wave out to the last cell, back along one side of the line, and out again along the other.
TCurveList TWavePathGenerator::CalcSingLineWathPaths() const {
  // A row is a column with the two axes exchanged.
  const TEndPointType ahead = FXCnt == 1 ? YPt : XPt;
  const TEndPointType across = FXCnt == 1 ? XPt : YPt;
  const std::vector<TCell>& cells = FArrayOriCurves;
  const int last = CountOf(cells) - 1;

  // A closed loop from `ahead` to `ahead`. With a mid-side start it begins halfway to SPt, and the
  // half next to `ahead` stays uncut until the way back.
  TCurveList paths{cells[0].GetSubCurveOf({ahead, SPt, across, XYPt, ahead}, StartsMidSide())};
  for (int i = 1; i <= last; ++i) {
    // Each cell starts where the one before ended: cell 1 ends at its XYPt, which is `across` of
    // cell 2. The side between two cells is cut once, with the earlier one.
    TCornerList corners = IsOdd(i) ? TCornerList{SPt, ahead, XYPt} : TCornerList{across, XYPt, ahead};
    // The last cell takes its fourth side at once, so both loops below leave it out.
    if (i == last) corners.push_back(IsOdd(i) ? across : SPt);
    paths.push_back(cells[i].GetSubCurveOf(corners));
  }
  // With five cells, cell 2 is finished on the way back, and then cells 1 and 3 on the way out.
  for (int i = last - 1; i > 0; --i) {
    if (IsEven(i)) paths.push_back(cells[i].GetSubCurveOf({ahead, SPt}));
  }
  if (StartsMidSide()) paths.push_back(Reversed(cells[0].GetSubCurveOf({SPt, ahead}, true)));
  for (int i = 1; i < last; i += 2) paths.push_back(cells[i].GetSubCurveOf({across, XYPt}));
  return paths;
}

TCurveList TWavePathGenerator::CalcWavePaths() {
  // The bounds rely on this order: back() is now the cell where the wave ends, and a backward walk
  // meets odd rows in rising x. A second sort would undo the first.
  SortBySnake(FArrayOriCurves);
  TCurveList wave;
  for (const TCell& cell : FArrayOriCurves) {
    wave.push_back(cell.GetSubCurveOf(WaveThrough(cell), wave.empty() && StartsMidSide()));
  }
  return Concatenated({wave, CalcBoundPaths()});
}

/// Reverses every second row.
void TWavePathGenerator::SortBySnake(std::vector<TCell>& cells) {
  for (auto row = cells.begin(); row != cells.end();) {
    const auto next = std::find_if(row, cells.end(), [&](const TCell& cell) { return cell.YIdx != row->YIdx; });
    if (IsOdd(row->YIdx)) std::reverse(row, next);
    row = next;
  }
}

TCornerList TWavePathGenerator::WaveThrough(const TCell& cell) const {
  const int x = cell.XIdx;
  const int y = cell.YIdx;
  // The loop ends where column 1 is entered: at XYPt if that column is passed on its far side,
  // else at XPt. The first two corners are the side a mid-side start halves, in the first column
  // or the first row.
  if (x == 0 && y == 0) return IsOdd(FXCnt) ? TCornerList{YPt, SPt, XPt, XYPt} : TCornerList{XPt, SPt, YPt, XYPt, XPt};

  // The wave passes a cell on the side towards the first row, or on the other, by turns.
  const bool passesNearSide = IsOdd(FXCnt - x);
  // Compares addresses, so `cell` must be the element of FArrayOriCurves and not a copy.
  const bool endsWave = &cell == &FArrayOriCurves.back();
  if (endsWave && IsOdd(y)) return IsOdd(FXCnt) ? TCornerList{XPt, SPt, YPt, XYPt} : TCornerList{XYPt, YPt, SPt};
  if (endsWave && passesNearSide) return {SPt, XPt, XYPt, YPt};
  // An odd row stops at YPt, which is SPt of the next row, and leaves its side of the first column
  // to BoundsOfEvenColumns. The even row then climbs that column itself.
  if (x == 0 && IsEven(FXCnt)) return IsOdd(y) ? TCornerList{XYPt, YPt} : TCornerList{SPt, YPt, XYPt, XPt};
  if (passesNearSide) return IsEven(y) ? TCornerList{SPt, XPt, XYPt} : TCornerList{XPt, SPt, YPt};
  return IsEven(y) ? TCornerList{YPt, XYPt, XPt} : TCornerList{XYPt, YPt, SPt};
}

/// Once round the array, from where the wave ends.
TCurveList TWavePathGenerator::CalcBoundPaths() const {
  TBounds bounds = IsEven(FXCnt) ? BoundsOfEvenColumns() : IsEven(FYCnt) ? BoundsOfOddByEven() : BoundsOfOddByOdd();
  if (IsOdd(FYCnt)) {
    // Step was collected in rising x, but is cut from the last column back to the short row.
    std::ranges::reverse(bounds.Step);
    return Concatenated({bounds.LastRow, bounds.FirstColumn, bounds.FirstRow, bounds.LastColumn, bounds.Step});
  }
  if (IsOdd(FXCnt)) return Concatenated({bounds.LastRow, bounds.LastColumn, bounds.FirstRow, bounds.FirstColumn});
  return Concatenated({bounds.FirstColumn, bounds.FirstRow, bounds.LastColumn, bounds.LastRow});
}

TWavePathGenerator::TBounds TWavePathGenerator::BoundsOfOddByEven() const {
  TBounds bounds;
  // The last row is reversed here, so walking backwards gives it rising x, then falling rows, then
  // falling x in row 0: the way the cut goes round.
  for (int i = CountOf(FArrayOriCurves) - 1; i >= 0; --i) {
    const TCell& cell = FArrayOriCurves[i];
    const int x = cell.XIdx;
    const int y = cell.YIdx;
    if (y == FYCnt - 1) {
      if (x == FXCnt - 1) {
        bounds.LastRow.push_back(cell.GetSubCurveOf({YPt, XYPt, XPt}));
      } else if (x > 0 && IsEven(x)) {
        bounds.LastRow.push_back(cell.GetSubCurveOf({YPt, XYPt}));
      }
    } else if (x == FXCnt - 1 && IsOdd(y)) {
      bounds.LastColumn.push_back(cell.GetSubCurveOf({XYPt, XPt}));
    }
    if (y == 0 && IsOdd(x)) bounds.FirstRow.push_back(cell.GetSubCurveOf({XPt, SPt}));
  }
  for (const TCell& cell : FArrayOriCurves) {
    // The wave has cut this side in odd rows. Cell 0 has half of it left, and only after a
    // mid-side start.
    if (cell.XIdx == 0 && IsEven(cell.YIdx) && (cell.YIdx > 0 || StartsMidSide())) {
      bounds.FirstColumn.push_back(cell.GetSubCurveOf({SPt, YPt}, cell.YIdx == 0));
    }
  }
  return bounds;
}

TWavePathGenerator::TBounds TWavePathGenerator::BoundsOfOddByOdd() const {
  TBounds bounds;
  for (const TCell& cell : FArrayOriCurves) {
    if (cell.XIdx == FXCnt - 1 && IsOdd(cell.YIdx)) bounds.LastColumn.push_back(cell.GetSubCurveOf({XPt, XYPt}));
    if (cell.YIdx == 0 && IsOdd(cell.XIdx)) bounds.FirstRow.push_back(cell.GetSubCurveOf({SPt, XPt}));
  }
  // The last row has an even index, so the snake keeps its rising x and this is its highest
  // column.
  const int lastX = FArrayOriCurves.back().XIdx;
  for (int i = CountOf(FArrayOriCurves) - 1; i >= 0; --i) {
    const TCell& cell = FArrayOriCurves[i];
    const int x = cell.XIdx;
    const int y = cell.YIdx;
    if (IsOdd(x)) continue;
    // With 5 columns and lastX 1, columns 2 and 4 come here; the wave has cut the far side of
    // column 3. In a full array no x exceeds lastX.
    if (y == FYCnt - 2 && x > lastX) {
      bounds.Step.push_back(cell.GetSubCurveOf({XYPt, YPt}));
    } else if (y == FYCnt - 1 && x != lastX) {
      bounds.LastRow.push_back(cell.GetSubCurveOf(x == 0 ? TCornerList{XYPt, YPt, SPt} : TCornerList{XYPt, YPt}));
    } else if (x == 0 && y > 0 && IsEven(y)) {
      // Also takes a last row of a single cell, whose wave ends at YPt with this side still uncut.
      bounds.FirstColumn.push_back(cell.GetSubCurveOf({YPt, SPt}));
    }
  }
  if (StartsMidSide()) bounds.FirstColumn.push_back(Reversed(FArrayOriCurves[0].GetSubCurveOf({SPt, YPt}, true)));
  return bounds;
}

TWavePathGenerator::TBounds TWavePathGenerator::BoundsOfEvenColumns() const {
  TBounds bounds;
  const int lastX = FArrayOriCurves.back().XIdx;
  for (int i = CountOf(FArrayOriCurves) - 1; i >= 0; --i) {
    const TCell& cell = FArrayOriCurves[i];
    const int x = cell.XIdx;
    const int y = cell.YIdx;
    if (x == 0 && y < FYCnt - 1 && IsOdd(y)) bounds.FirstColumn.push_back(cell.GetSubCurveOf({YPt, SPt}));
    if (IsEven(FYCnt) || IsEven(x)) continue;
    // The last column is left out because its LastColumn piece turns the corner and takes this
    // side too. With 6 columns and lastX 2, only column 3 comes here.
    if (y == FYCnt - 2 && lastX < x && x < FXCnt - 1) bounds.Step.push_back(cell.GetSubCurveOf({XYPt, YPt}));
    if (y == FYCnt - 1 && x < lastX) bounds.LastRow.push_back(cell.GetSubCurveOf({XYPt, YPt}));
  }
  for (const TCell& cell : FArrayOriCurves) {
    const int x = cell.XIdx;
    const int y = cell.YIdx;
    if (y == 0 && IsEven(x) && (x > 0 || StartsMidSide())) {
      bounds.FirstRow.push_back(cell.GetSubCurveOf({SPt, XPt}, x == 0));
    }
    if (IsEven(x) || IsEven(y)) continue;
    // Reached only with an even number of rows. That row runs in falling x, so the last column
    // comes first and its piece turns the corner.
    if (y == FYCnt - 1) {
      bounds.LastRow.push_back(
          cell.GetSubCurveOf(x == FXCnt - 1 ? TCornerList{XPt, XYPt, YPt} : TCornerList{XYPt, YPt}));
    } else if (x == FXCnt - 1) {
      const bool isUncovered = !FFullArray && y == FYCnt - 2;
      bounds.LastColumn.push_back(
          cell.GetSubCurveOf(isUncovered ? TCornerList{XPt, XYPt, YPt} : TCornerList{XPt, XYPt}));
    }
  }
  return bounds;
}

}  // namespace dravik::commonline
