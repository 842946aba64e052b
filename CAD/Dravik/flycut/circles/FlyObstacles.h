#pragma once

#include <optional>

#include "host/geometry/BoxIndex.h"
#include "host/geometry/LABPolyline.h"
#include "host/kernel/Handles.h"

namespace dravik::flycut {

/// What a safe flight must not cross: the other shapes of the drawing, and the circles that are cut before it.
class TFlyObstacles {
 public:
  /// A shape that is no curve counts by the outline of its box.
  void Add(const TShapePtr& shape);
  int Count() const { return CountOf(FObstacles); }

  /// Whether `flight` meets one of the first `count` obstacles anywhere but at its own start.
  bool CheckCrossWithHoles(const TCurvePtr& flight, int count) const;

 private:
  struct TObstacle {
    bool IsCrossedBy(const TZorLwPolyline& flight) const;

    TCurvePtr Curve;
    /// The chords of a curve that is neither a polyline nor a circle, made when they are first needed.
    mutable std::optional<TLABPolyline> Chords{};
  };

  std::vector<TObstacle> FObstacles;
  TBoxIndex FIndex;
};

}  // namespace dravik::flycut
