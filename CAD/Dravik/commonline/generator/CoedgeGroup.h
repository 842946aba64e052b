#pragma once

#include <unordered_map>
#include <unordered_set>

#include "CAD/Dravik/commonline/CommonlineParam.h"
#include "CAD/Dravik/commonline/generator/CoedgeResult.h"
#include "containers/OwnValueDic.h"
#include "host/cutpath/CutPoints.h"
#include "host/kernel/ZorCurve.h"

namespace dravik::commonline {

struct TIslCurve;

/// From a curve to the curves attached to it. Keys are handles, so a key keeps its curve alive.
using TCurveAttachDic = TOwnValueDic<TCurvePtr, TCurveList>;
/// From a point's key (GetIntPointC) to the outlines that meet there.
using TPointCurveDic = TOwnValueDic<TPoint, TCurveList>;
using TCurveCurveDic = TOwnValueDic<TCurvePtr, TCurvePtr>;
using TCurveShapeDic = TOwnValueDic<TCurvePtr, TShapePtr>;

/// The list under `key`; an empty one when there is none.
template <class TKey>
const TCurveList& ListOf(const TOwnValueDic<TKey, TCurveList>& lists, const std::type_identity_t<TKey>& key) {
  static const TCurveList kNone;
  const auto found = lists.find(key);
  return found == lists.end() ? kNone : found->second;
}

/// The shapes of a part, the deleted ones included; none for a source shape that is no insert.
TZorShapeList MembersOf(const TShapePtr& part);

/// The first layer of a path generator (see TCoedgePathGenerator): the parts of a group and their common edges, and the
/// outlines cut up at those edges.
///
/// A common segment is the one line or arc that is cut for a common edge. A free piece is a stretch of an outline's
/// tool path that lies on no common edge. A part's index is its place in the cutting order.
class TCoedgeGroup {
 public:
  /// Where a common edge lies on an outline.
  struct TComLine {
    TPoint2D FStartPt;
    TPoint2D FEndPt;
    TPoint2D FMidPt;
    double FLen = 0;
  };

  TCoedgeGroup(const TCoedgeGroup&) = delete;
  TCoedgeGroup& operator=(const TCoedgeGroup&) = delete;
  virtual ~TCoedgeGroup() = default;

  /// The next part in cutting order. A run changes the order, direction and pierce marks of its shapes.
  void AddSrcShape(const TShapePtr& shape);
  /// A straight or an arc edge; each is given once.
  void AddLineResult(const TCoedgeLineArcResult& result);
  /// Each second curve is given once.
  void AddCircleResult(const TCoedgeCircleResult& result);

 protected:
  explicit TCoedgeGroup(TCoedgeParam param) : FParam(std::move(param)) {}

  /// Cuts every outline that has common edges into its free pieces.
  void SplitCurves();
  /// Splits the free pieces and the whole outlines again where they cross each other.
  void MergeCommonGroupCalcIsoPart();

  /// The index of the part whose outline this is; 0 for any other curve, a working copy of an outline included.
  int GetIsoCurveIndex(const TCurvePtr& curve) const;
  /// The index of the part that holds the curve, outline or not; -1 for a stranger.
  int PartIndexOfMember(const TCurvePtr& curve) const;
  /// The outlines of a part; empty unless Cuts.FIsoFirst is set.
  const TCurveList& GetOutCurveByIndex(int partIdx) const { return ListOf(FIsoCurveIdxDict, partIdx); }
  /// The curve has an entry in FCoedgeListDic or in FIslListDic, be it an empty one: it is cut in pieces.
  bool IsSplit(const TCurvePtr& curve) const { return FCoedgeListDic.contains(curve) || FIslListDic.contains(curve); }
  /// The tool path is the side of a common circle that is not cut.
  bool IsFirstCommonCircle(const TCurvePtr& toolPath) const { return FFirstCircles.contains(toolPath); }
  /// The first common segment of `outline` that passes within 0.02 mm of `point`, else such a free piece, else null.
  TCurvePtr CalcLastCoEdgeCurve(TPoint2D point, const TCurvePtr& outline) const;

  /// Hands the two lists of an outline, and its places in the two point tables, over to its working copy.
  void CopyRelation(const TCurvePtr& outline, const TCurvePtr& copy);
  /// Takes a free piece of that part out of its list, so that it is not cut again.
  void RemoveFreePiece(const TCurvePtr& piece, int partIdx);
  /// Sets FCommonLength.
  void AddCoedgeLength();

  /// The generator's own copy of the settings.
  TCoedgeParam FParam;

  /// The parts, in cutting order.
  TZorShapeList FSrcShapes;
  /// From each live outline to the index of its part.
  std::unordered_map<TCurvePtr, int> FCurveIdxDict;
  /// From a part's index to its outlines; filled only with Cuts.FIsoFirst.
  TOwnValueDic<int, TCurveList> FIsoCurveIdxDict;
  /// From a part's index to its first outline; filled only with Cuts.FIsoFirst. With AlgParams.FDeepEdit it is then
  /// reduced to the parts that border on no iso part.
  TOwnValueDic<int, TCurvePtr> FNotCommonGroupShape;
  /// From each curve that has common edges or is crossed to its part.
  TCurveShapeDic FCurveShapeDic;

  /// The straight and arc edges as they were given; FCommonSegs has their segments in the same order.
  TCoedgeResults FCoedgeLineArcResults;
  TCurveList FCommonSegs;
  /// The length of all common segments and of the uncut side of each common circle, once AddCoedgeLength has run.
  double FCommonLength = 0;
  /// Some common segment is an arc.
  bool FHaveArc = false;
  /// From an outline to its common segments that are still to be cut. Each starts out in the lists of both outlines.
  TCurveAttachDic FCoedgeListDic;
  /// From a common segment to its two outlines.
  TCurveAttachDic FCoedgeCurveDic;
  /// From an outline to the places of its common edges.
  TOwnValueDic<TCurvePtr, std::vector<TComLine>> FCurveLineRecs;
  /// From each end of a common edge to the outlines that meet there.
  TPointCurveDic FPointCurveDic;

  /// The first (uncut) and the second (cut) tool path of each common circle, in the same order.
  TCurveList FCoedgeCircleResults;
  TCurveList FCoedgeCirclesOther;
  /// From the second to the first.
  TCurveCurveDic FCoedgeCircleDict;

  /// From an outline to its free pieces that are still to be cut. An outline that never had any has no entry.
  TCurveAttachDic FIslListDic;
  /// Every free piece that the splitting left.
  TCurveList FIsoSegs;
  /// The pairs of parts whose outlines cross.
  std::vector<std::pair<TShapePtr, TShapePtr>> FIslCrossList;
  /// From each crossing to the outlines that cross there, and from an outline to its crossings.
  TPointCurveDic FIslCrossCurves;
  TOwnValueDic<TCurvePtr, std::vector<TPoint>> FIslCrossCurvePt;

 private:
  void SplitCurveOneCurve(const TCurvePtr& outline, const TZorCurve& work, TCurvePtr piece, bool joinFirst);
  void AfterSplitCurve(const TCurvePtr& outline);
  void PublishPieces(TCurveList& pieces, int firstNew);
  std::vector<TIslCurve> GetIslCurvesWithShape() const;
  void SplitIslCurve(TIslCurve& islCurve);
  void SplitIslCurveOneCurve(const TCurvePtr& piece, const TCurvePtr& outline, const std::vector<double>& params);

  std::unordered_map<TCurvePtr, int> FMemberIdxDict;
  std::unordered_set<TCurvePtr> FFirstCircles;
  /// From a part's index to the keys of FIslListDic under which its free pieces are or were listed.
  TOwnValueDic<int, TCurveList> FPieceHolders;
};

}  // namespace dravik::commonline
