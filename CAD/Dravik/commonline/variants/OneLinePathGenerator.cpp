#include "CAD/Dravik/commonline/variants/OneLinePathGenerator.h"

#include "CAD/Dravik/commonline/generator/InnerSort.h"
#include "host/kernel/ZorConnear.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Log.h"

namespace dravik::commonline {
namespace {

/// Two curves of the chain meet when their ends lie this close (mm).
constexpr double kJointTol = 0.001;

/// The chains that the pieces make, and then a copy of each piece that meets no other.
TCurveList JoinAll(const TCurveList& pieces) {
  const std::vector<TJoinedCurve> joined = TZorConnear::Join(pieces, kJoinTol);
  TCurveList curves;
  for (const TJoinedCurve& chain : joined) curves.push_back(chain.Curve);
  for (const TCurvePtr& lone : LoneCurves(pieces, joined)) curves.push_back(CloneOf(lone));
  return curves;
}

/// Makes the cut of `curve` end at `point`, if it can. That moves the start of a closed curve and may reverse an open
/// one, which only a curve may do whose start is still free.
bool EndCutAt(TZorCurve& curve, TPoint2D point, bool isStartFree) {
  if (curve.GetPathEnd().Equals(point, kJointTol)) return true;
  if (!isStartFree) return false;
  if (curve.GetIsClosed()) return curve.IsOn(point, kJointTol) && curve.SetPathStart(point);
  if (!curve.GetStartPoint().Equals(point, kJointTol)) return false;
  curve.ReverseDir();
  return true;
}

/// Makes `next` go on where `curve` ends, from whichever of its ends it can.
bool Link(TZorCurve& curve, TZorCurve& next, bool isStartFree) {
  if (EndCutAt(curve, next.GetPathStart(), isStartFree)) return true;
  if (!EndCutAt(curve, next.GetPathEnd(), isStartFree)) return false;
  next.ReverseDir();
  return true;
}

bool LinkChain(const TCurveList& chain) {
  TZorCurve& first = *chain[0];
  const TZorCurve& second = *chain[1];
  // A loop that can lead to either end of the second curve waits until the third has settled which one it must be.
  const bool firstWaits = chain.size() > 2 && first.GetIsClosed() && first.IsOn(second.GetStartPoint(), kJointTol) &&
                          first.IsOn(second.GetEndPoint(), kJointTol);
  const int lead = firstWaits ? 1 : 0;
  for (int i = lead; i + 1 < CountOf(chain); ++i) {
    if (!Link(*chain[i], *chain[i + 1], i == lead)) return false;
  }
  return !firstWaits || EndCutAt(first, second.GetPathStart(), true);
}

/// The heat settings do not apply here.
void SortBeforeChain(TZorShapes& shapes, const TSortParams& settings, TPoint2D chainStart) {
  TDebugOutput::W(settings.RegionDivide ? "True" : "False");
  const TZorShapesSortParam plain;
  TZorShapesSortParam param = InnerSortParam(settings, chainStart);
  param.EndPt = chainStart;
  param.HeatSkipDist = plain.HeatSkipDist;
  param.SetHeatDistributedParam(plain.RowCount, plain.ColCount, plain.DispersionDegree);
  shapes.Sort(param);
}

}  // namespace

void TOneLinePathGenerator::BuildResult() {
  TZorShapes inner(AddExpandedInsert());
  if (!CheckIsValidPath() || FPathResults.empty()) {
    FStatus = TCoedgeStatus::CpFailed;
    return;
  }
  if (FParam.InnerSorts.InnerSort) SortBeforeChain(inner, FParam.InnerSorts, FPathResults.front()->GetStartPoint());
  for (const TShapePtr& shape : inner) AddToResult(shape);
  for (const TCurvePtr& curve : FPathResults) AddToResult(curve);
  for (const TShapePtr& shape : FUnCuttedOriCurves) AddToResult(shape);
}

/// Copies of the members that are cut apart from the chain. Also fills FUnCuttedOriCurves.
TZorShapeList TOneLinePathGenerator::AddExpandedInsert() {
  TZorShapeList shapes;
  for (const TInsertPtr& part : OfClass<TZorInsert>(FSrcShapes)) {
    for (const TShapePtr& member : part->GetShapes().Live()) {
      if (member->GetChannelPort() == kUncutPort) FUnCuttedOriCurves.push_back(CloneOf(member));
      const auto curve = As<TZorCurve>(member);
      const bool isForChain = curve && (FCoedgeListDic.contains(curve) || curve->GetKind() == kOutlineKind);
      if (!isForChain) shapes.push_back(CloneOf(member));
    }
  }
  return shapes;
}

bool TOneLinePathGenerator::CheckIsValidPath() {
  TCurveList chain;
  for (const TShapePtr& part : FSrcShapes) {
    const TCurveList path = CalcPathOf(part, /*onlyNew=*/true);
    if (path.size() != 1) return false;
    chain.push_back(path.front());
  }
  if (chain.size() < 2 || !LinkChain(chain)) return false;
  SetChain(std::move(chain));
  return true;
}

void TOneLinePathGenerator::SetChain(TCurveList chain) {
  FPathResults = std::move(chain);
  for (const TCurvePtr& curve : FPathResults) curve->SetFastPierce(curve != FPathResults.front());
  SetCurveLeadIn(*FPathResults.front());
}

TCurveList TOneLinePathGenerator::CalcPathOf(const TShapePtr& part, bool onlyNew) {
  const auto insert = As<TZorInsert>(part);
  if (!insert) return {};
  TCurveList pieces;
  for (const TCurvePtr& curve : insert->GetShapes().LiveCurves()) {
    if (curve->GetChannelPort() == kUncutPort) continue;
    if (FCoedgeListDic.contains(curve)) {
      std::ranges::copy(CalcPathofCommonCurve(curve, onlyNew), std::back_inserter(pieces));
    } else if (curve->GetKind() == kOutlineKind) {
      pieces.push_back(curve->CopyOfToolPath());
    }
  }
  if (pieces.size() == 1) return pieces;

  TCurveList paths = JoinAll(pieces);
  if (const TCurvePtr outline = insert->GetOutline()) {
    for (const TCurvePtr& path : paths) CalcClockwiseWhenNotClosed(*path, outline->ToolPath());
  }
  return paths;
}

TCurveList TOneLinePathGenerator::CalcPathofCommonCurve(const TCurvePtr& curve, bool onlyNew) {
  TCurveList pieces;
  for (const TCurvePtr& edge : ListOf(FCoedgeListDic, curve)) {
    if (!onlyNew || FAddedCoedgeCurves.insert(edge).second) pieces.push_back(edge);
  }
  std::ranges::copy(ListOf(FIslListDic, curve), std::back_inserter(pieces));
  return JoinAll(pieces);
}

}  // namespace dravik::commonline
