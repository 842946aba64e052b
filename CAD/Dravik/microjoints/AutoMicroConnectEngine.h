#pragma once

#include <unordered_map>

#include "CAD/Dravik/microjoints/AutoMicroConnectParams.h"
#include "CAD/Dravik/microjoints/CommonLines.h"
#include "host/view/ChangeRecords.h"

namespace dravik::microjoints {

/// The part that each curve belongs to.
using TCurveParts = std::unordered_map<const TZorCurve*, TInsertPtr>;

/// Gives each curve the micro-joints of its size class. It needs no view:
///
///   TAutoMicroConnectEngine(curves, {}, params).Execute(false);
///
/// An engine serves one run. With parts in common-line groups, ExecuteCommonline follows Execute.
class TAutoMicroConnectEngine {
 public:
  /// `commonCurves` are those of parts in common-line groups.
  TAutoMicroConnectEngine(TCurveList curves, TCurveList commonCurves, TAutoMicroConnectParams params);

  /// On a portion with swapped axes, sizes are compared as (height, width).
  void SetPortion(const TZorDocPortion* portion) { FPortion = portion; }
  /// Where parts share a cut, so that no start moves there.
  void SetCommonLines(TCommonLines commonLines) { FCommonLines = std::move(commonLines); }
  /// `isNest` chooses how outer contours are known: see IsOuterContour.
  void Execute(bool isNest);
  /// Replaces the joints on the path of each group that holds one of `inserts` by those of its parts.
  void ExecuteCommonline(const TCurveParts& curveToInsert, const std::vector<TInsertPtr>& inserts);
  /// Undoes and redoes what has been done so far.
  const TChangeRecords<>& GetChangeList() const { return FChangeList; }

 private:
  struct TGroup {
    TAutoMicroConnectParam Rule;
    TCurveList Curves;
  };

  void ClassifyBySize(bool isNest);
  void ClassifyWith(const TAutoMicroConnectParamList& list, bool isOuter, bool isNest);

  /// The curves that no class has taken yet.
  TCurveList FCurves;
  TCurveList FCommonCurves;
  TAutoMicroConnectParams FParam;
  const TZorDocPortion* FPortion = nullptr;
  TCommonLines FCommonLines;
  std::vector<TGroup> FParamDic;
  /// The curves whose joints go to the paths of their groups, in that order.
  std::vector<TGroup> FChangeCommonshapes;
  TChangeRecords<> FChangeList;
};

}  // namespace dravik::microjoints
