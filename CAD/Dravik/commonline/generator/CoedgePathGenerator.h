#pragma once

#include <cstdint>

#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "CAD/Dravik/commonline/generator/CutTechnology.h"
#include "CAD/Dravik/commonline/generator/OverCutGroup.h"

namespace dravik::commonline {

/// The outcome of a run.
enum class TCoedgeStatus : std::uint8_t {
  CpNested = 0,  ///< Also that of a generator that has not run.
  CpOk = 1,
  CpMethodLadder = 2,
  CpMethodRuler = 3,
  CpFailed = 4,
  CpNoShape = 5,
  CpMissingPath = 6,
  CpDupliCate = 7,
  CpFastPierceWrong = 8,
};

/// How the start of a closed cut is chosen.
enum class TStartMode {
  /// Anywhere on the outline, but away from the ends of given cuts.
  AwayFromCuts = -2,
  /// Nearest to the minimum corner of the curve's box.
  NearMinCorner = -1,
  /// On the outline's free pieces. Every code above -1 means this.
  OnFreePieces = 1,
};

/// Turns a group of parts that share edges into one block of cuts, in which each shared edge is cut once.
///
/// Construct a variant, add the parts in cutting order and their common edges, call GeneratePath once, and read Status.
///
/// It is built in layers, whose protected members the variants share: TCoedgeGroup splits the outlines, TIsoPartGroup
/// deals with the scrap between parts, TOverCutGroup places over-cuts, and this class walks the parts and fills the
/// block. What needs no state is in free functions: CurveLocation.h, CurvePieces.h, CutTechnology.h, FastPierce.h,
/// InnerSort.h, OverCutGeometry.h and StartPointSearch.h. Curves are shared handles, so none needs to be released.
class TCoedgePathGenerator : public TOverCutGroup {
 public:
  /// The index of the flag bit that marks a block as a common-line path.
  static constexpr int kCommonLineBit = 10;
  static constexpr std::uint8_t kRouteAccepted = 1;

  explicit TCoedgePathGenerator(TCoedgeParam param) : TOverCutGroup(std::move(param)) {}

  /// A new block of the cuts in their order, also when Status then tells of a failure.
  virtual TBlockPtr GeneratePath();
  /// The verdict of a route checker on the block; a plain generator accepts it.
  virtual std::uint8_t CheckCutRoute() { return kRouteAccepted; }
  TCoedgeStatus Status() const { return FStatus; }
  /// A part beside the group, which the leads must keep clear of as they must of the group's own. It is only read.
  void AddNeighbourShape(const TShapePtr& part) { FNeighbourShapes.push_back(part); }

 protected:
  struct TPathLengths {
    /// Of the parts' tool paths, less FCommonLength.
    double Source = 0;
    /// Of the tool paths in the result block.
    double Result = 0;
  };

  // What the variants supply

  /// Adds to the block the cuts for one outline that is split. `curve` is a working copy of its tool path, under which
  /// its lists stand in FCoedgeListDic and FIslListDic. What is added gets the outline's kind afterwards.
  virtual void AddOneCurve(const TCurvePtr& curve) = 0;
  /// The same with Cuts.FIsoFirst; FCurrCurveIsoPartDict is ready for the outline.
  virtual void AddOneCurveIsoFirst(const TCurvePtr& curve) = 0;
  /// Called before each part is added, when FCurShapeIdx and FNextPiece are set.
  virtual void setClockWise() {}
  /// Fills and names the block: AddOneShape for each part, then the shapes that are not cut.
  virtual void BuildResult();
  /// The step of GeneratePath between preparing the group and tidying the block. A generator that leaves the planning
  /// to the host's cut-path engine calls BuildResultEx here.
  virtual void BuildPath() { BuildResult(); }
  /// Whether the fast-pierce marks of an array with gaps are checked once more at the end, as the single-part walks
  /// need.
  virtual bool RechecksArrayFastPierce() const { return false; }
  /// The last step: moves the start of a closed cut whose lead would enter a part, and cuts back a lead that still
  /// does, marking it invalid.
  virtual void SettleLeads();

  // The result block

  /// Has the host's cut-path engine fill and name the block. Status is CpFailed when there is none, or it fails.
  void BuildResultEx();
  /// Adds one source shape: a part's members after the inner sort, or a copy of a cut-up line.
  void AddOneShape(const TShapePtr& shape);
  void AddToResult(const TShapePtr& shape);
  int ResultCount() const;
  /// The shapes from that index on; both cost only as much as they answer. Take also removes them.
  TZorShapeList ResultShapesFrom(int index) const;
  TZorShapeList TakeResultShapesFrom(int index);
  /// The path end of the last shape; the origin while there is none.
  TPoint2D LastPathEnd() const;
  /// Where the head stands: the path end of the last shape that is cut, or AlgParams.StartPt.
  TPoint2D CurrentPosition() const;
  /// Every fast-pierced curve of the block starts on an earlier one.
  bool CheckFastPierce() const;
  TPathLengths CalPathLength() const;

  // Starts, leads and gaps

  /// Chooses the start of `curve`, a cut along `outline`, from LastPathEnd, sets it and answers it. The curve keeps its
  /// fill flag only if the outline has it too. `cuted` counts only with AwayFromCuts.
  TPoint2D ChoseCurveStartPoint(const TCurvePtr& curve, const TCurvePtr& outline,
                                TStartMode mode = TStartMode::OnFreePieces, const TCurveList* cuted = nullptr);
  /// The best start near `ref` for `curve`: on the free pieces of `outline`, or on all of it when it is not split, is a
  /// hole or `cuted` is given. An outline with only one of its two lists answers its start point.
  TPoint2D GetStartPoint(const TZorCurve& curve, const TCurvePtr& outline, TPoint2D ref,
                         const TCurveList* cuted = nullptr) const;
  /// FCutedPt has the point or one next to it on the grid.
  bool HaveCuted(TPoint2D point) const { return FCutedPt.ContainsNear(point); }
  /// Makes the curve fast-pierced, without a lead-in, if it starts at a point of FTempCuted, on a shape of the block
  /// from `fromIndex` on, or on a curve of FCutedIso.
  void CheckAndSetFastPierce(TZorCurve& curve, int fromIndex) const;
  /// The lead-in of FParam; with `zeroAngle`, straight and in line with the cut.
  void SetCurveLeadIn(TZorCurve& curve, bool zeroAngle = false) const;
  /// The gap of FParam. An open curve fails an assertion; see SetUnClosedCutGap.
  void SetClosedCutGap(TZorCurve& curve) const;

  TCoedgeStatus FStatus = TCoedgeStatus::CpNested;
  /// Made by GeneratePath.
  TBlockPtr FResultBlock;
  /// Copies of the members on the channel that is not cut, for the end of the block.
  TZorShapeList FUnCuttedCurves;
  /// Where the sheet is cut through so far. The variants add the points of their own cuts.
  TCutPoints FCutedPt;
  /// FCutedPt as it was before the outline that is being added. Only to be read.
  TCutPoints FTempCuted;
  /// Written by the variants: copies of the iso cuts so far.
  TIndexedCurves FCutedIso;
  /// For the variants' own use: the gaps so far, and the curves that must keep their direction.
  TIndexedLines FCutGapList;
  std::unordered_set<TCurvePtr> FNoReverseCurve;

 private:
  TZorShapeList FNeighbourShapes;

  void AddMember(const TShapePtr& member);
  void AddCommonCurve(const TCurvePtr& outline);
  bool AddWithIsoPart(const TCurvePtr& curve);
  void AddOrdinaryCurve(const TCurvePtr& curve);
  bool ShouldReverseInnerCurve(const TZorCurve& curve) const;
  TCurvePtr CopyWithStart(const TZorCurve& curve);
  TCurveList NeighbourPiecesAt(TPoint2D point, const TCurvePtr& outline) const;

  void CheckZeroSegAndAddToBlock(const TShapePtr& shape);
  void CheckAndConnectResultBlock();
  void SettleFastPierce();
};

}  // namespace dravik::commonline
