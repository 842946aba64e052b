#pragma once

#include "CAD/Dravik/commonline/graphs/RulerGraph.h"
#include "CAD/Dravik/commonline/variants/SnakePathGenerator.h"

namespace dravik::commonline {

/// The one-stroke generator. It cuts the inner contours and the iso parts, then the common edges as a route that goes
/// on from one to the next, and last the contour round the whole group.
///
/// A route must never return to a piece that it has cut free. Three orders are tried, and Status tells which held:
/// CpOk the greedy one, CpMethodLadder or CpMethodRuler the others. CpFailed means that none did, CpNested that the
/// group is not of the kind (a part in a hole, no single outer contour), CpNoShape that it has no common edge; the
/// block is then empty.
///
/// An array that is not cut from both sides needs no route: its common edges are swept, and the status is CpOk.
class TUnicursalPathGenerator : public TSnakePathGenerator {
 public:
  explicit TUnicursalPathGenerator(TCoedgeParam param);

  /// Turns an open curve to start at its one end that lies on the outer contour or at a point of FCutedPt; with both or
  /// neither there, at the end nearer to `point`.
  void ResetCurveStartPos(TZorCurve& curve, TPoint2D point) const;

 protected:
  /// The ruler order is too slow for more common segments.
  static constexpr int kMaxRulerSegments = 500;

  /// How an iso part is cut.
  struct TIsoCut {
    /// Null when its curves do not join; they are then cut one by one.
    TCurvePtr Curve;
    /// Closed, through the points where common segments may end on it: its corners, or the ends that its over-cuts
    /// have left them.
    TVPolyline2D Junctions;
  };

  void BuildResult() override;
  bool OverCutsFreePieces() const override { return false; }

  // The route

  TCoedgeStatus BuildResultNew();
  /// Each answers a route that is complete and valid, or nothing.
  std::optional<TCurveList> SortByLadder() const;
  std::optional<TCurveList> SortByRuler(const TRulerGraph& graph) const;
  /// The route, cut after the iso parts, enters nothing that is cut free by then.
  bool CheckValid(const TCurveList& route) const;

  /// Gives a line, an arc or a polyline its gaps, if it has room, and calls Hook: the one at its end as a lead-out, the
  /// one at its start as a joint. Where it ends on an over-cut it also loses `light`. Answers a new curve of the
  /// stretch that is really cut.
  TCurvePtr SetGapDisByCutLight(double gap, const TCurvePtr& run, double light);

  // The iso parts

  /// With FIsoOverCut, the cut runs into the common segments, and the iso part's first curve is cut from `start`.
  TIsoCut MakeIsoCut(const TCurveLoop& isoPart, TPoint2D start, TPoint2D& lastPt);
  /// Nothing, with the common segments as they were, when the lengthened curves do not join.
  std::optional<TIsoCut> AddIsoByOverCut(const TCurvePtr& curve, TPoint2D start);
  /// `isoCurves` continue each other. The polyline of the answer is still open.
  TIsoCut SetOverCutForIsoCurves(const TCurveList& isoCurves);
  void ChooseStartPtForIso(const TCurvePtr& cut);
  /// Adds the pieces between its over-cuts to the block, if there are several.
  bool DivideIsoCurve(const TCurvePtr& cut);
  /// Adds inner shapes and iso cuts to the block, in cutting order if InnerSorts.InnerSort is set.
  void SortInnersAndAdd(const TZorShapeList& shapes);

  /// The contour round the group.
  TCurvePtr FConnectOuter;
  /// The curves that MakeIsoCut has made.
  std::unordered_set<TCurvePtr> FIsoCurves;
  /// From such a curve with over-cuts to the plain one.
  TCurveCurveDic FIsoWithOverCutDic;
  /// For each iso part, the closed polyline through its corners.
  TVPolyline2DList FPts;

 private:
  std::vector<TIsoCut> AddInnersAndIsoCuts();
  TZorShapeList InnerShapes() const;
  TRulerGraph MakeGraph(const std::vector<TIsoCut>& isoCuts) const;
  void AddRoute(const TCurveList& route, bool reorient, TIndexedCurves cutSoFar);
  /// Gives a run its gaps and joints, and answers where the beam goes on.
  TPoint2D SetGapsAndJoints(const TCurvePtr& run);
  bool EndsOnOverCut(const TZorCurve& run) const;

  TCurveList CommonSegsNear(TPoint2D point);
  /// In the order of InnerSorts, from the origin.
  TZorShapeList SortInners(const TZorShapeList& shapes, bool inCommon) const;
  void AddInners(const TZorShapeList& shapes);

  void BuildArray();
  void AddArrayInners();
  void AddArrayRuns(const TCurveList& runs);
  void StartLastContour(const TCurvePtr& contour, const TCurveList& runs);

  /// FCommonSegs by place, once that is needed.
  TIndexedCurves FCommonSegIndex;
};

}  // namespace dravik::commonline
