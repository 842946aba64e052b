/*
 * Turns a curve's stored leads into a list of pairs and writes such a list back. Entry 0 holds the
 * curve's own leads and entry i + 1 the lead-in of joint i; both directions rely on that, so the
 * joint list must keep its order and length in between. Writing compares first and returns early
 * when nothing differs and no own lead is marked as changed.
 */
#include "CAD/Dravik/leads/CurveLeadPairs.h"

#include "CAD/Dravik/leads/LeadLines.h"

namespace dravik::leads {
namespace {

TZorLeadParam Placed(TZorLeadParam lead, const TZorCurve& curve, double param, bool isValid) {
  lead.Param = param;
  lead.Contact = curve.PointAtParam(param);
  lead.IsValid = isValid;
  lead.IsChanged = false;
  return lead;
}

TZorMiconList WithLeads(TZorMiconList joints, const TLeadPairs& pairs) {
  for (int i = 0; i < CountOf(joints); ++i) {
    // Three joints need at least four entries; a shorter list makes at() throw, before the curve
    // is altered.
    const TZorLeadParam& lead = pairs.at(i + 1).LeadIn;
    joints[i].IsLeadValid = lead.IsValid;
    if (lead.IsChanged) joints[i].LeadIn = lead;
  }
  return joints;
}

void SetLeads(TZorCurve& curve, const TLeadPair& pair) {
  const TZorLeadParam& leadIn = pair.LeadIn;
  curve.SetLeadsAtParam(leadIn.Param, leadIn, pair.LeadOut);
  if (leadIn.IsByParam || leadIn.Kind != TLeadKind::Line) return;
  const TPoint2D contact = curve.PointAtParam(leadIn.Param);
  curve.SetLeadLine(contact, StraightLeadFreeEnd(contact, leadIn.Length, leadIn.Angle));
}

}  // namespace

TLeadPairs LeadPairsOf(const TZorCurve& curve, bool isGroupPath) {
  TLeadPairs pairs{{Placed(curve.GetLeadIn(), curve, curve.PathStartParam(), !curve.GetLeadInInvalid()),
                    Placed(curve.GetLeadOut(), curve, curve.GetLeadOutPos(), !curve.GetLeadOutInvalid())}};
  for (const TZorMicroConnect& joint : curve.GetMiconList())
    pairs.push_back({Placed(joint.LeadIn, curve, joint.EndParam, joint.IsLeadValid), TZorLeadParam::Default()});
  // A common-line path is cut without the leads that had no room, and says so; but a fast pierce needs none.
  for (TLeadPair& pair : pairs) {
    if (!pair.HasLead() && !isGroupPath) pair.LeadIn.IsValid = pair.LeadOut.IsValid = true;
  }
  // A lead-in of a real kind that is marked invalid stays so, even with a fast pierce.
  if (curve.GetFastPierce()) pairs.front().LeadIn.IsValid |= pairs.front().LeadIn.Kind == TLeadKind::None;
  return pairs;
}

void ApplyLeadPairs(const TLeadPairs& pairs, const TCurvePtr& curve, TChangeRecords<>& changes) {
  const TLeadPair& own = pairs.front();
  const bool isChanged = own.LeadIn.IsChanged || own.LeadOut.IsChanged;
  // The curve stores "invalid" and the pair "valid", so unequal values mean agreement: false
  // against true keeps the flag.
  const bool keepsFlags =
      curve->GetLeadInInvalid() != own.LeadIn.IsValid && curve->GetLeadOutInvalid() != own.LeadOut.IsValid;
  TZorMiconList joints = WithLeads(curve->GetMiconList(), pairs);
  if (!isChanged && keepsFlags && joints == curve->GetMiconList()) return;

  changes.Track(curve);
  const TUpdateScope update(*curve);
  curve->SetLeadInInvalid(!own.LeadIn.IsValid);
  curve->SetLeadOutInvalid(!own.LeadOut.IsValid);
  if (isChanged) SetLeads(*curve, own);
  curve->AssignMiconList(std::move(joints));
}

}  // namespace dravik::leads
