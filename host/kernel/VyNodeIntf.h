#pragma once

#include "host/geometry/LABPolyline.h"
#include "host/kernel/Handles.h"

namespace dravik {

/// What the sorters need to know of anything that they put in order. Every shape is one, and so is every node of the
/// drawing tree; the address is its identity.
class IVyNode {
 public:
  virtual ~IVyNode() = default;

  /// Null for a common-line group.
  virtual TShapePtr NodeShape() = 0;
  /// The exact outline. Open curves, texts and points have one too.
  virtual TLABPolyline NodeLoop() const = 0;
  /// The sampled outline; a closed loop repeats its first point.
  virtual TVHPolygon NodePolygon() const = 0;
  virtual double NodeArea() const = 0;
  virtual bool NodeIsClosed() const = 0;
  virtual TRect2D NodeBoundBox() const = 0;
  /// Where the cut starts and where it ends.
  virtual TPoint2D NodeStart() const = 0;
  virtual TPoint2D NodeEnd() const = 0;
  /// Reverses the direction of the cut; of a part, only its outline's.
  virtual void NodeReverse() = 0;
};

using TVyNodeList = std::vector<IVyNode*>;

}  // namespace dravik
