#pragma once

#include "host/app/Interface.h"
#include "host/kernel/Handles.h"

namespace dravik {

/// Tells the automatic placing of leads which edges to keep off.
struct ILeadAvoidance : IInterface {
  static constexpr std::string_view kGuid = "{60C0EDF4-1E2E-471A-86A3-A9C4A9F748F1}";

  /// New lines and arcs, in drawing coordinates, on which no lead should start.
  virtual TZorShapeList GetShapesToAvoid(const TZorDocPortion& portion) = 0;
};

/// Names the stretches that two closed contours share: beside them lies the neighbour, not scrap.
class TSharedEdgeAvoidance : public ILeadAvoidance {
 public:
  /// Each stretch comes twice, once as either contour runs through it.
  TZorShapeList GetShapesToAvoid(const TZorDocPortion& portion) override;
};

}  // namespace dravik
