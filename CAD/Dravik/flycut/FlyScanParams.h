#pragma once

#include "host/runtime/Fields.h"
#include "host/runtime/Numbers.h"

namespace dravik::flycut {

/// The settings that all fly-cuts share. Lengths are in millimetres, angles in radians.
struct TFlyScanParams {
  static constexpr int kPolylineConnectStyle = 1;

  /// kPolylineConnectStyle rules out the Bezier connector; any other value allows it.
  int ConnectStyle = 0;
  /// Pieces whose directions and intercepts differ by no more lie on one scan line.
  double AngleTolerance = DegToRad(3);
  double InterceptTolerance = 0.1;
  /// Scan lines and rows are joined only over a shorter distance.
  double MaxConnectDistance = 20;
  /// The longest flight from one slot or circle to the next.
  double MaxScanLineLength = 50;
  /// A contour with a shorter side is not cut on the fly.
  double MinScanLineLength = 0.5;
  /// The straight run-out and run-in of a connector.
  double ScanConnectSegLength = 0.5;
  /// How far beyond those a Bezier connector's control points lie.
  double BezierControlLength = 1;
  DRAVIK_FIELDS(ConnectStyle, AngleTolerance, AsLength(InterceptTolerance), AsLength(MaxConnectDistance),
                AsLength(MaxScanLineLength), AsLength(MinScanLineLength), AsLength(ScanConnectSegLength),
                AsLength(BezierControlLength))
};

/// The one set in force. It changes only when a fly-cut command is created.
TFlyScanParams& FlyScanParams();

/// Reads that set from the configuration, raising each value to its lower bound.
void LoadFlyScanParams();

/// The set in force as a JSON object; the caller includes <nlohmann/json.hpp>.
TJson FlyScanParamsToJson();

}  // namespace dravik::flycut
