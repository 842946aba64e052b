#pragma once

#include <optional>
#include <set>

#include "host/app/Interface.h"
#include "host/kernel/GeoGeometry.h"
#include "host/kernel/ZorShape.h"

namespace dravik {

/// The snap points that the user has switched on, and where they are looked for.
struct TSnapRequest {
  std::set<TZorKeyPointType> Kinds;
  /// The cursor, and the point from which perpendiculars and tangents are drawn.
  TPoint2D Point;
  TPoint2D From;
  /// How far from the cursor a snap point may lie.
  double Tolerance = 0;
  /// Milliseconds for the search of each kind.
  int TimeLimit = 0;
};

/// Object snaps on the primitives of a display list.
struct IMetaSnap : IInterface {
  static constexpr std::string_view kGuid = "{326A97DC-0ACC-4EEF-B1DA-406147B78B56}";

  /// Tries Perpendicular, Tangent, Intersection and Nearest in that order, and answers the first that it finds.
  virtual std::optional<TZorKeyPoint> CheckSnap(const std::vector<TGeoWorldMeta>& metas,
                                                const TSnapRequest& request) const = 0;
};

}  // namespace dravik
