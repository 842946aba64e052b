/*
 * Holds the single parameter set that the fly-cut code shares, fills it from the configuration and
 * writes it out as JSON.
 */
#include "CAD/Dravik/flycut/FlyScanParams.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "host/kernel/Cadcfg.h"

namespace dravik::flycut {

TFlyScanParams& FlyScanParams() {
  static TFlyScanParams params;
  return params;
}

void LoadFlyScanParams() {
  const TFlyCutConfig& config = CADConfig().FlyCut;
  // The set is overwritten in place, so references to it see the new values. A configured run-out
  // of 0 becomes 0.01, which leaves it a direction; ConnectStyle is taken as it is.
  FlyScanParams() = {.ConnectStyle = config.FlyScanConnectStyle,
                     .AngleTolerance = std::max(config.AngleTolerance, 0.001),
                     .InterceptTolerance = std::max(config.InterceptTolerance, 0.001),
                     .MaxConnectDistance = std::max(config.MaxConnectDistance, 0.01),
                     .MaxScanLineLength = std::max(config.MaxScanLineLength, 10.0),
                     .MinScanLineLength = std::max(config.MinScanLineLength, 0.001),
                     .ScanConnectSegLength = std::max(config.ScanConnectSegLength, 0.01),
                     .BezierControlLength = std::max(config.BezierControlLength, 0.01)};
}

TJson FlyScanParamsToJson() { return RecordToJson(FlyScanParams()); }

}  // namespace dravik::flycut
