#pragma once

#include "host/kernel/ZorCurve.h"

// Cutting orders that pass over a group from one side to the other.

namespace dravik::commonline {

/// A sorter style, and the point from which the head comes.
struct TSweep {
  int SortStyle = 0;
  TPoint2D Start;
};

template <class TShape>
TRect2D BoxOf(const std::vector<std::shared_ptr<TShape>>& shapes) {
  TRect2D box;
  for (const auto& shape : shapes) box.Extend(shape->GetBoundBox());
  return box;
}

/// The sweep over the curves that AlgParams.FArrayDirection asks for.
TSweep ArraySweepOver(const TCurveList& curves, int arrayDirection);

/// The same shapes, unchanged, in the order of the sweep; in their own when the host has no sorter.
TZorShapeList Swept(const TZorShapeList& shapes, const TSweep& sweep);
TCurveList Swept(const TCurveList& curves, const TSweep& sweep);
/// From the minimum corner of their box.
TCurveList SweptRightward(const TCurveList& curves);

}  // namespace dravik::commonline
