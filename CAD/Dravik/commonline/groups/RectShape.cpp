/*
 * Decides whether a shape can be a grid cell. SetByShape unwraps a part into its pieces, splits
 * them into outline and inner shapes, and hands the outline to IsRect. That picks the test by
 * curve type, and both tests end in AreCorners, so any starting corner and either direction will
 * do.
 */
#include "CAD/Dravik/commonline/groups/RectShape.h"

#include <algorithm>

#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"

namespace dravik::commonline::groups {
namespace {

// The two alternatives are a first side that is vertical and one that is horizontal: (0,0), (0,5),
// (8,5), (8,0) passes by the first.
bool AreCorners(TPoint2D a, TPoint2D b, TPoint2D c, TPoint2D d) {
  return (fEqual(a.X, b.X) && fEqual(b.Y, c.Y) && fEqual(c.X, d.X) && fEqual(d.Y, a.Y)) ||
         (fEqual(a.Y, b.Y) && fEqual(b.X, c.X) && fEqual(c.Y, d.Y) && fEqual(d.X, a.X));
}

bool IsRectPolyline(const TZorLwPolyline& polyline) {
  const std::vector<TZorPolyPoint>& points = polyline.Points();
  const bool hasFourSides = (points.size() == 4 && polyline.GetIsClosed()) ||
                            (points.size() == 5 && points.back().Point.Equals(points.front().Point));
  // The side count is tested first, as the corner test reads points 0 to 3.
  return hasFourSides &&
         std::ranges::all_of(points, [](const TZorPolyPoint& point) { return fEqual(point.Bulge, 0); }) &&
         AreCorners(points[0].Point, points[1].Point, points[2].Point, points[3].Point);
}

// The control points must share the coordinate too, or the side would bow between ends that are in
// line.
bool IsAxisParallel(const TBezierSegment2D& segment) {
  const auto shares = [&](double TPoint2D::*axis) {
    const double value = segment.StartPt.*axis;
    return fEqual(segment.Control1.*axis, value) && fEqual(segment.Control2.*axis, value) &&
           fEqual(segment.EndPt.*axis, value);
  };
  return shares(&TPoint2D::X) || shares(&TPoint2D::Y);
}

bool IsRectBezier(const TZorPolyBezier& bezier) {
  const std::vector<TBezierSegment2D>& sides = bezier.Segments();
  return sides.size() == 4 && (bezier.GetIsClosed() || sides.back().EndPt.Equals(sides.front().StartPt)) &&
         std::ranges::all_of(sides, IsAxisParallel) &&
         AreCorners(sides[0].StartPt, sides[1].StartPt, sides[2].StartPt, sides[3].StartPt);
}

}  // namespace

bool TRectShape::SetByShape(const TShapePtr& shape) {
  RefShape = shape;
  TShapePtr outline = shape;
  if (const TInsertPtr insert = As<TZorInsert>(shape)) {
    if (!insert->IsPart()) return false;
    TZorShapes pieces;
    insert->ExplodeTo(pieces);
    InnerShapes = pieces.All();
    if (InnerShapes.empty()) return false;
    // The last piece of the explosion is taken as the outline, so the order of the pieces matters.
    outline = InnerShapes.back();
    InnerShapes.pop_back();
  }
  Rect = outline->GetBoundBox();
  return IsRect(outline);
}

bool TRectShape::IsRect(const TShapePtr& shape) {
  if (const auto polyline = As<TZorLwPolyline>(shape)) return IsRectPolyline(*polyline);
  const auto bezier = As<TZorPolyBezier>(shape);
  return bezier && IsRectBezier(*bezier);
}

}  // namespace dravik::commonline::groups
