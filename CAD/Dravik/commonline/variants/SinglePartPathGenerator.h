#pragma once

#include "CAD/Dravik/commonline/generator/CoedgePathGenerator.h"

namespace dravik::commonline {

/// Cuts a group part by part: all that is left of one outline, its common edges included, before the next part.
///
/// The walk of an outline takes its common edges from the neighbours and gives them their over-cuts, joins the pieces
/// into paths, chooses the start and the direction of each, and ends each with a gap. With Cuts.FIsoFirst it leaves the
/// outline at each iso part, cuts that whole, and goes on.
///
/// That walk is for the derived classes. An object of this very class has the host's cut-path engine plan the group.
class TSinglePartPathGenerator : public TCoedgePathGenerator {
 public:
  explicit TSinglePartPathGenerator(TCoedgeParam param);

 protected:
  /// How well a path ends, by CalcAPtScore.
  struct TCurveScore {
    /// Of its better direction.
    double Score = 0;
    /// That is the other one.
    bool Reverse = false;
    /// There is little to choose between the two.
    bool Balanced = false;
  };
  using TCurveFlagDic = TOwnValueDic<TCurvePtr, bool>;
  using TCurvePointsDic = TOwnValueDic<TCurvePtr, std::vector<TPoint2D>>;

  void BuildPath() override;
  void AddOneCurve(const TCurvePtr& curve) override;
  void AddOneCurveIsoFirst(const TCurvePtr& curve) override;
  bool RechecksArrayFastPierce() const override { return true; }

  // What a derived walk may change

  /// Replaces the pieces in `paths` that meet by the paths joined from them, which go to the end of the list. Those
  /// pieces are appended to `removed`.
  virtual void ComBineCurve(TCurveList& paths, TCurveList& removed, const TCurvePtr& curve);
  /// The start and the direction of a path of `curve` that is not near the edge of the plate.
  virtual void ReSetOrder(const TCurvePtr& piece, const TCurvePtr& curve);
  /// Higher where a cut had better end. Here it rises with the distance from the edge of the plate.
  virtual double CalcAPtScore(TPoint2D point);
  /// Enters in FCutedPt what a finished walk has cut: `points`, the over-cuts' junctions and the light points.
  virtual void AddCuted(const std::vector<TPoint2D>& points);
  /// AddIsoCutedToList, into FCutedPt.
  virtual void AddIsoCuted(const TCurvePtr& piece, const TCurveShapeDic& isoCuts);
  /// Ends the path with the gap of the settings. The walks pass false for `isFinal`, which is for overrides.
  virtual void SetCutGap(const TCurvePtr& path, bool isFinal);

  // Starts and directions

  /// Starts a closed path at its best vertex, and turns the path so that it ends where CalcAPtScore is high.
  void ChooseACurveSPtAndDir(const TCurvePtr& path);
  TCurveScore CalcACurveScore(const TZorCurve& path, double startParam);
  /// Turns an open path without a lead-in so that it starts at the end nearer to the last cut.
  void ResetCurveStartPoint(const TCurvePtr& path);
  /// Reverses the path, and swaps its entries in the two dictionaries of path ends when it has both.
  void ReversePath(const TCurvePtr& path);
  /// False for a path without an entry.
  static bool IsSetFor(const TCurveFlagDic& flags, const TCurvePtr& path);

  /// Adds the points and the junctions of the walk's over-cuts.
  void AddCutedToList(const std::vector<TPoint2D>& points, TCutPoints& list) const;
  /// Adds the ends of the piece, or for an iso cut those of the free piece that it was made from, and the tips and
  /// light points of its over-cuts.
  void AddIsoCutedToList(const TCurvePtr& piece, const TCurveShapeDic& isoCuts, TCutPoints& points) const;

  /// Where the last path ended. While FEnableLast is set, that is a path of the outline being walked.
  TPoint2D FLastPt;
  bool FEnableLast = false;
  /// For an open joined path: its first (its last) piece is the last side of an iso part.
  TCurveFlagDic FPathSPtIsLastEdgeOnIsoDic;
  TCurveFlagDic FPathEPtIsLastEdgeOnIsoDic;
  /// FNearRefPtIslCurve is wanted for every outline, wherever it lies.
  bool FMainAfterForMulti = false;
  /// A copy of the outline's free piece that lies nearest to AlgParams.FRefPt; null when it has none.
  TCurvePtr FNearRefPtIslCurve;
  /// For each iso cut of the outline that has over-cuts: their tips, and the neighbours' new ends.
  TCurvePointsDic FIsoOverCutPtDic;
  TCurvePointsDic FIsoOverLightPtDic;
  /// The last path of the outline may be reversed.
  bool FCanReVerseLast = true;

 private:
  class TIsoFirstWalk;

  struct TStartChoice {
    double Param = 0;
    bool Reverse = false;
    bool KeepDirection = false;
  };

  void BeginWalk(const TCurvePtr& curve);
  void EndWalk(const std::vector<TPoint2D>& cutPoints);
  void RecordPartCoEdgeList(const TCurvePtr& curve);
  std::vector<TPoint2D> CommonEdgeEnds(const TCurvePtr& curve) const;
  void SetPierce(TZorCurve& path, const TCurvePtr& curve);
  void AddPathToResult(const TCurvePtr& path, int firstOfOutline);
  void OrientBetweenIsoCuts(const TCurvePtr& path, const TCurvePtr& curve);
  void AddIsoCutToResult(const TCurvePtr& cut);

  static bool IsSliver(const TCurvePtr& piece) { return piece->Length() <= kSliverLength; }
  static bool CheckACurveIsOnEdge(const TZorCurve& /*curve*/) { return true; }
  bool CheckAPathIsOnEdge(const TZorCurve& path) const;
  TStartChoice BestStartVertex(const TZorCurve& path);
  double StartBesideVertex(const TZorCurve& path, const TStartChoice& vertex) const;

  void SetCurveOverCutLength(const TCurvePtr& curve);
  void SetOneEdge(const TCurvePtr& edge, const TCurvePtr& curve, TPoint2D point, const TCurveList& edges,
                  TCurveCurveDic& replace);
  void PutInPlace(TCurveAttachDic& lists, const TCurvePtr& curve, const TCurveCurveDic& replace);
  TCurvePtr AddIsoByOverCut(const TCurvePtr& iso, const TCurvePtr& curve, const TCurvePtr& first, TPoint2D& lastPt,
                            const TCurvePtr& lastCo);
  TCurvePtr SetOverCutForIsoCurves(const TCurveList& isos, const TCurvePtr& curve, const TCurvePtr& lastCo,
                                   const TCurvePtr& first);
  double NextNotIsoPtParam(int index, const TZorCurve& curve, double param) const;

  /// The inner border of the band along the edge of the plate; empty without Cuts.EdgeFirst or a plate.
  TVPolyline2DList FOffsetedPlatePolylines;
  /// Paths of this outline that reach into the band are turned by their score.
  bool FEdgeFirst = false;
  /// Copies of the outline's common edges, without over-cuts.
  TCurveList FCoEdgeList;
};

}  // namespace dravik::commonline
