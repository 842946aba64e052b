#pragma once

#include <optional>

namespace dravik {

/// An over-cut, and a neighbour that takes one, must be longer than this (mm).
inline constexpr double kMinOverCut = 0.1;

struct TOverCutSize {
  /// How far the cut runs on along its neighbour.
  double Length = 0;
  /// How far the neighbour's own cut overlaps that.
  double LightDis = 0;
};

/// What a neighbour of that length has room for; nothing when it has room for no over-cut.
std::optional<TOverCutSize> LimitOverCut(TOverCutSize wanted, double neighbourLength);

}  // namespace dravik
