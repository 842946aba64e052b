#pragma once

#include "CAD/Dravik/microjoints/LeadSealParams.h"
#include "host/view/ChangeRecords.h"

namespace dravik::microjoints {

/// Writes gaps and over-cuts into the lead-outs of curves by their size classes, and clears those of the rest. An
/// engine serves one run and needs no view:
///
///   TAutoLeadSealFillInOutEngine(curves, {}, param, false).Execute({}, false);
class TLeadSealEngineBase {
 public:
  virtual ~TLeadSealEngineBase() = default;

  /// `commonCurves` names those of the curves that belong to the paths of common-line groups. True when any lead-out
  /// was written.
  bool Execute(const TCurveList& commonCurves, bool isNest);
  const TChangeRecords<>& GetChangeList() const { return FChangeList; }

 protected:
  /// `clearCurves` are offered to no class. `swapAxes` compares sizes as (height, width).
  TLeadSealEngineBase(TCurveList curves, TCurveList clearCurves, bool swapAxes);

  /// Seals what the classes take with TakeCurves.
  virtual void ClassifyBySize() = 0;
  /// Whether a curve that no class has taken loses its seal.
  virtual bool ClearsSealOf(const TZorCurve& curve) const = 0;

  bool IsOutLineShape(const TZorCurve& curve) const;
  TCurveList TakeCurves(const TSizeClass& sizeClass, const std::function<bool(const TZorCurve&)>& admits = {});
  void WriteSeal(const TCurvePtr& curve, TLeadSealType type, double size);

 private:
  void DoClearShape(const TCurvePtr& curve);

  /// The curves that no class has taken yet, and those that none may take.
  TCurveList FClearList;
  TCurveList FOriClearList;
  std::unordered_set<const TZorCurve*> FCommonCurves;
  bool FSwapAxes;
  bool FIsNest = false;
  TChangeRecords<> FChangeList;
};

/// One list of classes for all contours; each class has a size for outer and a size for inner ones.
class TAutoLeadSealEngine : public TLeadSealEngineBase {
 public:
  TAutoLeadSealEngine(TCurveList curves, TCurveList clearCurves, TAutoLeadGapParamList list, bool swapAxes);

 private:
  void ClassifyBySize() override;
  bool ClearsSealOf(const TZorCurve& /*curve*/) const override { return FLeadSealParamList.FClearLeadGap; }

  TAutoLeadGapParamList FLeadSealParamList;
};

/// A list of classes for the outer contours and another for the inner ones.
class TAutoLeadSealFillInOutEngine : public TLeadSealEngineBase {
 public:
  TAutoLeadSealFillInOutEngine(TCurveList curves, TCurveList clearCurves, TNewSetLeadSealFillInOutParam param,
                               bool swapAxes);

 private:
  void ClassifyBySize() override;
  bool ClearsSealOf(const TZorCurve& curve) const override { return ListFor(IsOutLineShape(curve)).FClearLeadGap; }
  const TAutoLeadGapParamList& ListFor(bool isOuter) const;
  void SealContours(bool isOuter);

  TNewSetLeadSealFillInOutParam FParam;
};

}  // namespace dravik::microjoints
