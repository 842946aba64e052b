#pragma once

#include "CAD/Dravik/commonline/generator/IsoPartGroup.h"
#include "CAD/Dravik/commonline/generator/OverCutGeometry.h"

namespace dravik::commonline {

/// The third layer of a path generator (see TCoedgePathGenerator): it places the over-cuts (see OverCutGeometry.h) and
/// keeps the record of them.
///
/// In each operation `curve` is the one that is about to be cut. It never changes: its version with all over-cuts so
/// far is kept in `extended`, the caller's map, under `curve`. Neighbours are shortened in place. `ptCurves` is
/// FPointCurveDic or FIslCrossCurves, and gains the neighbours' new ends.
class TOverCutGroup : public TIsoPartGroup {
 protected:
  explicit TOverCutGroup(TCoedgeParam param);

  /// Called for each over-cut, while Cuts.FOverCutLength holds the length applied; by the variants also for each gap.
  virtual void Hook() {}
  /// Called for each shortening of a neighbour, while Cuts.FLightDis holds the distance applied.
  virtual void Hook2() {}
  /// Whether SetOneEdgeOverCut goes into free pieces as well as into common segments. A one-stroke path does not.
  virtual bool OverCutsFreePieces() const { return true; }
  /// Forgets FOverCutCurveList at the end of a walk. An override may keep it until it is asked with `isFinal`.
  virtual void FreeOverCutCurveList(bool isFinal);
  /// The curves as the machine needs them. With Cuts.FCloseLight they are divided at their over-cuts, except for the
  /// keys of `keepWhole`, and deleted ones are dropped; without it they get logic points. `isFinal` is for overrides.
  virtual TCurveList DivideCurve(const TCurveList& curves, bool isFinal, const TCurveShapeDic* keepWhole);

  /// One over-cut into `next`, which has an end at `point`; at most 0.4 of its length. True when nothing is left of
  /// `next`, which the caller must then drop from its list.
  bool SetOverCut(TPointCurveDic& ptCurves, const TCurvePtr& curve, const TCurvePtr& next, TPoint2D point,
                  TCurveCurveDic& extended);
  /// Over-cuts into each common segment of `outline` that is not in `passOver`, last first. Those that are used up
  /// leave the list; the others join `passOver`, so that the second outline that lists them adds no second over-cut.
  void OverCutCommonSegments(TPointCurveDic& ptCurves, const TCurvePtr& curve, const TCurvePtr& outline, TPoint2D point,
                             TCurveList& passOver, TCurveCurveDic& extended);
  /// Likewise into each free piece of `outline` but `skip` and those that are kept for an iso cut.
  void OverCutFreePieces(TPointCurveDic& ptCurves, const TCurvePtr& curve, const TCurvePtr& outline, TPoint2D point,
                         TCurveCurveDic& extended, const TCurvePtr& skip = nullptr);
  /// Over-cuts at `point`, the start of `curve`, into everything but `skip` of the outlines that meet there; with
  /// `laterOnly`, of the current and later parts only; and none when `nextCurve` starts there. Answers the entry of
  /// `extended`, or a copy of `curve` when there is none, or null when no outlines meet there.
  TCurvePtr SetOneEdgeOverCut(TPointCurveDic& ptCurves, const TCurvePtr& curve, const TCurvePtr& skip,
                              const TCurvePtr& nextCurve, TPoint2D point, TCurveCurveDic& extended, bool laterOnly);
  /// Where `curve`, a common segment of `outline`, ends at a crossing: over-cuts into the free pieces of the crossing
  /// outlines that have no common edge ending there. They are added to `visited`.
  void SetCurveCoedgePtOverCut(TPointCurveDic& ptCurves, TPoint2D point, const TCurvePtr& outline,
                               const TCurvePtr& curve, TCurveList& visited, TCurveCurveDic& extended);
  /// Where `curve`, a free piece of `outline`, ends at a crossing: over-cuts into the free pieces of the crossing
  /// outlines of later parts and into their common segments that are not in `done`. They are added to `visited`.
  void SetCurveIslEdgePtOverCut(TPointCurveDic& ptCurves, TPoint2D point, const TCurvePtr& outline,
                                const TCurvePtr& curve, const TCurveList& done, TCurveList& visited,
                                TCurveCurveDic& extended);

  /// Marks the tip of each over-cut with a stop point that tells the machine to retrace, if the configuration asks for
  /// logic points and Cuts.FCloseLight is off.
  void AddLogicPoint(const TCurveList& curves) const;
  /// Moves the start of a closed curve off the tip of an over-cut or any other spike.
  void JudgeAndModifyStart(TZorCurve& curve) const;

  /// The ends of an over-cut and of its curve may lie this far apart.
  static constexpr double FMinMergeTol = 0.004;
  /// Iso cuts get over-cuts of their own.
  bool FIsoOverCut;

  /// The over-cuts and the neighbours' new ends since they were last cleared. A variant that walks outline by outline
  /// clears both for each.
  TIndexedList<TOverCutCurve> FOverCutCurveList;
  std::vector<TPoint2D> FLightPts;
  /// For every over-cut of the run, the line from its junction to its tip.
  TIndexedLines FOverCurEndPosList;
  /// For every shortening of a neighbour, the line from its old end to its new one.
  TIndexedLines FOverCurLightEndPosList;
  /// The length of the light segments that gaps have taken back: a cut that an over-cut meets and that ends with a gap
  /// stops before its light segment, which is then cut once.
  double FTakenLightDis = 0;
  /// The first chord of each common segment that SetOneEdgeOverCut has shortened by more than 0.1 mm.
  TOwnValueDic<TCurvePtr, TLine2D> FCoEdgeOverCutDic;
  /// Written by the variants: for a lengthened copy, the chord of the curve that it replaces. That length, not its
  /// own, limits an over-cut into it.
  TOwnValueDic<TCurvePtr, TLine2D> FBeforeOverCutCoEdgeDic;
  /// Written by the variants: from an iso cut to the free piece that it was made from.
  TCurveShapeDic FIsoPartDic;
  /// The pieces that DivideCurve has made of keys of FIsoPartDic.
  TCurveList FIsoCloseLightCurves;

 private:
  bool LimitOverCutTo(const TCurvePtr& next);
  bool ShortenNeighbour(TZorCurve& next, TSegInterval range);
  std::vector<TOverCutCurve> OverCutsNear(const TZorCurve& curve) const;
};

}  // namespace dravik::commonline
