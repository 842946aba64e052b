#pragma once

#include "CAD/Dravik/commonline/generator/CoedgePathGenerator.h"

namespace dravik {
struct TJoinedCurve;
}

namespace dravik::commonline {

/// Cuts a group part by part, but leaves each edge that a part shares with the next one to that part. So an outline is
/// cut as a C, and its part hangs on the sheet until its neighbour is cut.
///
/// An outline that leaves no edge worth the name is a C-path: its part comes free, so one chosen piece, on the side of
/// the skeleton if there is one, is cut last. With Cuts.FIsoFirst the walk leaves the outline at each iso part, cuts
/// that whole, and goes on.
class TCTypePathGenerator : public TCoedgePathGenerator {
 public:
  using TCoedgePathGenerator::TCoedgePathGenerator;

 protected:
  void AddOneCurve(const TCurvePtr& curve) override;
  void AddOneCurveIsoFirst(const TCurvePtr& curve) override;

 private:
  /// What is cut for one outline.
  struct TRun {
    /// The working copy of its tool path.
    TCurvePtr Outline;
    /// Its common segments, whichever part cuts them.
    TCurveList Coedges;
    /// Its free pieces as the run found them.
    TCurveList Islands;
    /// In cutting order, in the end.
    TCurveList Pieces;
    /// What a C-path ends with; null when nothing is fit for that.
    TCurvePtr LastCurve;
    bool IsCPath = false;
    /// Where the run cuts through; they count as cut once it is complete.
    std::vector<TPoint2D> Points;
    /// From each iso cut among the pieces to the free piece that it was made from.
    TCurveCurveDic IsoCuts;
  };

  /// Where a piece is to have gaps.
  struct TGapEnds {
    bool AtStart = true;
    bool AtEnd = true;
  };
  struct TGapPlan {
    TGapEnds Ends;
    /// Whether to reverse the piece, where that is settled together with the gaps.
    std::optional<bool> Reverse;
  };
  /// The gaps that a piece has been given (mm), at the ends that it had then.
  struct TGaps {
    double Start = 0;
    double End = 0;

    TGaps Swapped() const { return {End, Start}; }
  };
  struct TGappedCurve {
    /// What is left between the gaps. Null when that is nothing, for a closed curve, and when gaps are off.
    TCurvePtr Curve;
    TGaps Gaps;
  };

  // The pieces and their order
  TRun BeginRun(const TCurvePtr& curve) const;
  int LastCurvePriority(const TCurvePtr& island) const;
  bool AddCoedgeCurve(TRun& run);
  void ConnectLastCurve(TRun& run) const;
  void StartInLastCurve(TZorCurve& loop, const TZorCurve& lastCurve) const;

  // Iso parts
  void AddJoinedCurve(TRun& run, const TJoinedCurve& joined, TPoint2D& position);
  TCurvePtr CutIsoPart(TRun& run, const TCurvePtr& island, TPoint2D& position);
  TPoint2D EndOfRun(const TRun& run) const;
  static void SortIsoPart(TCurveList& cuts, TPoint2D from);

  // The direction of a piece
  void JudgePathOnCoEdge(const TZorCurve& curve, const TCurveList& coedges);
  void JudgePathOnIso(const TZorCurve& curve);
  bool ResetCurveStartPos(TZorCurve& curve);
  bool StartsBetterAtEnd(const TZorCurve& curve) const;
  void ReverseJudgedCurve(TZorCurve& curve);
  TGapPlan PlanGapsAtIsoParts(const TRun& run, const TCurvePtr& piece);
  TGapPlan CheckIsNeedRevAndGapAdd(const TZorCurve& curve, const TCurveList& coedges);

  // Its gaps and its pierce
  TCurvePtr AddPiece(TRun& run, const TCurvePtr& piece, const TGapPlan& plan);
  TGappedCurve SetCutGapByCreateNew(TZorCurve& curve, std::vector<TPoint2D>& points, TGapEnds ends, bool dryRun);
  static void SetMicroConnectAndCutGap(const TCurvePtr& curve, TGaps gaps);
  void CheckPierceAndSetLeadIn(const TRun& run, const TCurvePtr& curve, const TZorCurve& gapped) const;
  bool LeadInAvoidStartPt(const TZorCurve& curve, const TCurveList& coedges, bool reversed, TGaps gaps);
  bool IsAvoidStartPt(const TZorCurve& curve, double length, const TCurveList& coedges, TGaps gaps);

  /// The keys of the junctions that have a gap.
  std::unordered_set<TPoint> FGapDict;
  /// The common segments that were left to a later part, and those that a part has taken.
  std::unordered_set<TCurvePtr> LastCoEdgeCurve;
  std::unordered_set<TCurvePtr> FTakenCoEdges;

  /// Of the piece in hand. Only the iso-first walk looks for iso parts.
  bool FStartIsOnCoEdge = false;
  bool FEndIsOnCoEdge = false;
  bool FStartIsOnIso = false;
  bool FEndIsOnIso = false;
};

}  // namespace dravik::commonline
