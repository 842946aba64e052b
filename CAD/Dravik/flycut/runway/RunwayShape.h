#pragma once

#include "host/kernel/Handles.h"
#include "host/runtime/Errors.h"
#include "host/types/Line2D.h"

namespace dravik::flycut {

/// A contour that was taken for a slot and is none.
class EInvalidShape : public Exception {
 public:
  EInvalidShape() : Exception("Invalid Shape") {}
};

/// `a` and `b` point the same way, within the angle whose sine is `sine`.
bool IsSameDirection(TPoint2D a, TPoint2D b, double sine);

/// A slot: an outline whose two longest straight sides are parallel, equally long and face each other.
///
/// Top, bottom, left and right are those of the slot's own frame. An upright slot has its top on the right and its
/// left end above.
struct TRunwayShape {
  /// Throws EInvalidShape for a curve that is no slot.
  explicit TRunwayShape(const TZorCurve& curve);

  /// Makes the cut start at the far end of the side along which the head arrives, and carry on in its direction.
  void Orient(bool alongTop, bool rightward);
  /// The outline as it goes into a fly-cut: without leads, and with its joints, if kept, clear of the cut start.
  TCurvePtr RefShapeClone(bool keepJoints) const;

  /// A copy of the outline.
  TCurvePtr RefCurve;
  TPoint2D CenterPoint;
  TPoint2D LeftTop;
  TPoint2D RightTop;
  TPoint2D LeftBottom;
  TPoint2D RightBottom;
  /// Where its centre line lies: the x of an upright slot, else the y at x = 0.
  double Intercept = 0;

  // Set by Orient.
  /// Where the head reaches the side when it comes from another row.
  TPoint2D TransitionPoint;
  /// The cut start.
  TPoint2D ConnectPoint;
  /// The direction of travel along the row.
  TPoint2D ShapeVec;
};

}  // namespace dravik::flycut
