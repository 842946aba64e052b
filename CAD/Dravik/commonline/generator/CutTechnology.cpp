/*
 * Sets the lead-ins, lead-outs and gaps of cuts. Most functions read a curve's lead, change some
 * fields and write it back, so the other fields survive; the gap functions replace the lead-out
 * entirely. CommonCircleCut works on a copy and leaves both circles as they were.
 */
#include "CAD/Dravik/commonline/generator/CutTechnology.h"

#include <algorithm>

#include "CAD/Dravik/common/LeadKindCode.h"

namespace dravik::commonline {
namespace {

/// The lead has no length, so its angle is only stored; the machine's files have it in degrees.
TZorLeadParam GapLeadOut(double gap) { return {.Kind = TLeadKind::Line, .Angle = 90.0, .OffsetPos = -gap}; }

}  // namespace

void SetCurveLeadIn(TZorCurve& curve, const TCodgeLeadlnParams& settings, bool zeroAngle) {
  TZorLeadParam lead = curve.GetLeadIn();
  lead.HasHole = fGreat(settings.LeadHoleRadius, 0);
  if (lead.HasHole) lead.HoleRadius = settings.LeadHoleRadius;
  lead.Kind = LeadKindOrNone(settings.LeadInType);
  // This relies on the order of TLeadKind: kinds beyond Line come down to Line, while no lead at
  // all stays that way.
  if (zeroAngle) lead.Kind = std::min(lead.Kind, TLeadKind::Line);
  lead.Length = settings.LeadInLength;
  lead.ArcRadius = settings.LeadInRadius;
  // The settings hold the angle in degrees, the lead in radians.
  lead.Angle = zeroAngle ? 0 : DegToRad(settings.LeadInAngle);
  curve.SetLeadIn(lead);
}

void ResetLead(TZorCurve& curve) {
  TZorLeadParam leadOut = curve.GetLeadOut().WithoutExtent();
  if (!leadOut.KeepOffsetPos) leadOut.OffsetPos = 0;
  curve.SetLeadIn(curve.GetLeadIn().WithoutExtent());
  curve.SetLeadOut(leadOut);
}

void SetFastPierceWithoutLead(TZorCurve& curve) {
  TZorLeadParam leadIn = curve.GetLeadIn();
  leadIn.Kind = TLeadKind::None;
  curve.SetLeadIn(leadIn);
  curve.SetFastPierce(true);
}

void SetClosedCutGap(TZorCurve& curve, double gap, std::string_view source) {
  Assert(curve.GetIsClosed(), "Assertion failure", source);
  curve.SetLeadOut(GapLeadOut(gap));
}

void SetUnClosedCutGap(const TCurvePtr& curve, double gap) {
  if (curve && !curve->GetIsClosed()) curve->SetLeadOut(GapLeadOut(gap));
}

TCurvePtr CommonCircleCut(const TZorCurve& first, const TZorCurve& second) {
  TCurvePtr cut = CloneOf(second);
  cut->SetLeadIn(TZorLeadParam::Default());
  // Adds to the joints that the copy has from the second circle instead of replacing them.
  cut->CopyMicroConnects(first, false);
  TZorMiconList joints = cut->GetMiconList();
  for (TZorMicroConnect& joint : joints) {
    // Joints from either circle could bring their own leads. All of them take the cut's default
    // lead-in instead, and the changed list has to be assigned back to take effect.
    joint.LeadIn = cut->GetLeadIn();
    joint.HasOwnLead = false;
  }
  cut->AssignMiconList(std::move(joints));
  return cut;
}

}  // namespace dravik::commonline
