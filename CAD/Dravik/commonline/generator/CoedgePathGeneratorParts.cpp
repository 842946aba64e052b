// The walk over the parts and their members.
#include "CAD/Dravik/commonline/generator/CoedgePathGenerator.h"
#include "CAD/Dravik/commonline/generator/InnerSort.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::commonline {

// FLastPiece is updated only after AddOneShape, so while a part is handled it still points to the
// part before, and is null for the first. FNextPiece is null for the last part.
void TCoedgePathGenerator::BuildResult() {
  FLastPiece = nullptr;
  for (int partIdx = 0; partIdx < CountOf(FSrcShapes); ++partIdx) {
    FCurShapeIdx = partIdx;
    FNextPiece = partIdx + 1 < CountOf(FSrcShapes) ? FSrcShapes[partIdx + 1] : nullptr;
    setClockWise();
    AddOneShape(FSrcShapes[partIdx]);
    FLastPiece = FSrcShapes[partIdx];
  }
  // AddMember gathers these over the whole walk. They are added after the last part, so no uncut
  // curve comes between two cuts.
  for (const TShapePtr& shape : FUnCuttedCurves) AddToResult(shape);
  FResultBlock->SetName(Cadstrs::SCommonSidedPart);
}

// A cut-up line is cloned straight into the result. A shape that is neither such a line nor an
// insert adds nothing.
void TCoedgePathGenerator::AddOneShape(const TShapePtr& shape) {
  if (shape->GetIsCutupLine()) return AddToResult(CloneOf(shape));
  const auto part = As<TZorInsert>(shape);
  if (!part) return;
  // Sorting comes before the loop because the loop adds the members in the order in which it finds
  // them. It starts from where the previous cut left off.
  if (FParam.InnerSorts.InnerSort && !FParam.AlgParams.FIsArray) {
    SortInnerContours(*part, FParam.InnerSorts, CurrentPosition());
  }
  for (const TShapePtr& member : part->GetShapes().Live()) AddMember(member);
}

// The order of the tests matters. The port is checked first, so that an uncut curve never reaches
// the cutting branches, and a split curve is handled by its pieces before the circle and iso tests
// see it.
void TCoedgePathGenerator::AddMember(const TShapePtr& member) {
  const auto curve = As<TZorCurve>(member);
  if (member->GetChannelPort() == kUncutPort) {
    FUnCuttedCurves.push_back(CloneOf(member));
  } else if (!curve) {
    AddToResult(CloneOf(member));
  } else if (IsSplit(curve)) {
    AddCommonCurve(curve);
  } else if (!IsFirstCommonCircle(curve->GetCompensationPathIfExist()) && !AddWithIsoPart(curve)) {
    // The first circle of a shared pair adds nothing here. AddOrdinaryCurve cuts the pair when it
    // meets the second circle and finds the first in FCoedgeCircleDict.
    AddOrdinaryCurve(curve);
  }
}

void TCoedgePathGenerator::AddCommonCurve(const TCurvePtr& outline) {
  const TCurvePtr work = outline->CopyOfToolPath();
  CopyRelation(outline, work);
  FCutedPt.UpdateCopy(FTempCuted);
  // Taken before anything is added, so that the loop below reaches just the cuts of this outline.
  // If the count goes from 7 to 10, shapes 7, 8 and 9 get its kind.
  const int firstNew = ResultCount();
  if (FParam.Cuts.FIsoFirst) {
    CalcCoedgeCurveCanIsoFirst(outline, work);
    AddOneCurveIsoFirst(work);
  } else {
    AddOneCurve(work);
  }
  for (const TShapePtr& cut : ResultShapesFrom(firstNew)) cut->SetKind(outline->GetKind());
  FCoedgeListDic.erase(work);
}

/// Whether a whole curve is cut as a side of an iso part, now or earlier.
bool TCoedgePathGenerator::AddWithIsoPart(const TCurvePtr& curve) {
  const auto isoIdx = IsoPartOf(curve);
  if (!FParam.Cuts.FIsoFirst || !isoIdx) return false;
  // True without adding anything: the curve was cut together with its iso part, and the caller
  // must not cut it again.
  if (FHaveCuted[*isoIdx]) return true;
  if (!IsIsoPartCanFirst(*isoIdx, curve)) return false;

  std::vector<TPoint2D> cutPoints;
  TPoint2D position = CurrentPosition();
  const TCurvePtr cut = AddIso(curve, cutPoints, position);
  // Getting the curve itself back means that there is no iso cut. Nothing has been recorded yet,
  // so the caller can still treat it as an ordinary curve.
  if (cut == curve) return false;
  cut->SetFastPierce(curve->GetKind() == kOutlineKind && HaveCuted(cut->GetPathStart()));
  if (!cut->GetFastPierce()) {
    JudgeAndModifyStart(*cut);
    SetCurveLeadIn(*cut);
  }
  AddToResult(cut);
  FCutedPt.Add(cutPoints);
  return true;
}

// Direction and fast pierce are set on the source curve before CopyWithStart clones it, so that
// the copy in the result carries them.
void TCoedgePathGenerator::AddOrdinaryCurve(const TCurvePtr& curve) {
  if (ShouldReverseInnerCurve(*curve)) curve->ReverseDir();
  curve->SetFastPierce(curve->GetKind() == kOutlineKind && HaveCuted(curve->GetPathStart()));

  const TCurvePtr toolPath = curve->GetCompensationPathIfExist();
  const TCurvePtr* firstCircle = FCoedgeCircleDict.TryGetValue(toolPath);
  AddToResult(firstCircle ? CommonCircleCut(**firstCircle, *toolPath) : CopyWithStart(*curve));

  // A marked curve leaves no ends in FCutedPt, which collects the points of real cuts.
  if (curve->GetChannelPort() == kMarkPort) return;
  FCutedPt.Add(curve->GetStartPoint());
  FCutedPt.Add(curve->GetEndPoint());
}

bool TCoedgePathGenerator::ShouldReverseInnerCurve(const TZorCurve& curve) const {
  const TSortParams& sorts = FParam.InnerSorts;
  if (!sorts.InnerSort || !sorts.ModifyInnerStart || !sorts.CanReverse) return false;
  // With an empty result there is no last cut to measure from. Otherwise an open inner curve that
  // starts 30 mm from the last cut's end and ends 10 mm from it is reversed; equal distances leave
  // it alone.
  if (ResultCount() == 0 || curve.GetKind() == kOutlineKind || curve.GetIsClosed()) return false;
  return fGreat(curve.GetStartPoint().DistanceTo(LastPathEnd()), curve.GetEndPoint().DistanceTo(LastPathEnd()));
}

/// A copy of the curve; if that is a closed outline without a lead-in, with a start and a lead-in chosen for it.
TCurvePtr TCoedgePathGenerator::CopyWithStart(const TZorCurve& curve) {
  TCurvePtr copy = CloneOf(curve);
  if (copy->GetLeadIn().Kind != TLeadKind::None || copy->GetKind() != kOutlineKind || !copy->GetIsClosed()) return copy;
  ChoseCurveStartPoint(copy, copy);
  SetCurveLeadIn(*copy);
  // The flag was set for the old start. It is dropped if the newly chosen start does not lie on an
  // earlier cut, but never switched on here.
  if (!HaveCuted(copy->GetPathStart())) copy->SetFastPierce(false);
  return copy;
}

}  // namespace dravik::commonline
