#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

#include "host/runtime/Errors.h"

namespace dravik {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kHalfPi = kPi / 2;

/// No point, length or size that enters the system lies further from the origin, or is larger, than this (a thousand
/// kilometres). Beyond it, doubles no longer resolve the tolerances that the kernel works with.
inline constexpr double kMaxCoordinate = 1e9;
/// Finite, and no further from 0 than kMaxCoordinate.
inline bool IsBounded(double value) { return std::abs(value) <= kMaxCoordinate; }

constexpr double DegToRad(double degrees) { return degrees * (kPi / 180); }
constexpr double RadToDeg(double radians) { return radians * (180 / kPi); }
constexpr double Sqr(double value) { return value * value; }
constexpr int Sign(double value) { return (value > 0) - (value < 0); }

/// `value` without its fraction. Throws ERangeError when that is no number or does not fit.
inline std::int64_t Trunc64(double value) {
  if (!(std::abs(value) < 0x1p63)) throw ERangeError("Number out of range.");
  return static_cast<std::int64_t>(value);
}
inline int Trunc(double value) {
  const std::int64_t whole = Trunc64(value);
  if (!std::in_range<int>(whole)) throw ERangeError("Number out of range.");
  return static_cast<int>(whole);
}

/// The nearest integer, halves going to the even neighbour. Range-checked like Trunc.
inline std::int64_t Round64(double value) { return Trunc64(std::nearbyint(value)); }
inline int Round(double value) { return Trunc(std::nearbyint(value)); }
inline int Floor(double value) { return Trunc(std::floor(value)); }
inline int Ceil(double value) { return Trunc(std::ceil(value)); }
inline double Frac(double value) { return value - std::trunc(value); }

/// `value` rounded to a multiple of 10^digit, halves to even: RoundTo(1.234, -2) is 1.23.
inline double RoundTo(double value, int digit) {
  const double scale = std::pow(10.0, std::abs(digit));
  return digit < 0 ? std::nearbyint(value * scale) / scale : std::nearbyint(value / scale) * scale;
}

/// `index` brought into [0, count), also from below.
constexpr int Wrap(int index, int count) { return (index % count + count) % count; }

/// The size of a container as the signed integer that indices are kept in.
template <class TContainer>
constexpr int CountOf(const TContainer& container) {
  return static_cast<int>(container.size());
}

}  // namespace dravik
