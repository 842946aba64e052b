/*
 * Replaces the selected polylines and poly-Beziers by copies with treated corners, as one step
 * that can be undone. BeginCommand collects the sources, and InternalCommit asks the virtual
 * RoundCorner for each replacement and exchanges the curves through FSwap. The derived command
 * changes only where the treatment comes from and when the commit happens.
 */
#include "CAD/Dravik/corners/RoundCmd.h"

#include "CAD/Dravik/common/CuttingShape.h"
#include "CAD/Dravik/corners/AutoBevelCorner.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/runtime/Text.h"
#include "host/view/CADView.h"

namespace dravik::corners {
namespace {

constexpr double kDefaultRadius = 1;

}  // namespace

double TCADRoundCmd::LastRadius = 0;

void TCADRoundCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  GetCreateParam(param);
}

void TCADRoundCmd::GetCreateParam(const TCmdParam& param) {
  // A parameter of 2500 gives a radius of 2.5; zero and negative values give the default.
  FRadius = param.AsInteger() < 1 ? kDefaultRadius : static_cast<double>(param.AsInteger()) / 1000;
}

void TCADRoundCmd::BeginCommand() {
  for (const TShapePtr& shape : View().Selection()) {
    // Both tests must hold: a cutting shape that is no poly curve is left out, and so is a poly
    // curve that is not cut.
    if (IsCuttingShape(*shape) && Is<TZorPolyCurve>(shape)) FShapesOrg.push_back(shape);
  }
  if (FShapesOrg.empty()) {
    Cancel();
  } else {
    View().ShowMessage(Cadstrs::SSpecifyRadius);
  }
}

std::string TCADRoundCmd::GetCommandDesc() const { return Cadstrs::SCmdRoundCorner; }

TShapePtr TCADRoundCmd::RoundCorner(const TShapePtr& shape) {
  return TreatCorners(shape, TCornerType::ssOutRound, FRadius, FRadius);
}

TShapePtr TCADRoundCmd::TreatCorners(const TShapePtr& shape, TCornerType type, double param1, double param2) {
  TAutoBevelCorner::TResult result;
  if (const auto polyline = As<TZorLwPolyline>(shape)) {
    result = TAutoBevelCorner::RoundPolyByDifType(*polyline, param1, param2, type);
  } else if (const auto bezier = As<TZorPolyBezier>(shape)) {
    result = TAutoBevelCorner::RoundBezierByDifType(*bezier, param1, param2, type);
  }
  // A shape of neither class leaves `result` as it was constructed, and the counters depend on its
  // Changed mark alone.
  ++(result.Changed ? ModifyNumber : IgnoreNumber);
  return result.Curve;
}

void TCADRoundCmd::InternalCommit() {
  const TViewUpdate update(View());
  // Every result is made before anything is removed, so a failure loses no curve.
  std::vector<std::pair<TShapePtr, TShapePtr>> replacements;
  for (const TShapePtr& source : FShapesOrg) {
    // A null result leaves the source in place, as only pairs in `replacements` are exchanged.
    if (TShapePtr result = RoundCorner(source)) replacements.emplace_back(source, std::move(result));
  }
  for (const auto& [source, result] : replacements) {
    FSwap.Remove(source);
    FSwap.Add(View().Portion().GetShapes(), result);
  }
  FSwap.SelectAdded();
  View().ShowMessage(Format(Cadstrs::SCurveProcessResultFmt, ModifyNumber, IgnoreNumber));
}

void TCADRoundCmd::Undo() {
  const TViewUpdate update(View());
  FSwap.Undo();
  // The sources are back in the drawing after the undo, so the selection moves to them from the
  // results.
  FSwap.SelectRemoved();
}

void TCADRoundCmd::Redo() {
  const TViewUpdate update(View());
  FSwap.Redo();
  FSwap.SelectAdded();
}

void TCADAutoBevelCornerCmd::GetCreateParam(const TCmdParam& param) {
  // Called from the Create of the base class. FRadius is not set here, and the RoundCorner below
  // does not use it.
  if (const auto* record = param.As<TBevelCornerParam>()) FParam = *record;
}

void TCADAutoBevelCornerCmd::BeginCommand() {
  TCADRoundCmd::BeginCommand();
  // The base class cancels when nothing suitable is selected, and a cancelled command must not
  // commit.
  if (State() == TCmdState::Running) Commit();
}

TShapePtr TCADAutoBevelCornerCmd::RoundCorner(const TShapePtr& shape) {
  return TreatCorners(shape, FParam.AType, FParam.AL, FParam.AW);
}

}  // namespace dravik::corners
