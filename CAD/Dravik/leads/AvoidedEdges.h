#pragma once

#include "host/geometry/BoxIndex.h"
#include "host/kernel/Handles.h"
#include "host/types/LABSegline.h"

namespace dravik::leads {

/// The lines and arcs on which no lead should start.
class TAvoidedEdges {
 public:
  /// Shapes of other classes do not count.
  explicit TAvoidedEdges(const TZorShapeList& shapes = {});
  /// Those that the host names for the portion; none when it does not offer that service.
  static TAvoidedEdges Of(const TZorDocPortion& portion);

  /// The segment runs along one of them for a stretch.
  bool Overlaps(const TLABSegline& segment) const;

 private:
  std::vector<TLine2D> FLines;
  std::vector<TArc2D> FArcs;
  TBoxIndex FLineBoxes;
  TBoxIndex FArcCenters;
};

}  // namespace dravik::leads
