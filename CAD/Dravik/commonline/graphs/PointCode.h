#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "host/types/Point2D.h"

// The curve graphs match points by the cells of a 1/150 mm grid. A point also matches the cells round its own, so
// that two close points on either side of a cell border are not taken for two places.

namespace dravik::commonline {

using TPointCode = std::int64_t;

/// What the codes of vertically neighbouring cells differ by. Horizontal neighbours differ by 1.
inline constexpr TPointCode RatioY = 1000003;

/// A cell and the eight round it, in the order in which they are probed.
inline constexpr std::array<TPointCode, 9> kNearCells{0,          1,           -1,         RatioY,     -RatioY,
                                                      RatioY + 1, -RatioY - 1, RatioY - 1, -RatioY + 1};

/// Anywhere within the bound the code fits in 64 bits. Throws ERangeError for a point that is no number.
inline TPointCode GetPointCode(TPoint2D point) {
  constexpr double kCellsPerMm = 150;
  return Round64(point.X * kCellsPerMm) + RatioY * Round64(point.Y * kCellsPerMm);
}

/// The two cells are the same or neighbours.
inline bool CodeEqual(TPointCode a, TPointCode b) {
  return std::find(kNearCells.begin(), kNearCells.end(), a - b) != kNearCells.end();
}

/// The value that `map` holds for the first of the cells at `offsets` from `code`; null when it holds none.
template <class TMap>
auto ProbeCells(TMap& map, TPointCode code, std::span<const TPointCode> offsets = kNearCells)
    -> decltype(&map.begin()->second) {
  for (const TPointCode offset : offsets) {
    if (const auto found = map.find(code + offset); found != map.end()) return &found->second;
  }
  return nullptr;
}

}  // namespace dravik::commonline
