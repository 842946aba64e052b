/*
 * Previews and makes the extension of the curve under the pointer. Each mouse move picks the curve
 * and computes FExtension, Paint draws it, and a click commits a lengthened clone through the base
 * class. The click uses the result of the last move and computes nothing anew.
 */
#include "CAD/Dravik/editing/ExtendCommand.h"

#include "host/app/AppSystem.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/view/CADView.h"

namespace dravik::editing {
namespace {

constexpr TPen kExtensionPen{clYellow, 1, TPenStyle::psDot};

// Segments without length at the tail go first, for otherwise the next deletion would take one of
// them instead of the segment that is to be replaced. The polyline must have a segment with
// length.
void ReplaceLastSegment(TZorLwPolyline& polyline, const TLABSegline& segment) {
  while (polyline.GetSegment(polyline.GetSemgentCount() - 1).ToSegline().IsPoint()) polyline.DeleteLastPoint();
  polyline.DeleteLastPoint();
  polyline.AddChain(TLABPolyline({segment}));
}

/// A lengthened clone, with the joints where they were.
TCurvePtr ExtendShape(const TZorCurve& source, const TCurveExtension& extension) {
  TCurvePtr curve = CloneOf(source);
  const TLABSegline& segment = extension.Segment;
  if (const auto line = As<TZorLine>(curve)) {
    // The extension's segment runs outwards at either end of the curve, so its end point is the
    // new start when IsAtStart is set. For the same reason the arc below is reversed, and the
    // polyline is turned round and back.
    extension.IsAtStart ? line->SetStartPoint(segment.EndPoint()) : line->SetEndPoint(segment.EndPoint());
  } else if (const auto arc = As<TZorArc>(curve)) {
    arc->SetByArc(extension.IsAtStart ? segment.ToArc().Reversed() : segment.ToArc());
  } else if (const auto polyline = As<TZorLwPolyline>(curve)) {
    if (extension.IsAtStart) polyline->ReverseDir();
    ReplaceLastSegment(*polyline, segment);
    if (extension.IsAtStart) polyline->ReverseDir();
  }
  curve->AssignPlaces(source);
  return curve;
}

}  // namespace

void TCADExtendCommand::MouseMove(TShiftState shift, TPoint2D point) {
  TCADModifyShapeCmd::MouseMove(shift, point);
  // This overrides what the base class may just have selected by window, and CheckCanExtend reads
  // the selection, so it has to come before that call.
  SelectAt(point);
  FSelectStartPos = FSelectCrossPos = point;
  FExtension = CheckCanExtend(point);
}

void TCADExtendCommand::MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) {
  TCADModifyShapeCmd::MouseDown(button, shift, point);
  if (FExtension) return CommitReplacement({ExtendShape(*FOriShape, *FExtension)});
  if (FSelections.empty()) return;
  AppSys().ShowMessageBox(FExtender.FoundNoBoundary() ? Cadstrs::SCannotFindExtendBoundary
                                                      : Cadstrs::SNotSupportExtend);
}

std::optional<TCurveExtension> TCADExtendCommand::CheckCanExtend(TPoint2D point) {
  if (FSelections.empty()) return std::nullopt;
  const TCurvePtr& curve = FSelections.front();
  if (curve->GetIsClosed() || Is<TZorPolyBezier>(curve)) return std::nullopt;
  // The extender is set up once per curve and not on every move along it.
  if (curve != FOriShape) {
    FOriShape = curve;
    FExtender.SetCurve(curve, View().Portion().GetShapes());
  }
  return FExtender.Extended(point);
}

void TCADExtendCommand::Paint(TCADCanvas& canvas) {
  TCADModifyShapeCmd::Paint(canvas);
  canvas.Clear();
  if (FSelections.empty()) return;
  if (FExtension) canvas.DrawPath(TLABPolyline({FExtension->Segment}), kExtensionPen);
  canvas.DrawShape(FExtension ? *FExtension->Boundary : *FSelections.front(), kHighlightPen);
}

std::string TCADExtendCommand::GetCommandDesc() const { return Cadstrs::ScmdExtend; }

}  // namespace dravik::editing
