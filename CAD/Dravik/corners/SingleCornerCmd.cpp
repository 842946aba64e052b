/*
 * Turns a click into one treated corner: the shapes at the pointer or in the dragged box are tried
 * in turn, and the first that yields a new curve is swapped for it. The pick stores the old and
 * the new curve, and only then commits, since the commit step relies on both. Undo and redo go
 * through the same swap object. After a commit the last command is repeated, and the static radii
 * carry the setting over to it.
 */
#include "CAD/Dravik/corners/SingleCornerCmd.h"

#include "CAD/Dravik/common/CuttingShape.h"
#include "CAD/Dravik/corners/SingleCorner.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadstrs.h"
#include "host/view/CADView.h"

namespace dravik::corners {
namespace {

// A parameter of zero or less leaves the last radius alone; 2500 sets it to 2.5.
void RememberRadius(double& lastRadius, const TCmdParam& thousandths) {
  if (thousandths.AsInteger() > 0) lastRadius = static_cast<double>(thousandths.AsInteger()) / 1000;
}

}  // namespace

void TCADSingleCornerCmd::SetTreatment(TCornerType type, double param1, double param2) {
  FCornerType = type;
  FParam1 = param1;
  FParam2 = param2;
}

void TCADSingleCornerCmd::BeginCommand() { View().ShowMessage(Cadstrs::SSpecifyLocation); }

// Every button but the right one picks.
void TCADSingleCornerCmd::MouseUp(TMouseButton button, TShiftState /*shift*/, TPoint2D point) {
  if (button == TMouseButton::Right) {
    Cancel();
    return;
  }
  const TZorShapeList candidates = Candidates(point);
  for (const TShapePtr& shape : candidates) {
    // A shape that cannot be cut ends the click without a message. This concerns the single pick,
    // as the box list has already been filtered.
    if (!IsCuttingShape(*shape)) return;
    FCurveNew = SingleCorner(shape, point);
    // Failure on one shape is not final, because another shape in the box may still have a corner
    // that can be treated.
    if (!FCurveNew) continue;
    FCurveOrg = shape;
    Commit();
    return;
  }
  // Reached when no candidate could be treated. A click on empty space stays silent.
  if (!candidates.empty()) AppSys().ShowMessageBox(FailureMessage());
}

TZorShapeList TCADSingleCornerCmd::Candidates(TPoint2D point) const {
  if (FInSelection) return ShapeAtRect(point);
  const TShapePtr shape = View().ShapeAt(View().GetViewport().WcsToScreen(point));
  return shape ? TZorShapeList{shape} : TZorShapeList{};
}

// Both ends of the drag are converted to screen coordinates and normalized, so the box may be
// dragged in any direction. Overlapping boxes are enough here; whether a corner can be treated
// shows only when the shape is tried.
TZorShapeList TCADSingleCornerCmd::ShapeAtRect(TPoint2D point) const {
  const TCADViewport& viewport = View().GetViewport();
  const auto box = TRect2D::CreateNormalize(viewport.WcsToScreen(point), viewport.WcsToScreen(FMouseDownWcsPos));
  TZorShapeList shapes = View().AllShapes();
  std::erase_if(shapes, [&](const TShapePtr& shape) {
    return !IsCuttingShape(*shape) || !View().ClipBox(*shape).IntersectWith(box);
  });
  return shapes;
}

std::optional<TPoint2D> TCADSingleCornerCmd::BoxCorner() const {
  return FInSelection ? std::optional(FMouseDownWcsPos) : std::nullopt;
}

TCurvePtr TCADSingleCornerCmd::SingleCorner(const TShapePtr& shape, TPoint2D location) const {
  if (const auto polyline = As<TZorLwPolyline>(shape))
    return TSingleCorner::LwPolyCorner(*polyline, location, FCornerType, FParam1, FParam2, BoxCorner());
  if (const auto bezier = As<TZorPolyBezier>(shape))
    return TSingleCorner::BezierCorner(*bezier, location, FCornerType, FParam1, FParam2, BoxCorner());
  return nullptr;
}

const std::string& TCADSingleCornerCmd::FailureMessage() const {
  switch (FCornerType) {
    case TCornerType::ssRelease: return Cadstrs::SCannotReleaseCorner;
    case TCornerType::ssRestoreRight: return Cadstrs::SCannotRestoreRight;
    default: return Cadstrs::SCannotRoundCorner;
  }
}

void TCADSingleCornerCmd::InternalCommit() {
  // The original is set only by a successful pick, so a commit without one becomes a cancel.
  if (!FCurveOrg) {
    Cancel();
    return;
  }
  const TViewUpdate update(View());
  FSwap.Replace(FCurveOrg, {FCurveNew});
}

// The base class finishes its own part before the successor is started.
void TCADSingleCornerCmd::AfterCommit() {
  TCADCommand::AfterCommit();
  DoAfterCommit();
}

void TCADSingleCornerCmd::DoAfterCommit() { View().CommandManager().RepeatLastCommand(); }

double TCADSingleRoundCornerCmd::LastRadius = 0;

void TCADSingleRoundCornerCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADSingleCornerCmd::Create(view, param);
  // The radius has to be stored before the treatment is set, which reads it back. Until a positive
  // parameter has come, it is 0.
  RememberRadius(LastRadius, param);
  SetTreatment(TCornerType::ssOutRound, LastRadius, LastRadius);
}

std::string TCADSingleRoundCornerCmd::GetCommandDesc() const { return Cadstrs::SCmdRoundCorner; }

// Kept apart from the fillet radius, so that each command repeats its own value.
double TCADSingleReleaseCornerCmd::LastRadius = 0;

void TCADSingleReleaseCornerCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADSingleCornerCmd::Create(view, param);
  RememberRadius(LastRadius, param);
  SetTreatment(TCornerType::ssRelease, LastRadius, LastRadius);
}

std::string TCADSingleReleaseCornerCmd::GetCommandDesc() const { return Cadstrs::SCmdReleaseCorner; }

}  // namespace dravik::corners
