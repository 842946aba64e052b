// The build for arrays, which sweeps the common edges in place of finding a route.
#include <algorithm>

#include "CAD/Dravik/commonline/generator/Sweeps.h"
#include "CAD/Dravik/commonline/variants/UnicursalPathGenerator.h"

namespace dravik::commonline {
namespace {

/// Directions whose angles differ by no more than this, about an eighth of a turn, count as the same.
constexpr double kSameDirectionAngle = 0.785;

// Values of Cuts.FSortType.
constexpr int kOneDirection = 0;
constexpr int kAlternating = 1;

constexpr int kStartMidSide = 1;

double AngleOf(const TZorCurve& run) { return ChordOf(run).Angle(); }

void DirectRuns(const TCurveList& runs, int sortType) {
  for (int i = 1; i < CountOf(runs); ++i) {
    const TZorCurve& reference = *runs[sortType == kAlternating ? i - 1 : 0];
    const bool isSameWay = fEqual(AngleOf(*runs[i]), AngleOf(reference), kSameDirectionAngle);
    if (sortType == (isSameWay ? kAlternating : kOneDirection)) runs[i]->ReverseDir();
  }
}

/// Of the middles of the two sides of `box` that lie along `angle`, the one nearer to `point`.
TPoint2D NearerMidSide(const TRect2D& box, double angle, TPoint2D point) {
  const bool isLevel = fEqual(angle, 0, kSameDirectionAngle) || fEqual(angle, kPi, kSameDirectionAngle);
  const TPoint2D preferred = isLevel ? box.YMinCenter() : box.XMaxCenter();
  const TPoint2D other = isLevel ? box.YMaxCenter() : box.XMinCenter();
  return point.DistanceTo(other) < point.DistanceTo(preferred) ? other : preferred;
}

}  // namespace

void TUnicursalPathGenerator::BuildArray() {
  AddArrayInners();

  TCurveList freePieces = FIsoSegs;
  std::erase_if(freePieces, [&](const TCurvePtr& piece) { return IsoPartOf(piece).has_value(); });
  const TCurveList contours = ConnectSegs(freePieces);
  for (const TCurvePtr& contour : contours) ResetLead(*contour);
  for (const TCurvePtr& segment : FCommonSegs) ResetLead(*segment);

  const TCurveList runs = Swept(FCommonSegs, ArraySweepOver(FCommonSegs, FParam.AlgParams.FArrayDirection));
  DirectRuns(runs, FParam.Cuts.FSortType);
  AddArrayRuns(runs);
  AddOutlineSweep(contours);
  for (const TCurvePtr& last : OfClass<TZorCurve>(ResultShapesFrom(ResultCount() - 1))) StartLastContour(last, runs);
  FStatus = TCoedgeStatus::CpOk;
}

void TUnicursalPathGenerator::AddArrayInners() {
  TZorShapeList inners = AddExpandedInsert();
  TZorShapeList isoCuts;
  TPoint2D lastPt;
  for (const TCurveLoop& isoPart : FIsoPart) {
    if (const TCurvePtr cut = MakeIsoCut(isoPart, isoPart.front().first->GetStartPoint(), lastPt).Curve) {
      // The sort goes by this start; the final one is chosen when the cut before it is known.
      ChoseCurveStartPoint(cut, cut);
      SetCurveLeadIn(*cut);
      isoCuts.push_back(cut);
    } else {
      std::ranges::copy(CurvesOf(isoPart), std::back_inserter(isoCuts));
    }
  }
  const bool sortsTogether = FParam.InnerSorts.InnerSort;
  std::ranges::copy(sortsTogether ? isoCuts : SortInners(isoCuts, false), std::back_inserter(inners));
  AddInners(sortsTogether ? SortInners(inners, false) : inners);
}

void TUnicursalPathGenerator::AddArrayRuns(const TCurveList& runs) {
  TIndexedCurves cutSoFar;
  for (const TCurvePtr& inner : OfClass<TZorCurve>(ResultShapesFrom(0))) {
    if (!inner->IsDeleted() && IsCuttingPort(inner->GetChannelPort())) cutSoFar.Add(inner);
  }
  for (const TCurvePtr& run : runs) {
    SetGapsAndJoints(run);
    SetCurveLeadIn(*run, true);
    if (IsOnAny(cutSoFar, run->GetPathStart())) run->SetFastPierce(true);
    AddToResult(run);
    cutSoFar.Add(run);
  }
}

void TUnicursalPathGenerator::StartLastContour(const TCurvePtr& contour, const TCurveList& runs) {
  if (FParam.LeadIns.LeadInPosType == kStartMidSide && !runs.empty()) {
    const TPoint2D lastRunMiddle = ChordOf(*runs.back()).MidPoint();
    contour->SetPathStart(NearerMidSide(contour->GetBoundBox(), AngleOf(*FCommonSegs.back()), lastRunMiddle));
  } else {
    ChoseCurveStartPoint(contour, contour, TStartMode::AwayFromCuts, &runs);
  }
  SetCurveLeadIn(*contour);
}

}  // namespace dravik::commonline
