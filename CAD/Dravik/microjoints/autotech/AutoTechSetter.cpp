/*
 * Applies a technology set, given as XML, to the portions of a document. The text is parsed into
 * FAutoTechParam, and each portion then runs through the enabled steps that its status does not
 * mark as done. Curves that were compensated travel back up to SetAllAutoTech, which shows a
 * message for those with a tool path fault. The parsed set is kept between calls, so the same text
 * is not parsed for every part.
 */
#include "CAD/Dravik/microjoints/autotech/AutoTechSetter.h"

#include "CAD/Dravik/microjoints/autotech/PortionTechStatus.h"
#include "CAD/Dravik/microjoints/autotech/TechSteps.h"
#include "host/app/AppSystem.h"
#include "host/app/TechLibrary.h"
#include "host/kernel/ZorCurve.h"
#include "host/view/CADView.h"
#include "host/view/ToolPathNotices.h"

namespace dravik::microjoints {
namespace {

constexpr std::size_t kShortestXml = 10;

// Bevelled curves and those on the uncut or mark port get none of the steps that work on this
// list.
TCurveList PrepareCurveList(const TZorDocPortion& portion) {
  TCurveList curves = portion.GetShapes().LiveCurves();
  std::erase_if(curves, [](const TCurvePtr& curve) {
    const int port = curve->GetChannelPort();
    return curve->GetIsBeveLingShape() != 0 || port == kUncutPort || port == kMarkPort;
  });
  return curves;
}

std::string LibraryXml(const TZorFileTechParam& tech) {
  ITechLibraryService* const library = AppSys().Supports<ITechLibraryService>();
  // Without the service the text is empty, which TryGetAutoTechParam refuses for its length, so
  // nothing is treated.
  if (!library) return {};
  const std::string name = library->GetMaterialName(tech.MaterialId);
  // The name found by the material's id goes first; the one stored with the document serves only
  // if the library has none.
  return library->GetTechXml(name.empty() ? tech.GetMaterialName() : name, tech.Gas, tech.Thickness);
}

}  // namespace

// One text for all setters. SetAllAutoTech falls back on it when it is given none.
std::string TAutoTechSetter::UserTechXml;

bool TAutoTechSetter::TryGetAutoTechParam(const std::string& xml) {
  if (xml.size() < kShortestXml) return false;
  // An import asks once for each part, with the same text. A text that was refused is read again, to be logged again.
  if (xml != FAutoTechXml) FAutoTechXml = FAutoTechParam.LoadFromXmlStr(xml) ? xml : std::string();
  return true;
}

// The order matters: joints and seals are placed on the corners and from the cut starts that the earlier steps make.
TCurveList TAutoTechSetter::TreatPortion(TZorDocPortion& portion) const {
  using enum TPartTechStatus;
  // Read once, before any step, so what one step adds does not make a later one count as done.
  const TPortionTechStatus status = CheckPortionStatus(portion);
  if (status.contains(ptsAll)) return {};
  // A portion that already has lead-ins keeps them, for example, but still gets micro-joints if
  // that section is enabled and not yet done.
  const auto isDue = [&](const auto& section, TPartTechStatus done) {
    return section.Enabled && !status.contains(done);
  };

  const TAutoTechConfig& set = FAutoTechParam;
  // This works on the portion itself and may exchange its shapes, so the curves are collected only
  // afterwards. It depends on its switch alone, not on a status of its own.
  if (set.ReplaceCircle.Enabled) ReplaceEntity(portion, set.ReplaceCircle);
  const TCurveList curves = PrepareCurveList(portion);
  const bool compensates = isDue(set.Compensation, ptsCompensationStyle);
  if (compensates) SetCompensation(curves, set.Compensation);
  if (isDue(set.Lead, ptsLeadIn)) SetLeadLine(portion, curves, set.Lead, set.InnerLead);
  if (isDue(set.CoolingPoint, PtsCurveStop)) SetCoolingPoint(curves, set.CoolingPoint);
  if (isDue(set.Corner, PtsCornerRing)) SetCornerTech(curves, set.Corner);
  if (isDue(set.MicroJoint, PtsMicon)) SetNewMicroJoint(curves, set.MicroJoint);
  if (isDue(set.LeadSeal, ptsLeadOut)) SetNewLeadSeal(curves, set.LeadSeal);
  // Only compensated curves need the later check of their tool path, so otherwise the answer is
  // empty even if other steps ran.
  return compensates ? curves : TCurveList{};
}

TCurveList TAutoTechSetter::Treat(const TPortionList& portions, const std::string& xml) {
  if (!TryGetAutoTechParam(xml)) return {};
  TCurveList compensated;
  for (TZorDocPortion* const portion : portions)
    std::ranges::move(TreatPortion(*portion), std::back_inserter(compensated));
  return compensated;
}

void TAutoTechSetter::AutoTechToShapes(const TPortionList& portions, const std::string& xml) { Treat(portions, xml); }

bool TAutoTechSetter::AutoTechToParts(const TPortionList& portions, const std::string& xml) {
  AutoTechToShapes(portions, xml);
  // The answer tells only whether a text was given. A text of three characters gives true,
  // although Treat turns it away as too short.
  return !xml.empty();
}

bool TAutoTechSetter::AutoTechToPart(TZorDocPortion& portion, const std::string& xml) {
  return AutoTechToParts({&portion}, xml);
}

void TAutoTechSetter::SetAllAutoTech(TCADView& view, const TPortionList& portions, const std::string& xml) {
  const TZorFileTechParam& tech = view.Document().GetActiveTechParam();
  if (!tech.AutoTech) return;
  // The order of sources is the argument, then UserTechXml, then the library, which is asked only
  // if both are empty.
  const std::string& given = xml.empty() ? UserTechXml : xml;
  // Asked after all the steps, as the corners may have reshaped a contour since it was compensated.
  for (const TCurvePtr& curve : Treat(portions, given.empty() ? LibraryXml(tech) : given)) {
    // A fault is only reported; the technology stays on the curve.
    if (const TToolPathFault fault = curve->ToolPathFault(); fault != TToolPathFault::None)
      view.ShowMessage(ToolPathFaultText(*curve, fault));
  }
}

// Goes over all live curves, including the bevelled, uncut and marked ones that TreatPortion
// passes over.
void TAutoTechSetter::ClearPartAutoTech(TZorDocPortion& portion) {
  for (const TCurvePtr& curve : portion.GetShapes().LiveCurves()) {
    curve->SetLeadIn(TZorLeadParam::Default());
    curve->SetLeadOut(TZorLeadParam::Default());
    curve->SetLeadInInvalid(false);
    curve->SetLeadOutInvalid(false);
    if (curve->GetCompensation().Style > TCompensationStyle::None) curve->SetCompensation({});
    curve->ClearMicroConnects(TMiconKind::All);
    // The ring is read, changed and written back, so that only its kind is reset and its other
    // settings survive.
    TCornerRingParams ring = curve->GetCornerRing();
    ring.Kind = 0;
    curve->SetCornerRing(ring);
  }
}

}  // namespace dravik::microjoints
