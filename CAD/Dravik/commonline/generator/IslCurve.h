#pragma once

#include <vector>

#include "containers/OwnValueDic.h"
#include "host/geometry/BoxIndex.h"
#include "host/kernel/Handles.h"

namespace dravik::commonline {

/// An island curve: a free piece of an outline that has common edges, or the whole tool path of one that has none.
struct TIslCurve {
  TCurvePtr FCurve;
  /// The outline that it belongs to.
  TCurvePtr FOutCurve;
  /// The part.
  TShapePtr FOriShape;
  /// It is a free piece.
  bool FIsCommon = false;
  /// The parameters at which other island curves cross it.
  std::vector<double> FCrossParams;
};

using TIslCurveList = std::vector<TIslCurve>;

/// A crossing of two island curves, which are named by their indices.
struct TIslCurveCrossPt {
  int CurveA = 0;
  int CurveB = 0;
  double ParamA = 0;
  double ParamB = 0;
  TPoint2D CrossPt;
};

/// Finds where the outlines of parts that overlap a little cross each other. Meetings at the ends of both curves are no
/// crossings, and a crossing less than 3 mm from an earlier one counts as that one.
class TIslCurveCrossCalculator {
 public:
  /// Adds the parameters of each accepted crossing to its two curves.
  void Calc(TIslCurveList& islCurves);

  const std::vector<TIslCurveCrossPt>& CrossPts() const { return FCrossPts; }
  /// For the key of each accepted crossing, the curves that cross there or close by.
  const TOwnValueDic<TPoint, std::vector<int>>& CrossCurvesDict() const { return FCrossCurvesDict; }

 private:
  void CrossPair(TIslCurveList& islCurves, int indexA, int indexB);
  /// False when the crossing merges into an earlier one.
  bool Accept(const TIslCurveCrossPt& crossing);

  std::vector<TIslCurveCrossPt> FCrossPts;
  TBoxIndex FCrossPtIndex;
  TOwnValueDic<TPoint, std::vector<int>> FCrossCurvesDict;
};

}  // namespace dravik::commonline
