/*
 * Answers what is selected, what lies near the pointer and what a screen rectangle touches, by
 * walking the portion's shapes and converting between screen and drawing coordinates through the
 * viewport. Changes of portion, selection or viewport end in CADInvalid, which marks the view and
 * repaints at once or, within an update bracket, at its end. Messages, progress and dialogs are
 * handed to callbacks, which may be unset.
 */
#include "host/view/CADView.h"

#include <algorithm>

namespace dravik {
namespace {

constexpr double kCursorArm = 6;
constexpr double kCursorGap = 2;

// A path that meets the rectangle either starts inside it or crosses its border, so the first
// point and the border are all that need testing. A path that runs around the rectangle without
// touching it does not count. The box test comes first because it is much cheaper than the
// crossing.
bool PathMeetsRect(const TLABPolyline& path, const TRect2D& rect) {
  if (path.IsEmpty() || !rect.IntersectWith(path.BoundBox())) return false;
  if (rect.Contains(path.PointByParam(0))) return true;
  const TLABPolyline border(TVPolyline2D{{rect.Min, rect.XMaxYMin(), rect.Max, rect.XMinYMax(), rect.Min}});
  return !path.CrossWith(border).IsEmpty();
}

}  // namespace

TCADView::TCADView(TCADDocument& document) : FDocument(document), FPortion(&document.Drawing()) {}

TCADView::~TCADView() = default;

void TCADView::SetPortion(TZorDocPortion& portion) {
  // Cancelled before the switch, so that the command's cleanup still finds the portion it was
  // working on.
  FCommandManager.CancelCommand();
  FPortion = &portion;
  CADInvalid();
}

TZorShapeList TCADView::Selection() const {
  TZorShapeList selection;
  for (const TShapePtr& shape : Portion().GetShapes()) {
    if (shape->IsSelected() && !shape->IsDeleted()) selection.push_back(shape);
  }
  std::sort(selection.begin(), selection.end(),
            [](const TShapePtr& a, const TShapePtr& b) { return a->SelectionStamp() < b->SelectionStamp(); });
  return selection;
}

TZorShapeList TCADView::SelectionOrAll() const {
  TZorShapeList selection = Selection();
  return selection.empty() ? AllShapes() : selection;
}

TZorShapeList TCADView::ShapesIn(TCmdApplyRange range) const {
  switch (range) {
    case TCmdApplyRange::CurrentPortion: return AllShapes();
    case TCmdApplyRange::Selection: return Selection();
    case TCmdApplyRange::SelectionOrPortion: return SelectionOrAll();
    case TCmdApplyRange::AllPortions: {
      TZorShapeList shapes;
      for (const TPortionPtr& portion : FDocument.Portions()) {
        if (portion->IsDeleted()) continue;
        const TZorShapeList live = portion->GetShapes().Live();
        shapes.insert(shapes.end(), live.begin(), live.end());
      }
      return shapes;
    }
  }
  // Reached only by a value that is none of the four enumerators.
  return {};
}

void TCADView::Select(const TZorShapeList& shapes) {
  for (const TShapePtr& shape : shapes) shape->SetSelected(true);
  CADInvalid();
}

void TCADView::ClearSelection() {
  // Unlike Selection, this does not skip deleted shapes, so their marks are cleared too.
  for (const TShapePtr& shape : Portion().GetShapes()) {
    if (shape->IsSelected()) shape->SetSelected(false);
  }
  CADInvalid();
}

void TCADView::SetViewport(const TCADViewport& viewport) {
  // Stored before the command manager is told, so that whatever reacts there already reads the new
  // viewport.
  FViewport = viewport;
  FCommandManager.ViewportChanged();
  CADInvalid();
}

TZorShapeList TCADView::ZorShapesAt(TPoint2D screenPoint) const {
  const TPoint2D point = FViewport.ScreenToWcs(screenPoint);
  // The aperture in drawing units: 5 pixels at a scale of 2 give 2.5. The epsilon still admits a
  // shape that lies right at the limit when rounding pushes it slightly over.
  const double reach = GetPickTol() + kDefaultEpsilon;
  TZorShapeList hits;
  for (const TShapePtr& shape : Portion().GetShapes()) {
    // The box, widened by the reach, rules out distant shapes before the costlier distance is
    // computed.
    if (shape->IsDeleted() || !shape->GetBoundBox().Contains(point, reach)) continue;
    if (shape->DistanceTo(point) <= reach) hits.push_back(shape);
  }
  return hits;
}

TShapePtr TCADView::ShapeAt(TPoint2D screenPoint) const {
  const TPoint2D point = FViewport.ScreenToWcs(screenPoint);
  const TZorShapeList hits = ZorShapesAt(screenPoint);
  // Of several shapes equally near, min_element yields the first, which is the earliest in drawing
  // order. With no hits it yields the end, and the answer is null.
  const auto nearest = std::min_element(hits.begin(), hits.end(), [&](const TShapePtr& a, const TShapePtr& b) {
    return a->DistanceTo(point) < b->DistanceTo(point);
  });
  return nearest == hits.end() ? nullptr : *nearest;
}

TRect2D TCADView::ClipBox(const TZorShape& shape) const {
  const TRect2D box = shape.GetBoundBox();
  if (!box.IsValid()) return box;
  // The conversion may turn an axis over, so that Min no longer holds the smaller values;
  // normalizing puts the corners in order again.
  return TRect2D::CreateNormalize(FViewport.WcsToScreen(box.Min), FViewport.WcsToScreen(box.Max));
}

bool TCADView::MeetsScreenRect(const TZorShape& shape, const TRect2D& screenRect) const {
  // Only a first filter: the box of a slanted line can overlap the rectangle while the line itself
  // passes it by. The paths below decide.
  if (!ClipBox(shape).IntersectWith(screenRect)) return false;
  const auto rect =
      TRect2D::CreateNormalize(FViewport.ScreenToWcs(screenRect.Min), FViewport.ScreenToWcs(screenRect.Max));
  TGeoGeometry geometry(/*withTechnology=*/false);
  shape.Draw(geometry);
  for (const TGeoEntity& entity : geometry.Entities()) {
    for (const TGeoWorldMeta& meta : entity.Metas) {
      if (PathMeetsRect(meta.Path, rect)) return true;
    }
  }
  return false;
}

void TCADView::DrawCursor(TPoint2D screenPoint, TCursorKind kind) {
  const TPen pen;
  // One vector gives both strokes, the second being the first turned by 90 degrees. An arm of (6,
  // 0) draws an upright cross 12 pixels wide, and (6, 6) a diagonal one.
  const auto drawCross = [&](TPoint2D arm) {
    FCursorCanvas.DrawScreenLine(screenPoint - arm, screenPoint + arm, pen);
    FCursorCanvas.DrawScreenLine(screenPoint - arm.RotateCcw90(), screenPoint + arm.RotateCcw90(), pen);
  };
  switch (kind) {
    case TCursorKind::Cross: drawCross({kCursorArm, 0}); break;
    case TCursorKind::Erase: drawCross({kCursorArm, kCursorArm}); break;
    case TCursorKind::Pick: FCursorCanvas.DrawScreenRect(TRect2D::Around(screenPoint, Aperture), pen); break;
    case TCursorKind::StopPoint:
      FCursorCanvas.DrawScreenRect(TRect2D::Around(screenPoint, kCursorGap), pen, pen.Color);
      break;
  }
}

void TCADView::CADInvalid() {
  // The mark is set before the test, because Updated repaints only when it finds it.
  FNeedsRepaint = true;
  if (!IsUpdating()) Updated();
}

void TCADView::Updated() {
  // The mark is cleared before the callback runs, so many requests in one bracket give a single
  // repaint, and a request made during the callback counts as a new one.
  if (std::exchange(FNeedsRepaint, false) && OnRepaint) OnRepaint();
}

void TCADView::ShowMessage(const std::string& text) {
  if (OnMessage) OnMessage(text);
}

void TCADView::SetTempMsg(const std::string& text) {
  if (OnTempMessage) OnTempMessage(text);
}

void TCADView::ShowProgress(const std::string& caption, int max, int position) {
  // The state follows max alone, with or without a callback. A scope started with a max of 0
  // therefore never counts as open.
  FIsProgressOpen = max > 0;
  if (OnProgress) OnProgress(caption, max, position);
}

int TCADView::ExecCmd(const std::string& name, const std::string& argument) {
  return OnDialog ? OnDialog(name, argument) : 0;
}

TProgressScope::TProgressScope(TCADView& view, const std::string& caption, int max, std::string finishedText)
    : FView(view), FMax(max), FFinishedText(std::move(finishedText)) {
  FView.ShowProgress(caption, FMax, 0);
}

void TProgressScope::MoveTo(int position) {
  FPosition = position;
  FView.ShowProgress({}, FMax, FPosition);
}

TShowProgressTool TProgressScope::Tool(double from, double to) const {
  // Captures the view itself and not this scope, so the reporting function stays valid after the
  // scope ends, as long as the view lives.
  const auto report = [&view = FView](const std::string& caption, int max, int position) {
    view.ShowProgress(caption, max, position);
  };
  return TShowProgressTool(report, from, to);
}

}  // namespace dravik
