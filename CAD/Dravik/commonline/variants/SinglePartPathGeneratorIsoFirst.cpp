// The walk of one outline that cuts each iso part whole when it comes to it.
#include <algorithm>

#include "CAD/Dravik/commonline/variants/SinglePartPathGenerator.h"
#include "host/kernel/ZorConnear.h"

namespace dravik::commonline {
namespace {

constexpr double kParamTol = 0.0001;
/// No piece ends here.
constexpr TPoint2D kNowhere{-99999, -99999};

}  // namespace

/// Lays out the paths of one outline: its pieces joined, and divided again into the iso cuts and the stretches between
/// them. A closed outline is begun at its chosen start, and what lies before that comes last.
class TSinglePartPathGenerator::TIsoFirstWalk {
 public:
  TIsoFirstWalk(TSinglePartPathGenerator& generator, TCurvePtr curve)
      : FGenerator(generator), FCurve(std::move(curve)), FEndPts(generator.CommonEdgeEnds(FCurve)) {}

  TCurveList LayOut() {
    TCurveList pieces = ListOf(FGenerator.FIslListDic, FCurve);
    std::ranges::copy(ListOf(FGenerator.FCoedgeListDic, FCurve), std::back_inserter(pieces));
    const std::vector<TJoinedCurve> joined = TZorConnear::Join(pieces, kJoinTol);
    for (const TCurvePtr& piece : LoneCurves(pieces, joined)) {
      if (FGenerator.IsCutFirstNow(piece)) {
        AddIsoCut(piece);
      } else if (!IsSliver(piece)) {
        FPaths.push_back(piece);
      }
    }
    for (const TJoinedCurve& path : joined) AddJoined(path);
    FPaths.insert(FPaths.end(), FDeferred.begin(), FDeferred.end());
    return FPaths;
  }

  /// The ends of the common edges and of the other sides of the iso parts.
  const std::vector<TPoint2D>& EndPts() const { return FEndPts; }

 private:
  void AddJoined(const TJoinedCurve& joined) {
    TZorCurve& path = *joined.Curve;
    const TPoint2D head = FGenerator.LastPathEnd();
    FStartPt.reset();
    if (path.GetIsClosed()) {
      if (path.IsClockwise() != FCurve->IsClockwise()) path.ReverseDir();
      FStartPt = FGenerator.GetStartPoint(path, FCurve, head);
    } else if (FGenerator.ResultCount() > 0 && EndIsNearer(path, head)) {
      path.ReverseDir();
    }

    const std::vector<TIsoSide> sides = FGenerator.IsoSidesOn(path, joined.Sources);
    if (!sides.empty()) return DivideAtIsoSides(path, sides);
    if (FStartPt) path.SetPathStart(*FStartPt);
    FPaths.push_back(joined.Curve);
  }

  void DivideAtIsoSides(const TZorCurve& path, const std::vector<TIsoSide>& sides) {
    const int firstLightLine = FGenerator.FOverCurLightEndPosList.Count();
    const auto pastOverCut = [&](double param) { return FGenerator.NextNotIsoPtParam(firstLightLine, path, param); };
    const bool startsWithIso = fEqual(sides.front().From, 0, kParamTol);
    const bool wraps = path.GetIsClosed() && !startsWithIso;

    double from = wraps ? sides.back().To - path.EndParam() : 0;
    for (const TIsoSide& side : sides) {
      if (startsWithIso && &side == &sides.front()) {
        AddLeadingIsoCut(side.Piece);
      } else {
        AddStretch(path, from, pastOverCut(side.From));
        AddIsoCut(side.Piece, FPaths.empty() ? nullptr : FPaths.front());
      }
      from = pastOverCut(side.To);
    }
    if (wraps) {
      if (FGenerator.FIsoOverCut) ClipFirstDeferred(path.PointAtParam(from));
    } else if (fSmall(sides.back().To, path.EndParam())) {
      AddStretch(path, from, pastOverCut(path.EndParam()));
    }
  }

  /// A negative `from` lies before the seam.
  void AddStretch(const TZorCurve& path, double from, double to) {
    const TCurvePtr stretch =
        fSmall(from, 0) ? SubCurvePassedOrigin(path, from + path.EndParam(), to) : path.Sub(std::max(from, 0.0), to);
    FLastPt = path.PointAtParam(to);
    if (!stretch) return;
    if (FStartPt && stretch->IsOn(*FStartPt)) {
      const TPoint2D start = *std::exchange(FStartPt, std::nullopt);
      const auto [before, after] = stretch->SplitAt(start);
      if (before && after && !start.Equals(stretch->GetStartPoint())) {
        DeferPathsSoFar(after->GetEndPoint());
        FDeferred.push_back(WithJoints(before, path));
        return AddDirected(WithJoints(after, path));
      }
    }
    AddDirected(WithJoints(stretch, path));
  }

  static TCurvePtr WithJoints(TCurvePtr stretch, const TZorCurve& path) {
    stretch->CopyMicroConnects(path, true);
    return stretch;
  }

  void AddDirected(const TCurvePtr& stretch) {
    FGenerator.FNoReverseCurve.insert(stretch);
    FPaths.push_back(stretch);
  }

  /// An iso cut among them that the new first path runs into is begun there, and the other way round.
  void DeferPathsSoFar(TPoint2D firstPathEnd) {
    for (const TCurvePtr& path : FPaths) {
      const bool isIsoCut = FGenerator.FIsoPartDic.contains(path);
      if (isIsoCut && path->IsOn(firstPathEnd) && !path->GetPathStart().Equals(firstPathEnd)) {
        path->SetPathStart(firstPathEnd);
        path->ReverseDir();
      }
    }
    FDeferred.insert(FDeferred.end(), FPaths.begin(), FPaths.end());
    FPaths.clear();
  }

  /// The stretch across the seam was taken before the last iso cut made its over-cut into it.
  void ClipFirstDeferred(TPoint2D newStart) {
    if (FDeferred.empty() || !FDeferred.front()->IsOn(newStart)) return;
    const TCurvePtr clipped = ClipCurveWithOverCut(*FDeferred.front(), newStart);
    if (clipped) {
      FDeferred.front() = WithJoints(clipped, *FDeferred.front());
    } else {
      FDeferred.erase(FDeferred.begin());
    }
  }

  void AddLeadingIsoCut(const TCurvePtr& piece) {
    if (FGenerator.FIsoOverCut) {
      if (piece->IsClockwise() != FCurve->IsClockwise()) piece->ReverseDir();
      FLastPt = piece->GetStartPoint();
    }
    AddIsoCut(piece);
  }

  /// Nothing for a piece that an earlier iso cut has taken. `first` is the path with which the outline begins.
  void AddIsoCut(const TCurvePtr& piece, const TCurvePtr& first = nullptr) {
    if (!Holds(ListOf(FGenerator.FIslListDic, FCurve), piece)) return;
    const TCurvePtr cut = FGenerator.IsKeptForIsoCut(piece) ? MakeIsoCut(piece, first) : piece;
    if (cut == piece) {
      // Its sides do not join, so every part must cut its own.
      FGenerator.FNoOneCutIsoList[FGenerator.IsoPartOf(piece).value()] = true;
    } else {
      FGenerator.FIsoPartDic[cut] = piece;
    }
    FPaths.push_back(cut);
  }

  TCurvePtr MakeIsoCut(const TCurvePtr& piece, const TCurvePtr& first) {
    if (FGenerator.FIsoOverCut) {
      const TCurvePtr lastCo = FGenerator.CalcLastCoEdgeCurve(FLastPt, FCurve);
      if (TCurvePtr cut = FGenerator.AddIsoByOverCut(piece, FCurve, first, FLastPt, lastCo)) return cut;
    }
    return FGenerator.AddIso(piece, FEndPts, FLastPt);
  }

  TSinglePartPathGenerator& FGenerator;
  const TCurvePtr FCurve;
  std::vector<TPoint2D> FEndPts;
  TCurveList FPaths;
  TCurveList FDeferred;
  TPoint2D FLastPt = kNowhere;
  /// Of a closed path, until a stretch has passed it.
  std::optional<TPoint2D> FStartPt;
};

void TSinglePartPathGenerator::AddOneCurveIsoFirst(const TCurvePtr& curve) {
  FIsoPartDic.clear();
  FIsoOverCutPtDic.clear();
  FIsoOverLightPtDic.clear();
  if (!IsSplit(curve)) return AddToResult(curve);
  BeginWalk(curve);

  TIsoFirstWalk walk(*this, curve);
  const TCurveList paths = walk.LayOut();
  for (const TCurvePtr& path : paths) {
    CalcClockwiseWhenNotClosed(*path, *curve);
    if (!FIsoPartDic.contains(path)) OrientBetweenIsoCuts(path, curve);
    SetPierce(*path, curve);
    AddIsoCuted(path, FIsoPartDic);
  }

  const int firstOfOutline = ResultCount();
  for (const TCurvePtr& path : DivideCurve(paths, false, &FIsoPartDic)) {
    if (FIsoPartDic.contains(path)) {
      AddIsoCutToResult(path);
    } else {
      AddPathToResult(path, firstOfOutline);
    }
  }
  EndWalk(walk.EndPts());
  FNoReverseCurve.clear();
}

void TSinglePartPathGenerator::OrientBetweenIsoCuts(const TCurvePtr& path, const TCurvePtr& curve) {
  if (FEdgeFirst && CheckAPathIsOnEdge(*path)) {
    ChooseACurveSPtAndDir(path);
  } else if (path->GetIsClosed()) {
    ChoseCurveStartPoint(path, curve);
  } else if (!FNoReverseCurve.contains(path)) {
    ResetCurveStartPoint(path);
  }
}

void TSinglePartPathGenerator::AddIsoCutToResult(const TCurvePtr& cut) {
  // The gap of the path before it may have left its start uncut after all.
  cut->SetFastPierce(cut->GetFastPierce() && HaveCuted(cut->GetPathStart()));
  FCutedIso.Add(CloneOf(cut));
  if (!cut->GetFastPierce()) {
    JudgeAndModifyStart(*cut);
    SetCurveLeadIn(*cut);
  }
  if (!FIsoOverCut || !FParam.Cuts.FCloseLight) return AddToResult(cut);
  for (const TCurvePtr& piece : DivideCurve({cut}, false, nullptr)) AddToResult(piece);
}

}  // namespace dravik::commonline
