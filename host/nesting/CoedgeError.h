#pragma once

namespace dravik {

/// Contours of neighbouring parts that lie no further apart than this (mm) count as one common line.
inline constexpr double CoedgeError = 0.003;

}  // namespace dravik
