#pragma once

#include "host/kernel/ZorCurve.h"

namespace dravik {

/// A stretch of the way along a curve, in millimetres from its cut start.
struct TCutStretch {
  double From = 0;
  double To = 0;
  /// The joint that leaves it uncut (of several that overlap, the one that ends last); null where the beam is on.
  const TZorMicroConnect* Joint = nullptr;
};

/// The way of the head along a curve, measured from the cut start. On a closed curve it may go on past a full lap.
/// It refers to the curve, which must not change meanwhile.
class TCutCourse {
 public:
  explicit TCutCourse(const TZorCurve& curve) : FCurve(curve), FStartParam(curve.PathStartParam()) {}

  double PositionOf(double param) const { return FCurve.LengthBetween(FStartParam, param); }
  double ParamAt(double position) const { return FCurve.ParamAtLength(position, FStartParam); }
  /// The way up to `length`, at most two laps, divided into cuts and joints, which alternate.
  std::vector<TCutStretch> Stretches(double length) const;
  TLABPolyline GeometryOf(double from, double to) const;

 private:
  std::vector<TCutStretch> JointStretches(double length) const;

  const TZorCurve& FCurve;
  double FStartParam;
};

}  // namespace dravik
