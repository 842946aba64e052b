/*
 * Turns pointer input into a selection of curves and replaces the first of them by new ones. While
 * a button is down, mouse moves select by click or by window. A derived command then calls
 * CommitReplacement, which stores the new curves and commits; InternalCommit makes the swap, and
 * AfterCommit begins the same command again.
 */
#include "CAD/Dravik/editing/ModifyShapeCmd.h"

#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Clock.h"
#include "host/view/CADView.h"
#include "host/view/Picking.h"

namespace dravik::editing {
namespace {

/// The pointer may slip by the aperture during a click, but by no more pixels than this.
constexpr int kWidestClick = 8;
constexpr int kPickMilliseconds = 1000;
constexpr TPen kWindowPen{TCADCanvas::kBackColor | 0xFF00FF, 1, TPenStyle::psDot};
constexpr TColor kWindowFill = 0x888800;

}  // namespace

void TCADModifyShapeCmd::MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) {
  TCADCommand::MouseDown(button, shift, point);
  FInSelection = true;
  FSelectStartPos = FSelectCrossPos = point;
}

void TCADModifyShapeCmd::MouseMove(TShiftState shift, TPoint2D point) {
  TCADCommand::MouseMove(shift, point);
  if (!FInSelection) return;
  FSelectCrossPos = point;
  DoShapeSelection();
}

void TCADModifyShapeCmd::MouseUp(TMouseButton button, TShiftState shift, TPoint2D point) {
  TCADCommand::MouseUp(button, shift, point);
  FInSelection = false;
  View().Canvas().Clear();
}

void TCADModifyShapeCmd::CommitReplacement(const TCurveList& curves) {
  // The list is set even when there are no curves, which removes the picked one without a
  // successor. InternalCommit takes only an unset list for a cancellation.
  FAddShapeList.emplace(curves.begin(), curves.end());
  Commit();
}

void TCADModifyShapeCmd::InternalCommit() {
  // The host's confirmation comes without a click, and must not remove the curve under the pointer.
  if (!FAddShapeList) return Cancel();
  const TViewUpdate update(View());
  // Whoever calls CommitReplacement must have a curve selected, as the list is not checked here.
  FSwap.Replace(FSelections.front(), *FAddShapeList);
}

void TCADModifyShapeCmd::AfterCommit() {
  TCADCommand::AfterCommit();
  View().CommandManager().BeginCommand(Name());
}

TRect2D TCADModifyShapeCmd::ScreenWindow() const {
  const TCADViewport& viewport = View().GetViewport();
  // Normalized, so a drag in any direction gives a proper rectangle. It is in screen units, like
  // the aperture it is compared with.
  return TRect2D::CreateNormalize(viewport.WcsToScreen(FSelectStartPos), viewport.WcsToScreen(FSelectCrossPos));
}

void TCADModifyShapeCmd::DoShapeSelection() {
  const TRect2D window = ScreenWindow();
  // With an aperture of 12 the limit is 8: a drag of 6 by 7 is still a click, one of 6 by 9 is a
  // window. A click picks where the button went down.
  if (std::max(window.Width(), window.Height()) <= std::min(View().Aperture, kWidestClick))
    return SelectAt(FSelectStartPos);

  FSelections = View().Portion().GetShapes().LiveCurves();
  // Curves that merely cross the window stay as well. One whose box lies wholly inside is accepted
  // without the closer test.
  std::erase_if(FSelections, [&](const TCurvePtr& curve) {
    return !CanSelect(View(), *curve) ||
           !(window.Contains(View().ClipBox(*curve)) || View().MeetsScreenRect(*curve, window));
  });
}

void TCADModifyShapeCmd::SelectAt(TPoint2D point) {
  FSelections.clear();
  // ShapeAt considers shapes of other types too; if it answers one that is not a curve, the
  // selection stays empty.
  if (auto curve = As<TZorCurve>(ShapeAt(View().GetViewport().WcsToScreen(point))))
    FSelections.push_back(std::move(curve));
}

/// The first shape that is hit, else the last within the aperture; of a huge drawing, what a second's search finds.
TShapePtr TCADModifyShapeCmd::ShapeAt(TPoint2D screenPoint) const {
  const TRect2D square = TRect2D::Around(screenPoint, View().Aperture);
  const auto stopwatch = TStopwatch::StartNew();
  TShapePtr found;
  for (const TShapePtr& shape : View().Portion().GetShapes()) {
    if (Is<TZorInsert>(shape)) continue;
    // The box test spares distant shapes the exact hit and distance tests.
    if (CanSelect(View(), *shape) && View().ClipBox(*shape).IntersectWith(square)) {
      if (HitInPart(View(), *shape, screenPoint)) return shape;
      if (ScreenDistance(View(), *shape, screenPoint) < View().Aperture) found = shape;
    }
    if (stopwatch.ElapsedMilliseconds() > kPickMilliseconds) break;
  }
  return found;
}

void TCADModifyShapeCmd::DrawSelection(TCADCanvas& canvas) const {
  canvas.DrawScreenRect(ScreenWindow(), kWindowPen, kWindowFill);
}

}  // namespace dravik::editing
