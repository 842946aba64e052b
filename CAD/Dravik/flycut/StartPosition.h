#pragma once

namespace dravik::flycut {

/// Where a fly-cut starts: a cell of a 3 × 3 grid, numbered down the columns. Commands also accept any other number.
enum class TStartPosition {
  TopLeft = 1,
  MiddleLeft,
  BottomLeft,
  TopMiddle,
  Center,
  BottomMiddle,
  TopRight,
  MiddleRight,
  BottomRight,
};

constexpr bool IsInTopRow(TStartPosition position) {
  using enum TStartPosition;
  return position == TopLeft || position == TopMiddle || position == TopRight;
}

constexpr bool IsInRightColumn(TStartPosition position) {
  return position >= TStartPosition::TopRight && position <= TStartPosition::BottomRight;
}

}  // namespace dravik::flycut
