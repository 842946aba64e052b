/*
 * Carries out four of the steps: small circles replaced by marked crosses, kerf compensation,
 * micro-joints and lead seals. The circle step edits the portion's own shape list, while the
 * others work on a list of curves handed to them; a list gathered before the circle step may still
 * hold circles that it removes. The joint and seal steps only turn their section into parameters
 * and leave the work to an engine.
 */
#include "CAD/Dravik/microjoints/autotech/TechSteps.h"

#include <nlohmann/json.hpp>

#include "CAD/Dravik/microjoints/AutoMicroConnectEngine.h"
#include "CAD/Dravik/microjoints/LeadSealEngines.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorDocPortion.h"
#include "host/kernel/ZorLine.h"
#include "host/runtime/JsonText.h"

namespace dravik::microjoints {
namespace {

TShapePtr MarkedDiameter(const TZorCircle& circle, double param) {
  const auto line = std::make_shared<TZorLine>(circle.PointAtParam(param), circle.PointAtParam(param + 0.5));
  line->SetChannelPort(kMarkPort);
  return line;
}

// With TowardScrap an outer contour takes the outward width and a hole the inward one, but the
// style stays TowardScrap. A mode that is not listed gives nothing, and SetCompensation then
// leaves the curve's present compensation as it is.
std::optional<TCompensation> CompensationFor(bool isOuter, const TCompensationConfig& section) {
  const TCompensation inward{section.InwardWidth, section.Corner, TCompensationStyle::Inward};
  const TCompensation outward{section.OutwardWidth, section.Corner, TCompensationStyle::Outward};
  switch (section.Mode) {
    case TCompensationMode::TowardScrap:
      return TCompensation{isOuter ? outward.Size : inward.Size, section.Corner, TCompensationStyle::TowardScrap};
    case TCompensationMode::Inward: return inward;
    case TCompensationMode::Outward: return outward;
    case TCompensationMode::OutlinesInward: return isOuter ? inward : outward;
  }
  return std::nullopt;
}

/// A text that is no JSON object leaves the defaults.
template <class TParams, class TSection>
TParams ParamsOf(const TSection& section) {
  TParams params;
  if (section.ParamText.empty()) {
    params.LoadFromCfg(section);
  } else {
    params.LoadFromJson(TryParseJson(section.ParamText));
  }
  return params;
}

}  // namespace

void ReplaceEntity(TZorDocPortion& portion, const TReplaceCircleConfig& section) {
  TZorShapes& shapes = portion.GetShapes();
  for (const TCirclePtr& circle : OfClass<TZorCircle>(shapes.Live())) {
    if (circle->GetKind() == kOutlineKind || circle->GetChannelPort() == kUncutPort) continue;
    // A radius equal to MaxRadius is still replaced.
    if (fGreat(circle->GetRadius(), section.MaxRadius)) continue;
    const TShapePtr first = MarkedDiameter(*circle, 0.375);
    shapes.InsertAfter(first, *circle);
    shapes.InsertAfter(MarkedDiameter(*circle, 0.125), *first);
    // The circle goes last because it is the anchor for the insertion. The diameters start at
    // 0.375 and 0.125, a quarter turn apart, so they cross at right angles.
    circle->Remove();
  }
}

void SetCompensation(const TCurveList& curves, const TCompensationConfig& section) {
  for (const TCurvePtr& curve : curves) {
    if (!curve->GetIsClosed() && !section.OpenContours) continue;
    if (const auto compensation = CompensationFor(curve->GetIsFill(), section)) curve->SetCompensation(*compensation);
  }
}

void SetNewMicroJoint(const TCurveList& curves, const TMicroJointConfig& section) {
  TAutoMicroConnectEngine(curves, {}, ParamsOf<TAutoMicroConnectParams>(section)).Execute(false);
}

void SetNewLeadSeal(const TCurveList& curves, const TLeadSealConfig& section) {
  TAutoLeadSealFillInOutEngine(curves, {}, ParamsOf<TNewSetLeadSealFillInOutParam>(section), false).Execute({}, false);
}

}  // namespace dravik::microjoints
