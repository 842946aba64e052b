#pragma once

#include <dl_entities.h>
#include <dl_extrusion.h>

#include "host/kernel/ZorLwPolyline.h"
#include "runner/dxf/Splines.h"

/// The shapes that DXF entities stand for, seen from above. Each maker answers null for an entity without extent.

namespace dravik::runner {

/// Takes the coordinates of an entity's own plane, which is normal to its extrusion direction, to the drawing.
TMatrix2D PlaneMatrix(const DL_Extrusion& extrusion);

// These are in the entity's own plane.
TShapePtr MakeCircle(const DL_CircleData& circle);
TShapePtr MakeArc(const DL_ArcData& arc);
TShapePtr MakePolyline(std::vector<TZorPolyPoint> vertices, bool closed);
TShapePtr MakeText(const DL_TextData& text);

// These are in drawing coordinates.
TShapePtr MakeEllipse(const DL_EllipseData& ellipse, const DL_Extrusion& extrusion);
TShapePtr MakeSpline(const TSpline& spline);
TShapePtr MakeMText(const DL_MTextData& text, std::string_view content, const DL_Extrusion& extrusion);

/// A drawing keeps an arc by its centre and radius, so an arc that lies within the bound about a centre beyond it is
/// the line between its ends, where it strays from that by no more than the point tolerance. Any other shape is
/// answered as it is.
TShapePtr StraightenedIfCentredBeyond(TShapePtr shape);
/// Why the shape of an entity cannot be read: it is not within the bound (TZorShape::IsWithinBound).
std::string BeyondBoundReason(const TZorShape& shape);

}  // namespace dravik::runner
