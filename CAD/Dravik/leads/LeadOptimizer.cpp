/*
 * Caps leads at the radius of the tool path, not of the drawn circle, and does nothing without a
 * circular compensation path.
 */
#include "CAD/Dravik/leads/LeadOptimizer.h"

#include "host/kernel/ZorCircle.h"

namespace dravik::leads {

void TLeadOptimizer::OptimizeCircle(TZorCurve& curve) {
  if (curve.GetIsFill() || !dynamic_cast<const TZorCircle*>(&curve)) return;
  const auto toolPath = As<TZorCircle>(curve.GetCompensationPathIfExist());
  if (!toolPath) return;
  const double radius = toolPath->GetRadius();
  // With a radius of 5, a perpendicular line of 8 becomes 5, while one of 4 stays.
  const auto passesCenter = [&](const TZorLeadParam& lead) {
    return lead.Kind == TLeadKind::Line && lead.Length > radius && fEqual(lead.Angle, kHalfPi);
  };
  if (passesCenter(curve.GetLeadIn())) curve.SetLeadInLength(radius);
  if (passesCenter(curve.GetLeadOut())) curve.SetLeadOutLength(radius);
}

}  // namespace dravik::leads
