/*
 * Finds where a drawn line crosses the cutting curves of a set of shapes and starts a micro-joint
 * at the accepted crossings. The constructor flattens the shapes into one curve list and builds a
 * box index over it, which GetInsertPos queries. Execute starts from that same query but may still
 * drop a crossing, either because the last joint covers it or because the curve refuses it. The
 * edges given to SetCoedgeRTree form a separate list that only PtIsOnCoedges reads.
 */
#include "CAD/Dravik/microjoints/manual/DrawLineMicro.h"

#include <algorithm>

#include "CAD/Dravik/common/CuttingShape.h"
#include "CAD/Dravik/microjoints/OtherPasses.h"
#include "CAD/Dravik/microjoints/RefusesTech.h"
#include "CAD/Dravik/microjoints/StartAtJoint.h"
#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLine.h"

namespace dravik::microjoints {
namespace {

// Walks depth first, so the curves of an insert take its place in the order. A skipped insert
// hides everything below it, because the recursion stops there.
void AppendCurves(const TZorShapeList& shapes, TCurveList& curves) {
  for (const TShapePtr& shape : shapes) {
    if (shape->IsDeleted()) continue;
    if (auto curve = As<TZorCurve>(shape)) {
      curves.push_back(std::move(curve));
    } else if (const auto insert = As<TZorInsert>(shape); insert && !insert->IsFlyScan() && !RefusesTech(*insert)) {
      AppendCurves(insert->GetShapes().All(), curves);
    }
  }
}

TPoint2D PointOf(const TZorLineShapeIntersect& crossing) { return crossing.Shape->PointAtParam(crossing.ParamOnShape); }

TRect2D BoxOf(const TCurvePtr& curve) { return curve->GetBoundBox(); }

}  // namespace

TDrawLineMicro::TDrawLineMicro(const TZorShapeList& shapes, const std::vector<TInsertPtr>& inserts)
    : FCurves(CurvesOf(shapes)), FCommonLines(inserts) {
  std::erase_if(FCurves, [](const TCurvePtr& curve) { return curve->GetIsTechExcluded() || !IsCuttingShape(*curve); });
  // Built after the filter, because Search returns positions in FCurves. Removing or reordering
  // curves later would make those positions point to the wrong ones.
  FshapeTree = TBoxIndex::Of(FCurves, BoxOf);
}

TCurveList TDrawLineMicro::CurvesOf(const TZorShapeList& shapes) {
  TCurveList curves;
  AppendCurves(shapes, curves);
  return curves;
}

std::vector<TZorLineShapeIntersect> TDrawLineMicro::GetInsertPos(const TLine2D& line,
                                                                 const drawn::TMicroParam& param) const {
  TCurveList nearby;
  // The boxes only narrow the choice; CheckIntersect then finds the real crossings.
  for (const int id : FshapeTree.Search(line.GetBoundBox(), kDefaultEpsilon)) nearby.push_back(FCurves[id]);
  TZorLineShapeIntersects crossings;
  crossings.CheckIntersect(nearby, line);
  // One part means the free edge of a group; parts outside groups count as none.
  if (param.FApplyCoedgeShape)
    std::erase_if(crossings.Items, [&](const auto& crossing) { return PtInCommonInsert(PointOf(crossing)) == 1; });
  return std::move(crossings.Items);
}

void TDrawLineMicro::Execute(const TLine2D& line, const drawn::TMicroParam& param) {
  TPoint2D lastJoint;
  TCurveList sparing;
  for (const TZorLineShapeIntersect& crossing : GetInsertPos(line, param)) {
    // Another pass over the last joint has it already. One of its own could lie on the far side of the line.
    const TPoint2D point = PointOf(crossing);
    if (point.Equals(lastJoint, kCommonLineTolerance) && std::ranges::count(sparing, crossing.Shape) > 0) continue;
    // Recorded before the curve changes, so that Undo has the earlier state to return to.
    FChanges.Track(crossing.Shape);
    const TZorLeadParam leadIn = param.GetLeadIn(*crossing.Shape, !PtNotInCommonLine(point));
    if (!crossing.Shape->AddMicroConnect(crossing.ParamOnShape, param.FMiconSize, 0, leadIn)) continue;
    // Only an accepted joint gets here. After a refusal, the next crossing is still compared with
    // the joint before it.
    lastJoint = point;
    sparing = SpareOnOtherPasses(*crossing.Shape, crossing.Shape->GetMiconList().back(), FChanges);
  }
  // Starts move only once all joints are set: the crossings hold parameters computed beforehand,
  // which a moved start could shift.
  if (param.FOptimizeStartPoint) {
    for (const auto& record : FChanges.Records()) OptimizeStartPointWithMicroConnect(*record.Curve, FCommonLines);
  }
  FChanges.Finish();
}

TZorShapeList TDrawLineMicro::GetChangeList() const {
  TZorShapeList curves;
  for (const auto& record : FChanges.Records()) curves.push_back(record.Curve);
  return curves;
}

void TDrawLineMicro::SetCoedgeRTree(const std::vector<TLine2D>& lines, const std::vector<TArc2D>& arcs,
                                    const std::vector<TCircle2D>& circles) {
  for (const TLine2D& line : lines) FCoedges.push_back(std::make_shared<TZorLine>(line));
  for (const TCircle2D& circle : circles) FCoedges.push_back(std::make_shared<TZorCircle>(circle));
  for (const TArc2D& arc : arcs) FCoedges.push_back(std::make_shared<TZorArc>(arc));
  // Rebuilt over the whole list, since a further call appends to the edges already there.
  FCoedgeTree = TBoxIndex::Of(FCoedges, BoxOf);
}

bool TDrawLineMicro::PtIsOnCoedges(TPoint2D point) const {
  // A box within reach is not enough, so each edge found is tested itself with the same tolerance.
  return std::ranges::any_of(FCoedgeTree.Search(point, kCommonLineTolerance),
                             [&](int id) { return FCoedges[id]->IsOn(point, kCommonLineTolerance); });
}

}  // namespace dravik::microjoints
