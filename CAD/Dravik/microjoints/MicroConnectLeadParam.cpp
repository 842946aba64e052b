/*
 * Turns the lead-in settings of a new micro-joint into a lead: the curve's own, one built from the
 * user's fields, or the default.
 */
#include "CAD/Dravik/microjoints/MicroConnectLeadParam.h"

#include "CAD/Dravik/common/LeadKindCode.h"
#include "host/kernel/ZorCurve.h"

namespace dravik::microjoints {

TZorLeadParam TMicroConnectLeadParam::GetUserLeadIn() const {
  // Starting from the default gives the fields that are not set below a defined value.
  TZorLeadParam lead = TZorLeadParam::Default();
  lead.Kind = LeadKindOrNone(UserLeadInType);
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
