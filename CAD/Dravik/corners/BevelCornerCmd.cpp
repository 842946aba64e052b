/*
 * Drives the treatment of single corners with the mouse and draws what a click would add. Each
 * pointer move stores the position and rebuilds the preview through TSingleCorner::CornerPieces,
 * and Paint draws the stored pieces and the drag box. The sizes live in FParam and also go to the
 * base class through SetTreatment, so a change has to reach both, or the preview and the result
 * could differ.
 */
#include "CAD/Dravik/corners/BevelCornerCmd.h"

#include "CAD/Dravik/common/CuttingShape.h"
#include "CAD/Dravik/corners/SingleCorner.h"
#include "host/kernel/Cadstrs.h"
#include "host/view/CADView.h"

namespace dravik::corners {
namespace {

/// A press that moves no further is still a click (pixels).
constexpr double kDragThreshold = 5;
constexpr TPen kBoxPen{clWhite, 1, TPenStyle::psSolid};
constexpr TPen kPreviewPen{clBlue, 1, TPenStyle::psDash};

}  // namespace

void TCADSingleBevelCornerCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADSingleCornerCmd::Create(view, param);
  if (const auto* record = param.As<TBevelCornerParam>()) FParam = *record;
  SetTreatment(FParam.AType, FParam.AL, FParam.AW);
}

void TCADSingleBevelCornerCmd::MouseDown(TMouseButton /*button*/, TShiftState /*shift*/, TPoint2D point) {
  // Only restoring works with a box, so for the other types FMouseDown stays false and MouseMove
  // starts no drag.
  if (FParam.AType != TCornerType::ssRestoreRight) return;
  FMouseDown = true;
  FMouseDownWcsPos = point;
}

void TCADSingleBevelCornerCmd::MouseMove(TShiftState /*shift*/, TPoint2D point) {
  FCurPt = point;
  const TCADViewport& viewport = View().GetViewport();
  // Measured on the screen, so the zoom does not matter: 5 pixels are still a click, 6 are a drag.
  // Moving back towards the press does not end the drag; only MouseUp does.
  if (FMouseDown && viewport.WcsToScreen(point).DistanceTo(viewport.WcsToScreen(FMouseDownWcsPos)) > kDragThreshold)
    FInSelection = true;
  UpdateHintCurve(point);
}

void TCADSingleBevelCornerCmd::MouseUp(TMouseButton button, TShiftState shift, TPoint2D point) {
  // The base class handles the release first, while FInSelection still tells a drag from a click.
  TCADSingleCornerCmd::MouseUp(button, shift, point);
  FMouseDown = false;
  FInSelection = false;
}

void TCADSingleBevelCornerCmd::KeyDown(TKey key, TShiftState /*shift*/) {
  if (key == TKey::Shift) UpdateLWChange();
}

std::vector<TMenuItem> TCADSingleBevelCornerCmd::CreateMenuItems() {
  if (FParam.AType != TCornerType::ssRight) return {};
  return {{Cadstrs::SCmdChangeCornerLW, TKey::Shift, [this] { UpdateLWChange(); }}};
}

void TCADSingleBevelCornerCmd::UpdateLWChange() {
  std::swap(FParam.AL, FParam.AW);
  SetTreatment(FParam.AType, FParam.AL, FParam.AW);
  // A key press brings no position, so the preview is rebuilt at the last one that MouseMove
  // stored.
  UpdateHintCurve(FCurPt);
  View().CADInvalid();
}

void TCADSingleBevelCornerCmd::UpdateHintCurve(TPoint2D point) {
  FMovingShapes.clear();
  for (const TCurvePtr& curve : OfClass<TZorCurve>(Candidates(point))) {
    if (!IsCuttingShape(*curve) || !FMovingShapes.empty()) return;
    // A corner that cannot be treated gives null and adds nothing; as the list was cleared above,
    // no old preview remains.
    if (auto pieces = TSingleCorner::CornerPieces(*curve, point, FParam.AType, FParam.AL, FParam.AW, BoxCorner()))
      FMovingShapes.push_back(std::move(pieces));
  }
}

void TCADSingleBevelCornerCmd::Paint(TCADCanvas& canvas) {
  canvas.Clear();
  if (FInSelection) {
    const auto pixelOf = [&](TPoint2D point) {
      const TPoint2D screen = View().GetViewport().WcsToScreen(point);
      return TPoint2D{std::nearbyint(screen.X), std::nearbyint(screen.Y)};
    };
    // Normalized, so that the box may be dragged in any direction.
    canvas.DrawScreenRect(TRect2D::CreateNormalize(pixelOf(FMouseDownWcsPos), pixelOf(FCurPt)), kBoxPen);
  }
  for (const TCurvePtr& curve : FMovingShapes) canvas.DrawShape(*curve, kPreviewPen);
}

std::string TCADSingleBevelCornerCmd::GetHintStr() const {
  switch (FParam.AType) {
    case TCornerType::ssRight: return Cadstrs::SCmdRoundCornerHint;
    case TCornerType::ssRestoreRight: return Cadstrs::SCmdRestoreRightHint;
    default: return {};
  }
}

std::string TCADSingleBevelCornerCmd::GetCommandDesc() const {
  return FParam.AType == TCornerType::ssRestoreRight ? Cadstrs::SCmdRestoreRight : Cadstrs::SCmdRoundCorner;
}

void TCADSingleBevelCornerCmd::DoAfterCommit() {
  // Its own record, so that swapped sizes hold for the next corner.
  View().CommandManager().BeginCommand("BevelCorner", TCmdParam::Of(FParam));
}

}  // namespace dravik::corners
