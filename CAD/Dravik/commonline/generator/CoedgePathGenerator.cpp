// The run as a whole, and the result block.
#include "CAD/Dravik/commonline/generator/CoedgePathGenerator.h"

#include <algorithm>

#include "CAD/Dravik/NewCut/cutManager.h"
#include "CAD/Dravik/commonline/generator/FastPierce.h"
#include "CAD/Dravik/commonline/generator/LeadsInScrap.h"
#include "CAD/Dravik/commonline/generator/OpenCutGap.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorPolyCurve.h"

namespace dravik::commonline {
namespace {

constexpr double kMinPathLength = 0.0111;

double ToolPathLength(const TZorShapeList& shapes) {
  double length = 0;
  for (const TCurvePtr& curve : OfClass<TZorCurve>(shapes)) {
    if (!curve->IsDeleted()) length += curve->ToolPath().Length();
  }
  return length;
}

}  // namespace

TBlockPtr TCoedgePathGenerator::GeneratePath() {
  // The block doubles as the mark of a finished or running call, so a second call fails here.
  Assert(!FResultBlock, "A path generator runs only once.");
  FResultBlock = std::make_shared<TZorBlock>();
  FResultBlock->SetFlagBit(kCommonLineBit, true);

  // The order matters: the crossing step takes the free pieces that SplitCurves leaves and cuts
  // them further, and the iso parts are worked out from the result.
  SplitCurves();
  MergeCommonGroupCalcIsoPart();
  if (FParam.AlgParams.FDeepEdit) {
    CalIsoPartByArbitry();
  } else {
    CalIsoPart();
  }

  // Set before BuildPath, because BuildResultEx may turn it into CpFailed, which a later
  // assignment would hide.
  FStatus = TCoedgeStatus::CpOk;
  BuildPath();

  // The block is emptied first and refilled in the same order, so a shape that is not added again
  // is thereby dropped.
  for (const TShapePtr& shape : TakeResultShapesFrom(0)) CheckZeroSegAndAddToBlock(shape);
  CheckAndConnectResultBlock();
  SettleFastPierce();
  SettleLeads();
  return FResultBlock;
}

void TCoedgePathGenerator::BuildResultEx() {
  newcut::TCoedgeGeneratorEx adapter(
      TCoedgePathType::SinglePart, FParam,
      {*FResultBlock, FSrcShapes, FIslListDic, FCoedgeListDic, FIsoPart, FPointCurveDic, FCoedgeCircleResults,
       FCoedgeCirclesOther, FCoedgeCircleDict, FCoedgeCurveDic, FIslCrossCurves});
  // Only the status tells of the failure; GeneratePath goes on to tidy and return the block.
  if (adapter.Execute() != newcut::TEngineStatus::Success) FStatus = TCoedgeStatus::CpFailed;
}

void TCoedgePathGenerator::CheckZeroSegAndAddToBlock(const TShapePtr& shape) {
  const TCurvePtr poly = As<TZorPolyCurve>(shape);
  // Shapes other than polylines, and deleted polylines, pass unchanged. A live polyline is dropped
  // if it is too short or if nothing is left of it after the cleaning.
  if (!poly || poly->IsDeleted()) return AddToResult(shape);
  if (poly->IsTrivial(kMinPathLength)) return;
  if (const TCurvePtr cleaned = RemoveMicroSeg(poly)) AddToResult(cleaned);
}

void TCoedgePathGenerator::CheckAndConnectResultBlock() {
  for (const TShapePtr& shape : InternalCheckAndConnectCurves(TakeResultShapesFrom(0))) AddToResult(shape);
}

// The ban takes precedence over the recheck and spares cut-up lines. The recheck needs a variant
// that asks for it, an array and a gap of at least kMinGap.
void TCoedgePathGenerator::SettleFastPierce() {
  if (CADConfig().Coedge.ForbidFastPierce) {
    for (const TShapePtr& shape : FResultBlock->GetShapes()) {
      if (!shape->GetIsCutupLine()) shape->SetFastPierce(false);
    }
  } else if (RechecksArrayFastPierce() && FParam.Cuts.FGapDis >= kMinGap && FParam.AlgParams.FIsArray) {
    CheckFastPierceNew(ResultShapesFrom(0));
  }
}

void TCoedgePathGenerator::SettleLeads() {
  const TCurveList cuts = FResultBlock->GetShapes().LiveCurves();
  // A start may move anywhere on its cut, so a neighbour counts if it comes within the reach of a lead of the block.
  TRect2D reach = FResultBlock->GetShapes().GetBoundBox();
  // Negative settings count as 0, and an arc reaches at most its diameter: length 5 and radius 2
  // give 5 + 4 = 9.
  const double longest = std::max(FParam.LeadIns.LeadInLength, 0.0) + 2 * std::max(FParam.LeadIns.LeadInRadius, 0.0);
  for (const TCurvePtr& cut : cuts) {
    // Leads already on the cuts may reach further than the settings say, so their own boxes count
    // too.
    for (const TCurvePtr& lead : {cut->GetLeadInCurve(), cut->GetLeadOutCurve()}) {
      if (lead) reach.Extend(lead->GetBoundBox());
    }
    for (const TZorMicroConnect& joint : cut->GetMiconList()) {
      if (const TCurvePtr lead = JointLeadOf(*cut, joint)) reach.Extend(lead->GetBoundBox());
    }
  }
  const double clearance = CADConfig().LeadDefaults.CheckTolerance;
  reach.Inflate(longest + clearance, longest + clearance);
  TZorShapeList parts = FSrcShapes;
  // The group's own parts are always checked; only neighbours are filtered by their boxes.
  std::ranges::copy_if(FNeighbourShapes, std::back_inserter(parts),
                       [&](const TShapePtr& part) { return part->GetBoundBox().IntersectWith(reach); });
  KeepLeadsInScrap(cuts, TPartMaterial(parts), clearance);
}

void TCoedgePathGenerator::AddToResult(const TShapePtr& shape) { FResultBlock->GetShapes().Add(shape); }

int TCoedgePathGenerator::ResultCount() const { return FResultBlock->GetShapes().GetCount(); }

TZorShapeList TCoedgePathGenerator::ResultShapesFrom(int index) const {
  const auto end = FResultBlock->GetShapes().end();
  // Of 5 shapes, index 3 gives the last 2. The clamp makes an index past the end give none and a
  // negative one give all.
  return {std::prev(end, std::clamp(ResultCount() - index, 0, ResultCount())), end};
}

TZorShapeList TCoedgePathGenerator::TakeResultShapesFrom(int index) {
  TZorShapeList shapes = ResultShapesFrom(index);
  // The loop runs over the separate list, whose handles keep the shapes alive while the block lets
  // go of them.
  for (const TShapePtr& shape : shapes) FResultBlock->GetShapes().Remove(*shape);
  return shapes;
}

// Unlike CurrentPosition, this also counts a last shape that is deleted or not cut.
TPoint2D TCoedgePathGenerator::LastPathEnd() const {
  return ResultCount() == 0 ? TPoint2D{} : (*std::prev(FResultBlock->GetShapes().end()))->GetPathEnd();
}

TPoint2D TCoedgePathGenerator::CurrentPosition() const {
  const TZorShapes& shapes = FResultBlock->GetShapes();
  for (auto place = shapes.end(); place != shapes.begin();) {
    // Steps back before reading, as `place` starts one past the last shape.
    const TZorShape& shape = **--place;
    if (!shape.IsDeleted() && shape.GetChannelPort() != kUncutPort) return shape.GetPathEnd();
  }
  return FParam.AlgParams.StartPt;
}

// The namespace is needed: the bare name would find this member, which takes no argument.
bool TCoedgePathGenerator::CheckFastPierce() const { return commonline::CheckFastPierce(ResultShapesFrom(0)); }

TCoedgePathGenerator::TPathLengths TCoedgePathGenerator::CalPathLength() const {
  // Source starts at minus the common length, because the parts count a shared edge twice. Two
  // squares of side 100 with one common side give -100 + 400 + 400 = 700. AddCoedgeLength must
  // have run before, or nothing is deducted.
  TPathLengths lengths{.Source = -FCommonLength, .Result = ToolPathLength(ResultShapesFrom(0))};
  for (const TShapePtr& part : FSrcShapes) lengths.Source += ToolPathLength(MembersOf(part));
  return lengths;
}

}  // namespace dravik::commonline
