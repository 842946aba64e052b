/*
 * Adapts the sort options to a quarter turn, in place, by remapping styles and directions and
 * swapping each pair of row and column or width and height values.
 */
#include "CAD/Dravik/sequence/SortParam.h"

#include <utility>

#include "host/kernel/SortParam.h"

namespace dravik::sequence {

void TSortParam::Rotate90() {
  constexpr int kAlongX = 1;
  constexpr int kAlongY = 2;
  OuterSortType = SortTypeRotateCCW90(OuterSortType);
  InterSortType = SortTypeRotateCCW90(InterSortType);
  // Subtracting from 3 exchanges the two axes, 1 becoming 2 and 2 becoming 1; a free tour, 0,
  // stays free.
  if (OuterAIFixDir == kAlongX || OuterAIFixDir == kAlongY) OuterAIFixDir = kAlongX + kAlongY - OuterAIFixDir;
  GridIsVertical = !GridIsVertical;
  InnerGridIsVertical = !InnerGridIsVertical;
  std::swap(HeatDistributedRowNum, HeatDistributedColNum);
  std::swap(InnerHeatDistributedRowNum, InnerHeatDistributedColNum);
  std::swap(TinyMaxWidth, TinyMaxHeight);
  std::swap(InnerTinyMaxWidth, InnerTinyMaxHeight);
}

}  // namespace dravik::sequence
