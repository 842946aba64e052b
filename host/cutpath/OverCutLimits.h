#pragma once

#include <optional>

namespace dravik {

/// An over-cut, and a neighbour that takes one, must be longer than this (mm).
inline constexpr double kMinOverCut = 0.1;
/// Where parts meet a hair out of line, they share slivers up to this length (mm). A stroke may pass those by; they get
/// no over-cut and no cut of their own, which would cost a pierce between parts.
inline constexpr double kSliverLength = 0.01;

struct TOverCutSize {
  /// How far the cut runs on along its neighbour.
  double Length = 0;
  /// How far the neighbour's own cut overlaps that.
  double LightDis = 0;
};

/// What a neighbour of that length has room for; nothing when it has room for no over-cut.
std::optional<TOverCutSize> LimitOverCut(TOverCutSize wanted, double neighbourLength);

/// No neighbour overlaps an over-cut by less, so a cut that ends on one can lose this much and leave nothing uncut.
double LeastLightDis(TOverCutSize wanted);

}  // namespace dravik
