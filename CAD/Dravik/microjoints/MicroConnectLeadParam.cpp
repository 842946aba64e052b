#include "CAD/Dravik/microjoints/MicroConnectLeadParam.h"

#include "host/kernel/ZorCurve.h"

namespace dravik::microjoints {

TZorLeadParam TMicroConnectLeadParam::GetUserLeadIn() const {
  TZorLeadParam lead = TZorLeadParam::Default();
  // A drawing that holds a lead of an unknown kind could be saved but not opened again.
  const auto kind = static_cast<TLeadKind>(UserLeadInType);
  if (kind >= TLeadKind::None && kind <= TLeadKind::LineArc) lead.Kind = kind;
  lead.Length = UserLeadInLength;
  lead.Angle = UserLeadInAngle;
  lead.ArcRadius = UserLeadInRadius;
  lead.HasHole = UserLeadInHole;
  lead.HoleRadius = UserLeadInHoleSize;
  return lead;
}

TZorLeadParam TMicroConnectLeadParam::LeadInFor(const TZorCurve& curve) const {
  if (AddLeadInType == kCurveLeadIn) return curve.GetLeadIn();
  return AddLeadInType == kUserLeadIn ? GetUserLeadIn() : TZorLeadParam::Default();
}

}  // namespace dravik::microjoints
