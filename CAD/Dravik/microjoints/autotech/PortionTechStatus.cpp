/*
 * Collects the kinds of technology found on a portion's live curves into one set, so a single
 * treated curve marks the whole portion. The application parameter then decides whether a set that
 * is not empty is returned as it is or as ptsAll.
 */
#include "CAD/Dravik/microjoints/autotech/PortionTechStatus.h"

#include "host/app/AppSystem.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorDocPortion.h"

namespace dravik::microjoints {
namespace {

// A kind without a length, or a length without a kind, is no lead.
bool IsLead(const TZorLeadParam& lead) { return lead.Kind > TLeadKind::None && lead.Length > 0; }

}  // namespace

TPortionTechStatus CheckPortionStatus(const TZorDocPortion& portion) {
  using enum TPartTechStatus;
  TPortionTechStatus status;
  for (const TCurvePtr& curve : portion.GetShapes().LiveCurves()) {
    if (curve->GetCompensation().Style > TCompensationStyle::None) status.insert(ptsCompensationStyle);
    if (IsLead(curve->GetLeadIn()) || IsLead(curve->GetLeadOut())) status.insert(ptsLeadIn);
    if (curve->GetLeadOut().OffsetPos != 0) status.insert(ptsLeadOut);
    if (IsInclude(curve->GetMiconList(), TMiconKind::Joint)) status.insert(PtsMicon);
    if (IsInclude(curve->GetMiconList(), TMiconKind::StopPoint)) status.insert(PtsCurveStop);
    if (curve->GetCornerRing().Kind > 0) status.insert(PtsCornerRing);
  }
  if (!status.empty() && AppSys().GetParamBool("CheckAllTech", true)) return {ptsAll};
  return status;
}

}  // namespace dravik::microjoints
