/*
 * Copies the technology of a curve into a plain value and writes it back, which is how changes
 * made in place are undone and redone. Of and ApplyTo cover the same twelve members; one added to
 * the record must go into both, or undo will not restore it.
 */
#include "host/view/ChangeRecords.h"

namespace dravik {

TCurveState TCurveState::Of(const TZorCurve& curve) {
  return {.LeadIn = curve.GetLeadIn(),
          .LeadOut = curve.GetLeadOut(),
          .Micons = curve.GetMiconList(),
          .Compensation = curve.GetCompensation(),
          .CornerRing = curve.GetCornerRing(),
          .PathStartParam = curve.PathStartParam(),
          .IsFill = curve.GetIsFill(),
          .FastPierce = curve.GetFastPierce(),
          .IsStartHeld = curve.GetIsStartHeld(),
          .LeadInSaved = curve.GetLeadInSaved(),
          .LeadInInvalid = curve.GetLeadInInvalid(),
          .LeadOutInvalid = curve.GetLeadOutInvalid()};
}

void TCurveState::ApplyTo(TZorCurve& curve) const {
  curve.SetPathStartParam(PathStartParam);
  curve.SetLeadIn(LeadIn);
  curve.SetLeadOut(LeadOut);
  curve.AssignMiconList(Micons);
  if (curve.GetCompensation() != Compensation) curve.SetCompensation(Compensation);
  curve.SetCornerRing(CornerRing);
  curve.SetIsFill(IsFill);
  curve.SetFastPierce(FastPierce);
  curve.SetIsStartHeld(IsStartHeld);
  // Set after the leads, so that the saved flags stand whatever the earlier setters do to them.
  curve.SetLeadInSaved(LeadInSaved);
  curve.SetLeadInInvalid(LeadInInvalid);
  curve.SetLeadOutInvalid(LeadOutInvalid);
}

}  // namespace dravik
