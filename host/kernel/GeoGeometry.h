#pragma once

#include "host/geometry/LABPolyline.h"
#include "host/kernel/Handles.h"

namespace dravik {

/// What a drawn path stands for.
enum class TPathKind {
  Cut = 0,
  LeadIn = 1,
  LeadOut = 2,
  InvalidLead = 3,
  MicroJoint = 4,  ///< The stretch left uncut.
  FlyGap = 5,
  StopPoint = 6,
  Contour = 7,  ///< The drawn curve beside its compensated tool path.
  Point = 8,
};

/// One drawn primitive. A point is a path of one segment without length.
struct TGeoWorldMeta {
  TPathKind Kind = TPathKind::Cut;
  TLABPolyline Path;
};

/// What one shape drew.
struct TGeoEntity {
  const TZorShape* Shape = nullptr;
  int ChannelPort = 1;
  bool IsSelected = false;
  std::vector<TGeoWorldMeta> Metas;
};

/// The display list: shapes draw into it, in the order and direction of their cut, and the canvas paints from it.
class TGeoGeometry {
 public:
  /// With `withTechnology` false a curve draws only itself, whole, from its cut start to its cut end.
  explicit TGeoGeometry(bool withTechnology = true) : FWithTechnology(withTechnology) {}

  bool WithTechnology() const { return FWithTechnology; }
  const std::vector<TGeoEntity>& Entities() const { return FEntities; }
  void Clear() { FEntities.clear(); }

  /// Opens an entity in the style of `shape`, and sets the path kind to Cut.
  void BeginEntity(const TZorShape& shape);
  void SetPathKind(TPathKind kind) { FKind = kind; }
  /// Each adds one primitive to the open entity, or to an anonymous one.
  void Path(TLABPolyline path);
  void Line(TPoint2D start, TPoint2D end);
  void Bezier(const TBezierSegment2D& bezier);
  void Point(TPoint2D point) { Line(point, point); }

 private:
  bool FWithTechnology;
  TPathKind FKind = TPathKind::Cut;
  std::vector<TGeoEntity> FEntities;
};

}  // namespace dravik
