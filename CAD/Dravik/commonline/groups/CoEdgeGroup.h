#pragma once

#include <map>
#include <unordered_map>

#include "CAD/Dravik/commonline/CommonlineParam.h"
#include "CAD/Dravik/commonline/groups/SideLines.h"
#include "host/kernel/ZorConnear.h"

namespace dravik::commonline::groups {

class TCoedgeCombine;

/// Parts that shared sides connect, on their way to one cutting path.
///
/// AddMatch gives it its couples. CoedgeCombine then draws a common segment on the middle line of each couple, and cuts
/// the curves into the pieces that are not shared, the iso pieces. BuildResult, which each path type has its own of,
/// puts these and the parts' other shapes into a block.
class TCoEdgeGroup {
 public:
  explicit TCoEdgeGroup(const TCoedgeCombine& combine);
  /// `sources` outlives the group.
  TCoEdgeGroup(TCoedgeParam param, TInsertPtr insert, const TZorShapeList& sources);
  virtual ~TCoEdgeGroup() = default;

  void AddMatch(TMatchSideCouple couple) { FMatchList.push_back(std::move(couple)); }
  virtual void CoedgeCombine();
  virtual TCommonResult BuildResult(TPoint2D basePoint) = 0;

  /// Shorter than the shortest stretch that can be a common side.
  static bool IsTooShortForASide(const TZorCurve& piece);

  /// The curves that have a common segment, in the order of their first couples.
  const TRefShapes& RefShapes() const { return FRefShapes; }

 protected:
  /// By the Curve of a TRefShape.
  using TCurveDictionary = std::unordered_map<const TZorCurve*, TCurveList>;

  /// Where ResetFirstShapeStartPoint puts the start: at the minimum corner, or amid the longest iso piece.
  enum class TStartRule { MinCorner, IsoPiece };

  static TPoint GetIntPoint(TPoint2D point);
  static TCurveList& GetCurves(const TRefShape& ref, TCurveDictionary& dictionary) {
    return dictionary[ref.Curve.get()];
  }
  /// An end of the curve lies nearer to the point than the common-side distance.
  static bool EndsNear(const TZorCurve& curve, TPoint2D point);
  static bool AnyEndsNear(const TCurveList& curves, TPoint2D point);
  /// Replaces the curves whose ends meet by joined ones, at the end of the list, and answers those.
  static std::vector<TJoinedCurve> ConnectSegs(TCurveList& curves);
  /// Adds what is left of the part of `ref`: its holes and marks.
  static void AddOtherShapes(const TRefShape& ref, TZorShapes& path);

  /// Both act on all common segments and iso pieces.
  void ResetLeads();
  void ResetMicons();
  /// Makes a curve the outline that is pierced in the open sheet: it gets the fill flag, the lead-in and a start.
  void ResetFirstShapeStartPoint(const TShapePtr& shape, const TRefShape& ref, TStartRule rule);
  /// The widest space between the parts of a couple.
  double WidestGap() const;
  /// Names the block and places it.
  TCommonResult ResultOf(const TBlockPtr& block) const;

  TCurveList FCommonSegs;
  TCurveList FIsoSegs;
  TRefShapes FRefShapes;
  TCoedgeParam FParam;
  const TZorShapeList& FSrcShapes;
  /// The iso pieces of each curve, and the common segments along it.
  TCurveDictionary FIslListDic;
  TCurveDictionary FCoedgeListDic;
  /// The curves of each part, by its place among the source shapes.
  std::map<int, TRefShapes> FOriRefDic;
  /// The curves on both sides of the common segments that end at a point.
  std::unordered_map<TPoint, TRefShapes> FPointCurvesDic;

 private:
  void ExtractCommonSegs();
  void SplitCurves();
  TPoint2D StartPointOf(const TRefShape& ref);
  TPoint2D MiddlePoint(const TZorCurve& piece, const TCurveList& commonSegs) const;

  TMatchList FMatchList;
  TInsertPtr FInsert;
};

}  // namespace dravik::commonline::groups
