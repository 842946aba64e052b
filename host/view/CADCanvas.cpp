/*
 * Turns drawing requests into recorded strokes and labels rather than pixels. Lines, rectangles
 * and whole shapes all end up as paths; the screen variants also set the flag that marks their
 * coordinates as pixels. A shape is first drawn into a temporary geometry, whose paths are then
 * stored one by one, so strokes keep the order of the calls until Clear drops them.
 */
#include "host/view/CADCanvas.h"

#include "host/kernel/ZorShape.h"

namespace dravik {
namespace {

TLABPolyline Through(std::vector<TPoint2D> points) { return TLABPolyline(TVPolyline2D{std::move(points)}); }

}  // namespace

void TCADCanvas::Clear() {
  FStrokes.clear();
  FLabels.clear();
}

void TCADCanvas::DrawLine(TPoint2D start, TPoint2D end, const TPen& pen) { DrawPath(Through({start, end}), pen); }

void TCADCanvas::DrawPath(TLABPolyline path, const TPen& pen) { FStrokes.push_back({std::move(path), pen}); }

void TCADCanvas::DrawGeometry(const TGeoGeometry& geometry, const TPen& pen) {
  for (const TGeoEntity& entity : geometry.Entities()) {
    for (const TGeoWorldMeta& meta : entity.Metas) DrawPath(meta.Path, pen);
  }
}

void TCADCanvas::DrawShape(const TZorShape& shape, const TPen& pen) {
  TGeoGeometry geometry;
  shape.Draw(geometry);
  DrawGeometry(geometry, pen);
}

void TCADCanvas::DrawScreenLine(TPoint2D start, TPoint2D end, const TPen& pen) {
  FStrokes.push_back({Through({start, end}), pen, true});
}

void TCADCanvas::DrawScreenRect(const TRect2D& rect, const TPen& pen, std::optional<TColor> fill) {
  // Five points for four corners: the path ends where it began, which closes the outline.
  FStrokes.push_back({Through({rect.Min, rect.XMaxYMin(), rect.Max, rect.XMinYMax(), rect.Min}), pen, true, fill});
}

void TCADCanvas::DrawText(std::string text, TPoint2D screenPoint, TColor color, std::string fontName, int fontSize) {
  FLabels.push_back({std::move(text), screenPoint, color, std::move(fontName), fontSize});
}

}  // namespace dravik
