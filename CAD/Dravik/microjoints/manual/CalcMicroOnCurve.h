#pragma once

#include <optional>

#include "host/kernel/Handles.h"
#include "host/kernel/Technology.h"

namespace dravik::microjoints {

/// Finds the micro-joint or stop point that a pick on a curve hits.
///
/// While joints are placed, stop points are in nobody's way and are never hit. While stop points are placed, both
/// kinds are.
class TCalcMicroOnCurve {
 public:
  /// `mode` is the kind being placed. The outline of each joint that is hit goes into `showGeometry`, if there is one.
  explicit TCalcMicroOnCurve(TMiconKind mode, TGeoGeometry* showGeometry = nullptr)
      : FMicoFlag(mode), FShowGeometry(showGeometry) {}

  /// The StartParam of the first entry that a new one of length `size`, placed at `point`, would touch. With
  /// `useTolerance` each entry reaches `size` further at both ends.
  std::optional<double> GetPtIsOnMicroConnectParam(TPoint2D point, const TZorCurve& curve, double size,
                                                   bool useTolerance) const;

 private:
  bool CheckPointInMiconCurve(double from, double to, const TZorCurve& curve, const TZorMicroConnect& micon,
                              double size, bool useTolerance) const;
  void ShowJoint(const TZorCurve& curve, const TZorMicroConnect& joint) const;

  TMiconKind FMicoFlag;
  TGeoGeometry* FShowGeometry;
};

}  // namespace dravik::microjoints
