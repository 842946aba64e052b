/*
 * Grades a cut length against the length needed, with more leeway for excess than for shortfall:
 * at 100 needed, 103 passes and 98 is too short.
 */
#include "CAD/Dravik/commonline/variants/RouteChecker.h"

namespace dravik::commonline {

std::uint8_t JudgeRouteLength(double needed, double cut) {
  constexpr double kExcessLeeway = 0.4;
  constexpr double kShortfallLeeway = 0.16;
  const double shortfall = needed - cut;
  const double scale = std::sqrt(std::max(std::min(needed, cut), 0.0));
  // Two zero lengths give a scale of 0, which the strict comparisons alone would refuse.
  if (shortfall == 0 || (-kExcessLeeway * scale < shortfall && shortfall < kShortfallLeeway * scale)) {
    return TCoedgePathGenerator::kRouteAccepted;
  }
  return shortfall < 0 ? kRouteTooLong : kRouteTooShort;
}

}  // namespace dravik::commonline
