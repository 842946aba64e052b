#include "CAD/Dravik/microjoints/manual/CalcMicroOnCurve.h"

#include "host/kernel/GeoGeometry.h"
#include "host/kernel/ZorCurve.h"
#include "host/types/MathUtils.h"

namespace dravik::microjoints {
namespace {

constexpr double kOutlineChordTolerance = 0.05;
/// A joint of the tool path that starts this far (mm) from a joint of the contour is not its image.
constexpr double kImageReach = 100;

/// Whether `param` lies on the way forward between two parameters, lengthened by `margin` at both ends. It compares
/// lengths, so that neither vertices nor the seam make a difference.
bool IsOnStretch(const TZorCurve& curve, double param, double from, double to, double margin = 0) {
  const double position = curve.LengthAtParam(param);
  const double low = curve.LengthAtParam(from) - margin;
  const double span = curve.LengthBetween(from, to) + 2 * margin;
  if (!curve.GetIsClosed()) return TMathUtils::IsInRange(position, low, low + span, kDefaultEpsilon);
  return span >= curve.Length() || TMathUtils::IsInFloatCircleRange(position, low, low + span, curve.Length());
}

const TZorMicroConnect* JointStartingNear(const TZorCurve& curve, TPoint2D point) {
  const TZorMicroConnect* nearest = nullptr;
  double least = kImageReach;
  for (const TZorMicroConnect& entry : curve.GetMiconList()) {
    const double distance = curve.PointAtParam(entry.StartParam).DistanceTo(point);
    if (entry.IsStopPoint() || distance >= least) continue;
    nearest = &entry;
    least = distance;
  }
  return nearest;
}

}  // namespace

std::optional<double> TCalcMicroOnCurve::GetPtIsOnMicroConnectParam(TPoint2D point, const TZorCurve& curve, double size,
                                                                    bool useTolerance) const {
  if (curve.GetMiconList().empty()) return std::nullopt;
  const double from = curve.ParamAtPoint(point);
  const double to = curve.ParamAtLength(size, from);
  for (const TZorMicroConnect& entry : curve.GetMiconList()) {
    if (entry.IsStopPoint() && FMicoFlag != TMiconKind::StopPoint) continue;
    if (!CheckPointInMiconCurve(from, to, curve, entry, size, useTolerance)) continue;
    if (FShowGeometry && !entry.IsStopPoint()) ShowJoint(curve, entry);
    return entry.StartParam;
  }
  return std::nullopt;
}

bool TCalcMicroOnCurve::CheckPointInMiconCurve(double from, double to, const TZorCurve& curve,
                                               const TZorMicroConnect& micon, double size, bool useTolerance) const {
  const auto isOnEntry = [&](double param) {
    return IsOnStretch(curve, param, micon.StartParam, micon.EndParam, useTolerance ? size : 0);
  };
  if (FMicoFlag == TMiconKind::StopPoint) return isOnEntry(from);
  // A longer joint can swallow the entry without either of its own ends lying on it.
  return isOnEntry(from) || isOnEntry(to) || (size > micon.Size && IsOnStretch(curve, micon.StartParam, from, to));
}

void TCalcMicroOnCurve::ShowJoint(const TZorCurve& curve, const TZorMicroConnect& joint) const {
  // The user sees the gap on the tool path.
  const TZorCurve& path = curve.ToolPath();
  const auto* shown = &path == &curve ? &joint : JointStartingNear(path, curve.PointAtParam(joint.StartParam));
  if (!shown) return;
  const TLABPolyline stretch = path.GeometryForward(shown->StartParam, shown->EndParam);
  FShowGeometry->Path(TLABPolyline(stretch.Sample(kOutlineChordTolerance)));
}

}  // namespace dravik::microjoints
