#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "containers/Hash.h"
#include "host/types/Point2D.h"

// The curve graphs match points by the cells of a 1/150 mm grid. A point also matches the cells round its own, so
// that two close points on either side of a cell border are not taken for two places.

namespace dravik::commonline {

/// A cell of the grid, counted across and up from the one at the origin. Both counts are kept whole, so that two cells
/// far apart never share a code, however wide the group.
struct TPointCode {
  std::int64_t X = 0;
  std::int64_t Y = 0;

  TPointCode operator+(TPointCode offset) const { return {X + offset.X, Y + offset.Y}; }
  friend bool operator==(TPointCode, TPointCode) = default;
  /// Cells in one row hash apart, and so do rows; cells far apart may share a hash, as they may not share a code.
  std::size_t Hash() const { return static_cast<std::size_t>(X) + static_cast<std::size_t>(Y) * 1000003; }
};

/// A cell and the eight round it, in the order in which they are probed.
inline constexpr std::array<TPointCode, 9> kNearCells{
    {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}}};

/// Anywhere within the bound the counts fit in 64 bits. Throws ERangeError for a point that is no number.
inline TPointCode GetPointCode(TPoint2D point) {
  constexpr double kCellsPerMm = 150;
  return {Round64(point.X * kCellsPerMm), Round64(point.Y * kCellsPerMm)};
}

/// The two cells are the same or neighbours.
inline bool CodeEqual(TPointCode a, TPointCode b) { return std::abs(a.X - b.X) <= 1 && std::abs(a.Y - b.Y) <= 1; }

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
