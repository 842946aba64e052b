#pragma once

#include "CAD/Dravik/microjoints/AutoMicroConnectParam.h"
#include "CAD/Dravik/microjoints/CommonLines.h"
#include "CAD/Dravik/microjoints/CurveRange.h"
#include "host/view/ChangeRecords.h"

namespace dravik::microjoints {

/// Spreads micro-joints over curves by one rule. They replace a curve's old joints, even when none can be placed; its
/// stop points stay.
class TAutoMicroConnect {
 public:
  /// Each curve is tracked in `changes` before it is changed; the caller finishes the records. A start moved onto a
  /// joint stays off `commonLines`, which must outlive this object.
  TAutoMicroConnect(TChangeRecords<>& changes, const TCommonLines& commonLines)
      : FChangeList(changes), FCommonLines(commonLines) {}

  /// A curve without a usable stretch is left as it is.
  void Execute(const TCurveList& curves, const TAutoMicroConnectParam& param);

  /// The runs of segments that are at least `minLength` long. A curve that has no segments counts as one.
  static TCurveRangeList DoAvoidSmallLength(const TZorCurve& curve, double minLength);

 private:
  /// The parameters at which joints start.
  using TPositions = std::vector<double>;

  void ExecuteOneCurve(const TCurvePtr& curve);
  TPositions AutoMiconsByAmount(const TZorCurve& curve, const TCurveRangeList& ranges) const;
  TPositions AutoMiconsByLength(const TZorCurve& curve, const TCurveRangeList& ranges) const;
  /// Tells the user when there is no room for that many joints.
  bool CheckRoom(double step, double count) const;
  TPositions CalcParamsByLength(const TZorCurve& curve, double step, int count, const TCurveRangeList& ranges) const;
  void AssignMicons(TZorCurve& curve, const TPositions& positions) const;

  TChangeRecords<>& FChangeList;
  const TCommonLines& FCommonLines;
  TAutoMicroConnectParam FAutoMicroConnectParam;
};

}  // namespace dravik::microjoints
