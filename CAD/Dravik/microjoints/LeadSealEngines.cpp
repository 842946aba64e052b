/*
 * Stores a seal as a signed offset in the curve's lead-out. Execute first lets the derived
 * engine's ClassifyBySize take curves out of FClearList and seal them, then offers what is left,
 * along with FOriClearList, to DoClearShape. The derived engines differ in how they choose a size
 * and in which list decides about clearing. Each write is tracked in FChangeList beforehand, so
 * the caller can undo the run.
 */
#include "CAD/Dravik/microjoints/LeadSealEngines.h"

namespace dravik::microjoints {

namespace {

// The sign tells the two kinds apart: size 2 gives -2 for a gap and 2 for an over-cut, whatever
// sign was entered. Other types keep the sign. The test for 0 avoids a negative zero.
double SealValue(TLeadSealType type, double size) {
  switch (type) {
    case TLeadSealType::Clear: return 0;
    case TLeadSealType::Gap: return size == 0 ? 0 : -std::abs(size);
    case TLeadSealType::OverCut: return std::abs(size);
    default: return size;
  }
}

/// An arc is a lead of its own, whatever the length of its line.
bool HasExtent(const TZorLeadParam& lead) {
  return lead.Length != 0 || (lead.Kind >= TLeadKind::Arc && lead.ArcRadius > 0);
}

}  // namespace

TLeadSealEngineBase::TLeadSealEngineBase(TCurveList curves, TCurveList clearCurves, bool swapAxes)
    : FClearList(std::move(curves)), FOriClearList(std::move(clearCurves)), FSwapAxes(swapAxes) {}

bool TLeadSealEngineBase::Execute(const TCurveList& commonCurves, bool isNest) {
  // The common curves and the nest flag must be set before classifying, because IsOutLineShape
  // reads both.
  for (const TCurvePtr& curve : commonCurves) FCommonCurves.insert(curve.get());
  FIsNest = isNest;
  ClassifyBySize();
  for (const TCurvePtr& curve : FClearList) DoClearShape(curve);
  for (const TCurvePtr& curve : FOriClearList) DoClearShape(curve);
  FChangeList.Finish();
  return !FChangeList.IsEmpty();
}

/// The curves of a common-line path are no parts, so their kind tells nothing.
bool TLeadSealEngineBase::IsOutLineShape(const TZorCurve& curve) const {
  return IsOuterContour(curve, FIsNest && !FCommonCurves.contains(&curve));
}

TCurveList TLeadSealEngineBase::TakeCurves(const TSizeClass& sizeClass,
                                           const std::function<bool(const TZorCurve&)>& admits) {
  // Classes are served in the order of the calls, so a curve that fits two of them goes to the
  // first.
  return sizeClass.GetshapesBySize(FClearList, FSwapAxes, admits);
}

void TLeadSealEngineBase::WriteSeal(const TCurvePtr& curve, TLeadSealType type, double size) {
  TZorLeadParam leadOut = curve->GetLeadOut();
  // A line without length carries the seal of a contour that has no lead-out.
  if (leadOut.Kind == TLeadKind::None) {
    leadOut.Kind = TLeadKind::Line;
    leadOut.Length = 0;
  }
  // Kind and length of an existing lead-out stay as they are; only the seal is written over.
  leadOut.OffsetPos = SealValue(type, size);
  if (type == TLeadSealType::RoundCut) leadOut.IsRoundCut = true;
  FChangeList.Track(curve);
  curve->SetLeadOut(leadOut);
}

void TLeadSealEngineBase::DoClearShape(const TCurvePtr& curve) {
  if (!ClearsSealOf(*curve)) return;
  TZorLeadParam leadOut = curve->GetLeadOut();
  // This takes back what WriteSeal adds: a line of length 0 becomes no lead-out again, while a
  // line of length 5 stays and merely loses its offset.
  if (!HasExtent(leadOut)) leadOut.Kind = TLeadKind::None;
  leadOut.IsRoundCut = false;
  leadOut.OffsetPos = 0;
  FChangeList.Track(curve);
  curve->SetLeadOut(leadOut);
}

TAutoLeadSealEngine::TAutoLeadSealEngine(TCurveList curves, TCurveList clearCurves, TAutoLeadGapParamList list,
                                         bool swapAxes)
    : TLeadSealEngineBase(std::move(curves), std::move(clearCurves), swapAxes), FLeadSealParamList(std::move(list)) {}

void TAutoLeadSealEngine::ClassifyBySize() {
  for (const TAutoLeadGapBySize& sizeClass : FLeadSealParamList.Classes) {
    const TAutoLeadGapParam& gap = FLeadSealParamList.GapOf(sizeClass);
    // With the inner gap switched off, inner contours are still taken by the class and written
    // with size 0. They therefore lose their old offset even when FClearLeadGap is off.
    const double innerSize = gap.InnerGapType ? gap.InnerGapSize : 0;
    for (const TCurvePtr& curve : TakeCurves(sizeClass))
      WriteSeal(curve, FLeadSealParamList.FLeadType, IsOutLineShape(*curve) ? gap.LeadGapSize : innerSize);
  }
}

TAutoLeadSealFillInOutEngine::TAutoLeadSealFillInOutEngine(TCurveList curves, TCurveList clearCurves,
                                                           TNewSetLeadSealFillInOutParam param, bool swapAxes)
    : TLeadSealEngineBase(std::move(curves), std::move(clearCurves), swapAxes), FParam(std::move(param)) {}

// Contours whose switch is off are taken by no class, so whether they keep their seal depends on
// FClearLeadGap of their own list.
void TAutoLeadSealFillInOutEngine::ClassifyBySize() {
  if (FParam.FIsAddLeadGap) SealContours(true);
  if (FParam.FIsAddInnerLeadGap) SealContours(false);
}

const TAutoLeadGapParamList& TAutoLeadSealFillInOutEngine::ListFor(bool isOuter) const {
  return isOuter ? FParam.FAutoLeadGapParamList : FParam.GetInnerLeadGapParam();
}

void TAutoLeadSealFillInOutEngine::SealContours(bool isOuter) {
  const TAutoLeadGapParamList& list = ListFor(isOuter);
  // The filter leaves contours of the other sort in FClearList, where the other pass can still
  // take them.
  const auto admits = [&](const TZorCurve& curve) { return IsOutLineShape(curve) == isOuter; };
  for (const TAutoLeadGapBySize& sizeClass : list.Classes) {
    for (const TCurvePtr& curve : TakeCurves(sizeClass, admits))
      WriteSeal(curve, list.FLeadType, list.GapOf(sizeClass).LeadGapSize);
  }
}

}  // namespace dravik::microjoints
