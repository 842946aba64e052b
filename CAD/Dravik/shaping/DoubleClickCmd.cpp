/*
 * Gives commands that act along a line their two clicks, their preview and their handling of
 * inserts. BeginCommand sorts the drawing into candidate curves and closed inserts, and the second
 * click commits if CheckCommit agrees. InternalCommit then opens the inserts that the line crosses
 * and hands over to the replacing base. FAddList and FDeletedList hold the pending change, which
 * the last helpers here keep consistent.
 */
#include "CAD/Dravik/shaping/DoubleClickCmd.h"

#include "host/kernel/Intersection.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/view/CADView.h"

namespace dravik::shaping {

TCmdBaseWithDoubleClick::TOpenedInsert TCmdBaseWithDoubleClick::TOpenedInsert::Of(const TInsertPtr& insert) {
  TZorShapes pieces;
  insert->ExplodeTo(pieces);
  return {insert, pieces.Live()};
}

void TCmdBaseWithDoubleClick::BeginCommand() { PrepareShapes(View().Portion().GetShapes()); }

void TCmdBaseWithDoubleClick::PrepareShapes(TZorShapes& shapes) {
  TZorShapeList cut = shapes.Live();
  std::erase_if(cut, [](const TShapePtr& shape) { return shape->GetChannelPort() == kUncutPort; });
  FCandidates = OfClass<TZorCurve>(cut);
  FClosedInserts = OfClass<TZorInsert>(cut);
}

void TCmdBaseWithDoubleClick::MouseDown(TMouseButton /*button*/, TShiftState shift, TPoint2D point) {
  // Flipped before CheckCommit runs, so a refused line leaves the command ready for a new start
  // point.
  FHasStartPoint = !FHasStartPoint;
  if (FHasStartPoint) {
    FLine = {point, point};
    return View().ShowMessage(EndPointPrompt());
  }
  SetEndPoint(shift, point);
  View().Canvas().Clear();
  if (CheckCommit()) Commit();
}

void TCmdBaseWithDoubleClick::MouseMove(TShiftState shift, TPoint2D point) {
  if (!FHasStartPoint) return;
  SetEndPoint(shift, point);
  View().Canvas().Clear();
  DrawLine(View().Canvas());
}

void TCmdBaseWithDoubleClick::SetEndPoint(TShiftState shift, TPoint2D point) {
  FLine.EndPt = point;
  if (!shift.Shift) return;
  // From a start at (0, 0), the point (3, 5) gives (0, 5) and (5, 3) gives (5, 0); a tie such as
  // (4, 4) turns horizontal and gives (4, 0).
  if (const TPoint2D way = FLine.Vector(); std::abs(way.Y) > std::abs(way.X)) {
    FLine.EndPt.X = FLine.StartPt.X;
  } else {
    FLine.EndPt.Y = FLine.StartPt.Y;
  }
}

void TCmdBaseWithDoubleClick::DrawLine(TCADCanvas& canvas) {
  canvas.DrawLine(FLine.StartPt, FLine.EndPt, TCADCanvas::kRubberBandPen);
}

void TCmdBaseWithDoubleClick::InternalCommit() {
  // Has to precede the base call, so that the curves of crossed inserts are among the candidates
  // by then.
  OpenCrossedInserts();
  TCmdBaseReplacing::InternalCommit();
  FCandidates = TCurveList();
  FInsertList.clear();
}

void TCmdBaseWithDoubleClick::AfterCommit() {
  TCmdBaseReplacing::AfterCommit();
  DoAfterCommit();
}

void TCmdBaseWithDoubleClick::DoAfterCommit() { View().CommandManager().RepeatLastCommand(); }

void TCmdBaseWithDoubleClick::OpenCrossedInserts() {
  for (const TInsertPtr& insert : std::exchange(FClosedInserts, {})) {
    // The box test passes over distant inserts before their curves are intersected.
    if (!FLine.IntersectWith(insert->GetBoundBox())) continue;
    if (TZorLineShapeIntersects().CheckIntersect(insert->GetShapes().LiveCurves(), FLine) > 0)
      Open(TOpenedInsert::Of(insert));
  }
}

void TCmdBaseWithDoubleClick::Open(TOpenedInsert insert) {
  const TCurveList curves = OfClass<TZorCurve>(insert.Shapes);
  FCandidates.insert(FCandidates.end(), curves.begin(), curves.end());
  FInsertList.push_back(std::move(insert));
}

void TCmdBaseWithDoubleClick::ReplaceOpenedInserts() {
  for (const auto& [insert, shapes] : FInsertList) {
    FDeletedList.Add(insert);
    for (const TShapePtr& shape : shapes) {
      // A piece found in FDeletedList was used up by the result and never stood in the drawing
      // itself, so its entry is just dropped. Any other piece is added, or it would vanish with
      // its insert.
      if (!FDeletedList.Remove(shape)) FAddList.Add(shape);
    }
  }
}

TCurveList TCmdBaseWithDoubleClick::RemainingContours() const {
  TCurveList contours = ClosedCurvesOf(View().Portion());
  std::erase_if(contours, [&](const TCurvePtr& contour) { return FDeletedList.Contains(contour); });
  return contours;
}

void TCmdBaseWithDoubleClick::PackIntoBlocks(const std::vector<THoleCurves>& groups) {
  for (const THoleCurves& group : groups) {
    const auto block = std::make_shared<TZorBlock>();
    const auto pack = [&](const TCurvePtr& curve) {
      block->GetShapes().Add(CloneOf(curve));
      // A curve from FAddList is not in the drawing yet, so taking it off that list is enough; one
      // already drawn must be deleted, as its clone in the block takes its place.
      if (!FAddList.Remove(curve)) FDeletedList.Add(curve);
    };
    pack(group.OutLine);
    for (const TCurvePtr& curve : group.InsideLines) pack(curve);
    View().Document().AddBlock(block);
    FAddList.Add(block->NewInsert(block->GetBasePoint()));
  }
}

}  // namespace dravik::shaping
