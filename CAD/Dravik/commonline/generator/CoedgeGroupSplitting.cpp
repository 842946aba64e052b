// Cutting the outlines into free pieces, at the common edges and at crossings.
#include <algorithm>

#include "CAD/Dravik/commonline/generator/CoedgeGroup.h"
#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "CAD/Dravik/commonline/generator/CutTechnology.h"
#include "CAD/Dravik/commonline/generator/IslCurve.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/SegIntervalList.h"
#include "host/kernel/ZorPolyCurve.h"

namespace dravik::commonline {
namespace {

constexpr double kMinEdgeLength = 0.001;
constexpr double kMinPieceLength = 0.0001;

/// The edge is measured off from its middle, because its ends cannot tell which way round a closed curve it runs.
void AddCoveredRange(TSegIntervalList& covered, TZorCurve& work, const TCoedgeGroup::TComLine& edge) {
  if (edge.FLen < kMinEdgeLength) return;
  // Closedness has to be settled before the measuring, since the tests below depend on it.
  if (auto* poly = dynamic_cast<TZorPolyCurve*>(&work); poly && !poly->GetIsClosed()) poly->CheckClosed();

  double middle = work.ParamAtPoint(edge.FMidPt);
  double from = work.ParamAtLength(-edge.FLen / 2, middle);
  double to = work.ParamAtLength(edge.FLen / 2, middle);
  // On an open curve, a middle at parameter 0 leaves nothing before it to measure back over, so
  // the range is taken from the two ends. They are put in order because the edge may run against
  // the outline.
  if (!work.GetIsClosed() && fEqual(middle, 0)) {
    std::tie(from, to) = std::minmax({work.ParamAtPoint(edge.FStartPt), work.ParamAtPoint(edge.FEndPt)});
    middle = (from + to) / 2;
  }
  // On a closed curve the range may run over the start and is then entered as two. If parameters 0
  // to 4 go round a square of side 100, an edge of length 40 with its middle at 0.1 gives from 3.9
  // and to 0.3, which covers 0 to 0.3 and 3.9 to 4.
  if (from < middle && middle < to) {
    covered.AddSeg(from, to);
  } else {
    covered.AddSeg(0, to);
    covered.AddSeg(from, work.EndParam());
  }
}

}  // namespace

void TCoedgeGroup::SplitCurves() {
  for (const auto& [outline, edges] : FCurveLineRecs) {
    const TCurvePtr work = outline->CopyOfToolPath();
    TSegIntervalList covered;
    for (const TComLine& edge : edges) AddCoveredRange(covered, *work, edge);
    // With an end parameter of 4 and an edge on 1 to 2, the free ranges are 0 to 1 and 2 to 4. On
    // a closed polyline the second ends where the first starts, so they become one piece that runs
    // over the start point.
    for (const TSegInterval& range : covered.GetComplement(0, work->EndParam())) {
      SplitCurveOneCurve(outline, *work, work->Sub(range.Start, range.End), true);
    }
    AfterSplitCurve(outline);
  }
}

/// Files one piece of `work` under its outline. With `joinFirst`, a piece that runs on into the first takes that over.
void TCoedgeGroup::SplitCurveOneCurve(const TCurvePtr& outline, const TZorCurve& work, TCurvePtr piece,
                                      bool joinFirst) {
  // Callers may pass an empty or tiny range; it is dropped here.
  if (!piece || piece->IsTrivial(kMinPieceLength)) return;
  piece = RemoveMicroSeg(piece);
  if (!piece) return;
  piece->AssignStyle(work);
  piece->SetKind(outline->GetKind());
  piece->CopyMicroConnects(work, true);
  ResetLead(*piece);

  // Has to come before the next statement, which creates the entry: afterwards the test could
  // never be true, and RemoveFreePiece would not find the list.
  if (!FIslListDic.contains(outline)) FPieceHolders[GetIsoCurveIndex(outline)].push_back(outline);
  TCurveList& pieces = FIslListDic[outline];
  const auto poly = As<TZorPolyCurve>(piece);
  // `poly` and `piece` are the same object, so the push below files the joined curve, now at the
  // end of the list.
  if (joinFirst && poly && !pieces.empty() && piece->GetEndPoint().Equals(pieces.front()->GetStartPoint())) {
    poly->ConnectWith(*pieces.front());
    poly->CopyMicroConnects(*pieces.front(), false);
    pieces.erase(pieces.begin());
  }
  pieces.push_back(piece);
}

// An entry left without pieces is removed, so that the outline does not count as split on account
// of pieces too short to cut.
void TCoedgeGroup::AfterSplitCurve(const TCurvePtr& outline) {
  TCurveList* pieces = FIslListDic.TryGetValue(outline);
  if (!pieces) return;
  PublishPieces(*pieces, 0);
  if (pieces->empty()) FIslListDic.erase(outline);
}

/// Drops the new pieces that are too short to cut, and enters the others in FIsoSegs.
void TCoedgeGroup::PublishPieces(TCurveList& pieces, int firstNew) {
  // Runs backwards so that an erase does not shift the pieces still to be looked at. Those before
  // `firstNew` were published earlier and would otherwise enter FIsoSegs twice.
  for (int i = CountOf(pieces) - 1; i >= firstNew; --i) {
    if (pieces[i]->IsTrivial(CADConfig().ManualNest.GetMinCutAccuracy())) {
      pieces.erase(pieces.begin() + i);
    } else {
      FIsoSegs.push_back(pieces[i]);
    }
  }
}

TIslCurveList TCoedgeGroup::GetIslCurvesWithShape() const {
  TIslCurveList islCurves;
  // GetIsoCurveIndex answers 0 for an unknown curve, so the indexing below needs at least one
  // part.
  if (FSrcShapes.empty()) return islCurves;
  for (const auto& [outline, pieces] : FIslListDic) {
    if (!outline->GetIsFill()) continue;
    for (const TCurvePtr& piece : pieces) {
      islCurves.push_back({piece, outline, FSrcShapes[GetIsoCurveIndex(outline)], true, {}});
    }
  }
  for (const TShapePtr& part : FSrcShapes) {
    for (const TCurvePtr& curve : OfClass<TZorCurve>(MembersOf(part))) {
      // Pieces of an outline that is not cut would be cut with the neighbours' over-cuts and iso parts.
      const bool isCut = !curve->IsDeleted() && curve->GetChannelPort() != kUncutPort;
      // Split outlines are left out because their free pieces were entered above; one covered
      // wholly by common edges has none and takes no part.
      if (!isCut || curve->GetKind() != kOutlineKind || IsSplit(curve)) continue;
      islCurves.push_back({curve->GetCompensationPathIfExist(), curve, part, false, {}});
    }
  }
  return islCurves;
}

void TCoedgeGroup::MergeCommonGroupCalcIsoPart() {
  TIslCurveList islCurves = GetIslCurvesWithShape();
  TIslCurveCrossCalculator calculator;
  calculator.Calc(islCurves);

  for (const TIslCurveCrossPt& crossing : calculator.CrossPts()) {
    const TShapePtr& partA = islCurves[crossing.CurveA].FOriShape;
    const TShapePtr& partB = islCurves[crossing.CurveB].FOriShape;
    // Crossings within one part make no pair, yet they still split the curves below. Parts that
    // cross at several points are listed once for each crossing.
    if (partA != partB) FIslCrossList.emplace_back(partA, partB);
  }
  for (const auto& [key, crossed] : calculator.CrossCurvesDict()) {
    for (const int index : crossed) {
      FIslCrossCurves[key].push_back(islCurves[index].FOutCurve);
      FIslCrossCurvePt[islCurves[index].FOutCurve].push_back(key);
    }
  }

  std::unordered_set<TCurvePtr> replaced;
  for (TIslCurve& islCurve : islCurves) {
    if (islCurve.FCrossParams.empty()) continue;
    SplitIslCurve(islCurve);
    replaced.insert(islCurve.FCurve);
  }
  // The crossed pieces leave in one pass, after their parts have been published. Whole outlines in
  // the set were never in FIsoSegs, so they have no effect here.
  std::erase_if(FIsoSegs, [&](const TCurvePtr& piece) { return replaced.contains(piece); });
}

void TCoedgeGroup::SplitIslCurve(TIslCurve& islCurve) {
  const TCurvePtr& outline = islCurve.FOutCurve;
  // The cuts below run from one parameter to the next, so they must ascend.
  std::ranges::sort(islCurve.FCrossParams);
  if (islCurve.FIsCommon) {
    SplitIslCurveOneCurve(islCurve.FCurve, outline, islCurve.FCrossParams);
  } else {
    // The parameters were found on the compensation path, if there is one, but are applied to this
    // copy, so both must be parametrised alike.
    const TCurvePtr work = outline->CopyOfToolPath();
    double from = 0;
    for (const double to : islCurve.FCrossParams) {
      SplitCurveOneCurve(outline, *work, work->Sub(from, to), islCurve.FCrossParams.front() > 0);
      from = to;
    }
    SplitCurveOneCurve(outline, *work, work->Sub(from, work->EndParam()), false);
    AfterSplitCurve(outline);
  }
  if (FIslListDic.contains(outline)) FCurveShapeDic[outline] = islCurve.FOriShape;
}

void TCoedgeGroup::SplitIslCurveOneCurve(const TCurvePtr& piece, const TCurvePtr& outline,
                                         const std::vector<double>& params) {
  TCurveList& pieces = FIslListDic.at(outline);
  // The piece goes out before its parts come in, so that the stretch is not listed twice. If it is
  // no longer listed, nothing is cut.
  if (std::erase(pieces, piece) == 0) return;
  const int firstNew = CountOf(pieces);
  double from = 0;
  for (const double to : params) {
    // Joining must stay off: it would erase the front piece and shift the positions that
    // `firstNew` relies on. Parameters 1 and 2.5 on a piece that ends at 4 give 0 to 1, 1 to 2.5
    // and 2.5 to 4.
    SplitCurveOneCurve(outline, *piece, piece->Sub(from, to), false);
    from = to;
  }
  SplitCurveOneCurve(outline, *piece, piece->Sub(from, piece->EndParam()), false);
  PublishPieces(pieces, firstNew);
}

}  // namespace dravik::commonline
