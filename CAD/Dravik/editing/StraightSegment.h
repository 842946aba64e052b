#pragma once

#include <optional>

#include "host/types/LABSegline.h"

namespace dravik::editing {

/// The chord of a line, or of a Bezier that keeps within 0.003 mm of it.
inline std::optional<TLine2D> AsStraight(const TLABSegline& segment) {
  constexpr double kStraightTolerance = 0.003;
  return segment.IsStraight(kStraightTolerance) ? std::optional(segment.ToLine()) : std::nullopt;
}

}  // namespace dravik::editing
