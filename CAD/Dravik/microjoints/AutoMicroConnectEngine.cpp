/*
 * Sorts curves into groups by size class and lets TAutoMicroConnect put joints on each group by
 * its rule. Execute fills two lists in one pass: FParamDic, which it works through at once, and
 * FChangeCommonshapes, which waits for ExecuteCommonline. Without an earlier Execute,
 * ExecuteCommonline would therefore have nothing to put back on the paths it clears. Both record
 * what they do in FChangeList.
 */
#include "CAD/Dravik/microjoints/AutoMicroConnectEngine.h"

#include "CAD/Dravik/microjoints/AutoMicroConnect.h"
#include "CAD/Dravik/microjoints/JointCarryOver.h"
#include "host/kernel/ZorDocPortion.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::microjoints {

namespace {

bool HasJoint(const TZorCurve& curve) { return IsInclude(curve.GetMiconList(), TMiconKind::Joint); }

}  // namespace

TAutoMicroConnectEngine::TAutoMicroConnectEngine(TCurveList curves, TCurveList commonCurves,
                                                 TAutoMicroConnectParams params)
    : FCurves(std::move(curves)), FCommonCurves(std::move(commonCurves)), FParam(std::move(params)) {}

void TAutoMicroConnectEngine::Execute(bool isNest) {
  ClassifyBySize(isNest);
  for (const TGroup& group : FParamDic) TAutoMicroConnect(FChangeList, FCommonLines).Execute(group.Curves, group.Rule);
  FChangeList.Finish();
}

void TAutoMicroConnectEngine::ClassifyBySize(bool isNest) {
  if (FParam.FIsAddMicroConnect) ClassifyWith(FParam.FAutoMicroConnectParam, true, isNest);
  if (FParam.FIsAddInnerMicroConnect) ClassifyWith(FParam.GetInnerMicroConnectParam(), false, isNest);

  // The paths lose all their joints, so those that untreated parts already have must be carried over again.
  TGroup untreated{FParam.FAutoMicroConnectParam.FOnlyOneMicroParam, {}};
  // What is left in FCommonCurves was admitted by no class, because of its size, its side or its
  // present joints. With FIsApplyCoedge false that is the whole list.
  std::copy_if(FCommonCurves.rbegin(), FCommonCurves.rend(), std::back_inserter(untreated.Curves),
               [](const TCurvePtr& curve) { return HasJoint(*curve); });
  FChangeCommonshapes.push_back(std::move(untreated));
}

void TAutoMicroConnectEngine::ClassifyWith(const TAutoMicroConnectParamList& list, bool isOuter, bool isNest) {
  const bool swapAxes = FPortion && FPortion->Settings.IsAxisSwapped;
  const auto admits = [&](const TZorCurve& curve) {
    // With FIsIngoreOriMicroConnect false, a curve that has joints stays in its source list. A
    // common one then reaches the untreated group and so keeps its joints on the path.
    return IsOuterContour(curve, isNest) == isOuter && (list.FIsIngoreOriMicroConnect || !HasJoint(curve));
  };
  for (const TAutoMicroBySize& sizeClass : list.Classes) {
    // A class takes its curves out of the source list, so where two classes overlap, the earlier
    // one wins.
    FParamDic.push_back({list.RuleOf(sizeClass), sizeClass.GetshapesBySize(FCurves, swapAxes, admits)});
    if (!FParam.FIsApplyCoedge) continue;
    FParamDic.push_back({list.RuleOf(sizeClass), sizeClass.GetshapesBySize(FCommonCurves, swapAxes, admits)});
    FChangeCommonshapes.push_back(FParamDic.back());
  }
}

void TAutoMicroConnectEngine::ExecuteCommonline(const TCurveParts& curveToInsert,
                                                const std::vector<TInsertPtr>& inserts) {
  TJointCarryOver carryOver(inserts, FParam.FIsCommonLineOneTime, FChangeList);
  carryOver.ClearPaths();
  for (const TGroup& group : FChangeCommonshapes) {
    for (const TCurvePtr& curve : group.Curves) {
      // A curve without a known part carries nothing over.
      const auto part = curveToInsert.find(curve.get());
      if (part != curveToInsert.end()) carryOver.Collect(curve, *part->second, group.Rule);
    }
  }
  // Written only after all groups are collected, since one path can take joints from parts in
  // several of them.
  carryOver.WritePaths();
  FChangeList.Finish();
}

}  // namespace dravik::microjoints
