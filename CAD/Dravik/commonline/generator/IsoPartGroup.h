#pragma once

#include <optional>

#include "CAD/Dravik/commonline/generator/CoedgeGroup.h"
#include "CAD/Dravik/commonline/graphs/UnVectorGraph.h"
#include "host/cutpath/IndexedList.h"
#include "host/cutpath/PartHolds.h"

namespace dravik::commonline {

/// The curves of an iso part in cutting order.
struct TSortedIsoCurves {
  TCurveList Curves;
  /// They belong to more than one part.
  bool Mixed = false;
};

/// Where free pieces lie on a joined path.
struct TIsoParams {
  /// For a piece that is not to be cut as an iso part there.
  static constexpr double kNone = -1;

  /// The parameters of the start and of the end of each piece that is.
  std::vector<double> Params;
  /// One for every piece that was asked about: the smaller of its two parameters, or kNone.
  std::vector<double> Starts;
};

/// A side of an iso part, and its parameters on a path that was joined from it.
struct TIsoSide {
  TCurvePtr Piece;
  double From = 0;
  double To = 0;
};

/// The second layer of a path generator (see TCoedgePathGenerator): the iso parts of the group.
///
/// An iso part is scrap that is enclosed between parts, known by the loop of free pieces round it. It drops out when
/// its last side is cut, so with Cuts.FIsoFirst it is cut in one stroke when the walk first meets it, unless that would
/// set a part free before its turn. This layer finds the loops, decides that, and makes the stroke.
class TIsoPartGroup : public TCoedgeGroup {
 protected:
  using TCoedgeGroup::TCoedgeGroup;

  // Finding them

  /// In the group as a whole.
  void CalIsoPart();
  /// In each set of parts that share edges or cross.
  void CalIsoPartByArbitry();
  /// The indices of the parts in FNotCommonGroupShape that lie inside the iso part. Also stores its polygon.
  std::vector<int> CalcIsoPartContainPart(int isoIdx);
  /// A point inside the part; on its outline when the part is nowhere thick enough.
  TPoint2D GetShapeInnerPoint(const TShapePtr& part);

  // Their curves

  /// The index of the iso part that the curve belongs to, if any.
  std::optional<int> IsoPartOf(const TCurvePtr& curve) const;
  /// Puts a lengthened copy in the place of a curve in FIsoPart and FIsoReflect; nothing happens for a curve of no iso
  /// part. It is the only way to change those two, as the point tests below keep an index of them.
  void ReplaceIsoCurve(const TCurvePtr& curve, const TCurvePtr& replacement);
  /// The point lies on a curve of any iso part.
  bool IsOnIso(TPoint2D point) const;
  /// All curves of the iso part that passes through the point, of those that FNoOneCutIsoList does not rule out. Empty
  /// when there is none.
  TCurveList IsOnIsoWithFindCurves(TPoint2D point) const;
  /// Such an iso part passes through the point and has a free piece of `outline`.
  bool IsOnIsoOf(TPoint2D point, const TCurvePtr& outline) const;
  /// Cuts.FIsoFirst is set and the piece belongs to an iso part that is not ruled out, so no over-cut may shorten it.
  bool IsKeptForIsoCut(const TCurvePtr& piece) const;

  // When they may be cut

  /// Fills FCurrPartHaveCuted and FCurrCurveIsoPartDict for an outline whose lists its working copy holds by now.
  void CalcCoedgeCurveCanIsoFirst(const TCurvePtr& outline, const TCurvePtr& work);
  /// The iso part may be cut before `outline`. A refusal is final: it is entered in FNoOneCutIsoList.
  bool IsIsoPartCanFirst(int isoIdx, const TCurvePtr& outline);
  /// The piece belongs to an iso part that FCurrCurveIsoPartDict allows.
  bool IsCutFirstNow(const TCurvePtr& piece) const;
  /// The curve belongs to an iso part of which the current part is the last.
  bool IsLastEdgeOnIso(const TCurvePtr& curve) const;
  /// The common segment is in a list of the next part or, with Cuts.FAllAfterForC, of any later one.
  bool IsOnNextshape(const TCurvePtr& segment) const;

  // Cutting them

  /// A new curve round the iso part of `curve` that runs along that curve first: backwards when it ends at `endPt`,
  /// which then moves to the curve's other end. The iso part is marked as cut; its other curves leave the lists of free
  /// pieces, and their ends are appended to `points`.
  ///
  /// When they do not all join it answers `curve` itself and only moves `endPt`: they must then be cut one by one.
  TCurvePtr AddIso(const TCurvePtr& curve, std::vector<TPoint2D>& points, TPoint2D& endPt);
  /// `curve` and then the others of its iso part, reversed in place so that each continues the one before. The others
  /// leave the lists of free pieces.
  TSortedIsoCurves FindSortedIsoCurves(const TCurvePtr& curve);
  /// Where those of `pieces` lie on `path` that start on it and whose iso part FCurrCurveIsoPartDict allows.
  TIsoParams FindParamOfIso(const TZorCurve& path, const TCurveList& pieces) const;
  /// The same as sides, in their order along the path.
  std::vector<TIsoSide> IsoSidesOn(const TZorCurve& path, const TCurveList& pieces) const;

  /// The index of the part that is being added, and the parts before and after it (null at the ends).
  int FCurShapeIdx = 0;
  TShapePtr FLastPiece;
  TShapePtr FNextPiece;

  /// The iso parts: each a loop of curves with the indices of their parts.
  TCurveLoops FIsoPart;
  /// From each of those curves to the index of its iso part.
  TOwnValueDic<TCurvePtr, int> FIsoReflect;
  /// By iso part: the highest index of its parts.
  std::vector<int> FLoop_MaxIdxDic;
  /// By iso part: AddIso has cut it.
  std::vector<bool> FHaveCuted;
  /// By iso part: it cannot be cut first, and goes piece by piece with its parts.
  std::vector<bool> FNoOneCutIsoList;
  /// The loop round the whole group, if one was found.
  std::optional<TCurveList> FOuter;

  /// The iso parts that the outline being added touches, in the order met, and whether each may be cut first.
  std::vector<int> FCurrPartHaveCuted;
  TOwnValueDic<int, bool> FCurrCurveIsoPartDict;

 private:
  void AddWholeOutlines(TCurveTags& curves, int partIdx) const;
  void DoCalIsoPart(const TCurveTags& curves, const TZorShapeList& parts, bool withOuter);
  bool RemoveMaxOutline(TCurveTags& curves);
  void InitNotCommonGroupShapes();

  bool IsIsoPartContainPart(int isoIdx);
  bool WouldFreeAPart(int isoIdx, const TCurvePtr& outline) const;
  TCurvePtr OutlineAtStake(const TTaggedCurve& member) const;
  TOutlineHolds HoldsOf(const TCurvePtr& outline, int partIdx, int isoIdx) const;
  TPieceHold HoldAcross(const TCurvePtr& piece, int isoIdx) const;
  bool IsInIsoPartHull(TPoint2D point, int isoIdx) const;
  bool IsPartHasHoles(int partIdx) const;
  bool IsPartOutlineHasUnCutCurve(const TCurveList& outlines, const TCurvePtr& curve) const;

  /// The keys of FIsoReflect in its order, and the curves that were replaced there.
  TIndexedCurves FIsoCurves;
  /// The boxes of FSrcShapes, once they are needed.
  std::optional<TBoxIndex> FPartBoxes;
  TOwnValueDic<int, std::vector<int>> FIsoInnerCurveList;
  TOwnValueDic<int, TVHPolygon> FIsoPartPolygonDict;
  TOwnValueDic<TShapePtr, TPoint2D> FShapeInnerDict;
};

}  // namespace dravik::commonline
