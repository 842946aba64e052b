#pragma once

#include <cmath>

namespace dravik {

struct TValueAndSlope {
  double Value = 0;
  double Slope = 0;
};

/// The root of `function` (a number to TValueAndSlope) between a place where it is `negative` and one where it is
/// `positive`. Newton's method from `guess`, bisecting whenever a step leaves the bracket or gains too little; it ends
/// with a step no longer than `tol`.
template <class TFunction>
double BracketedNewton(const TFunction& function, double negative, double positive, double guess, double tol) {
  constexpr int kMaxSteps = 200;
  double x = guess;
  double lastStep = 2 * std::abs(positive - negative);
  for (int i = 0; i < kMaxSteps; ++i) {
    const auto [value, slope] = function(x);
    if (value == 0 || std::isnan(value)) break;
    (value < 0 ? negative : positive) = x;
    double next = x - value / slope;
    const bool inBracket = (next - negative) * (next - positive) <= 0;
    if (!inBracket || std::abs(next - x) > 0.75 * lastStep) next = (negative + positive) / 2;
    lastStep = std::abs(next - x);
    x = next;
    if (lastStep <= tol * std::fmax(1, std::abs(x))) break;
  }
  return x;
}

}  // namespace dravik
