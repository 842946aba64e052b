/*
 * Files drawn primitives in a display list: BeginEntity opens an entry, and lines and curves alike
 * pass through Path, which adds them to the last entry under the current kind.
 */
#include "host/kernel/GeoGeometry.h"

#include "host/kernel/ZorShape.h"

namespace dravik {

void TGeoGeometry::BeginEntity(const TZorShape& shape) {
  // The shape is held by plain pointer and must outlive the entry, while its port and selection
  // are copied as of now.
  FEntities.push_back({&shape, shape.GetChannelPort(), shape.IsSelected(), {}});
  FKind = TPathKind::Cut;
}

void TGeoGeometry::Path(TLABPolyline path) {
  if (path.IsEmpty()) return;
  if (FEntities.empty()) FEntities.emplace_back();
  FEntities.back().Metas.push_back({FKind, std::move(path)});
}

void TGeoGeometry::Line(TPoint2D start, TPoint2D end) { Path(TLABPolyline({TLABSegline(TLine2D{start, end})})); }

void TGeoGeometry::Bezier(const TBezierSegment2D& bezier) { Path(TLABPolyline({TLABSegline(bezier)})); }

}  // namespace dravik
