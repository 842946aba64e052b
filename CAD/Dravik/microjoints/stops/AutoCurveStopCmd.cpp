/*
 * Works in two phases. Collect gathers the cutting curves behind the given shapes and plans a new
 * joint list for each in FChangeList, leaving the curves untouched; InternalCommit then assigns
 * the lists and sets the lead-in pauses. Collect therefore has to run first, and its answer
 * decides between commit and cancel.
 */
#include "CAD/Dravik/microjoints/stops/AutoCurveStopCmd.h"

#include "CAD/Dravik/common/CuttingShape.h"
#include "CAD/Dravik/microjoints/LeadInPause.h"
#include "CAD/Dravik/microjoints/PartOpener.h"
#include "CAD/Dravik/microjoints/stops/CornerStops.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorPolyCurve.h"
#include "host/view/CADView.h"

namespace dravik::microjoints {
namespace {

/// For each vertex, whether one of the joints runs over it or ends on it.
std::vector<bool> GetMiconCorners(const TZorMiconList& joints, int vertexCount) {
  std::vector<bool> isOccupied(vertexCount);
  for (const TZorMicroConnect& joint : joints) {
    const bool crossesSeam = joint.EndParam < joint.StartParam;
    // A joint over the seam is unrolled past the last vertex. With 4 vertices, one from 3.6 to 0.4
    // gives last = 0 + 4, so vertex 4 is visited and wraps to corner 0.
    const int last = Trunc(joint.EndParam) + (crossesSeam ? vertexCount : 0);
    for (int vertex = Trunc(joint.StartParam) + 1; vertex <= last; ++vertex)
      isOccupied[Wrap(vertex, vertexCount)] = true;
  }
  return isOccupied;
}

/// Appends a stop point for each free corner up to `maxAngle`, and answers whether there was one.
bool AddCornerStops(const TZorCurve& curve, double maxAngle, TZorMiconList& joints) {
  const int vertexCount = curve.Geometry().Count();
  if (vertexCount == 0) return false;
  const std::vector<bool> isOccupied = GetMiconCorners(joints, vertexCount);
  const int countBefore = CountOf(joints);
  for (const TZorMicroConnect& stop : CornerStops(curve, maxAngle)) {
    if (!isOccupied[Round(stop.StartParam)]) joints.push_back(stop);
  }
  return CountOf(joints) > countBefore;
}

/// Answers whether any joint has a lead-in.
bool PauseAtLeadIns(TZorMiconList& joints) {
  bool hasLeadIn = false;
  for (TZorMicroConnect& joint : joints) {
    if (joint.LeadIn.Kind != TLeadKind::None) hasLeadIn = joint.LeadIn.IsBreak = true;
  }
  return hasLeadIn;
}

}  // namespace

void TAutoCurveStopCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  // A parameter of another type leaves the defaults of FParam in force.
  if (const auto* given = param.As<TCADAutoCurveStopParam>()) FParam = *given;
}

std::string TAutoCurveStopCmd::GetCommandDesc() const { return Cadstrs::SCmdAutoCurveStop; }

bool TAutoCurveStopCmd::Collect(const TZorShapeList& shapes) {
  TPartOpener parts(TPartOpener::TFlyCuts::Skip);
  TCollection<TBlockPtr> placedParts;
  TCurveList curves;
  for (const TShapePtr& shape : shapes) {
    if (shape->IsDeleted() || !(FParam.IsApplyCoedge || shape->CanEdit())) continue;
    const auto insert = As<TZorInsert>(shape);
    if (!insert) {
      curves.push_back(As<TZorCurve>(shape));
    } else if (IsPlacedPart(*insert) && !insert->IsFlyScan()) {
      // A placed part is not opened here: its block is noted, and CopiesOfParts supplies the
      // curves after the loop.
      placedParts.Add(insert->GetBlock());
    } else {
      std::ranges::copy(OfClass<TZorCurve>(parts.Open(*insert)), std::back_inserter(curves));
    }
  }
  std::ranges::copy(CopiesOfParts(View().Document(), placedParts), std::back_inserter(curves));
  for (const TCurvePtr& curve : curves) {
    // Shapes that are neither inserts nor curves were added as null and drop out here.
    if (curve && IsCuttingShape(*curve)) ProcessCurveRec(curve);
  }
  return !FChangeList.empty();
}

void TAutoCurveStopCmd::ProcessCurveRec(const TCurvePtr& curve) {
  TZorMiconList micons = curve->GetMiconList();
  // Asked before the old stops are cleared, so that a curve which only loses stops still counts as
  // changed.
  bool isChanged = IsInclude(micons, TMiconKind::StopPoint);
  // Old stops go first, or a corner could get a second one: a stop from 2.0 to 2.0 marks no vertex
  // as occupied in GetMiconCorners.
  ClearMicons(micons, TMiconKind::StopPoint);
  if (Is<TZorPolyCurve>(curve)) isChanged |= AddCornerStops(*curve, FParam.MaxAngle, micons);
  if (FParam.LeadInStop) isChanged |= PauseAtLeadIns(micons);
  if (isChanged) SortByPos(micons);
  // A differing lead-in pause is reason enough for a record, even with the joints unchanged.
  // LeadInStop false thus also plans the removal of an existing pause.
  if (isChanged || FParam.LeadInStop != curve->GetLeadIn().IsBreak) FChangeList.push_back({curve, std::move(micons)});
}

void TAutoCurveStopCmd::InternalCommit() {
  const TViewUpdate update(View());
  // The exchange empties FChangeList, so no plan is applied twice.
  for (auto& [curve, micons] : std::exchange(FChangeList, {})) {
    FChanges.Track(curve);
    curve->AssignMiconList(std::move(micons));
    SetLeadInPause(*curve, FParam.LeadInStop);
  }
  ExtraProcess();
  FChanges.Finish();
}

void TCADAutoCurveStopCmd::BeginCommand() { Collect(View().SelectionOrAll()) ? Commit() : Cancel(); }

}  // namespace dravik::microjoints
