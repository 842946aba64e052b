#pragma once

#include <optional>

#include "host/kernel/ZorPolyCurve.h"

namespace dravik::editing {

// These read single segments of a polyline or poly-Bezier, without building the geometry of the whole after each edit.
int SegmentCountOf(const TZorPolyCurve& curve);
TLABSegline SegmentOf(const TZorPolyCurve& curve, int index);

/// How one end of a straight segment gets to a new point with the curve staying connected. It is planned without
/// touching the curve, so that it can be judged first.
///
/// A free end just moves. A vertex shared with a straight neighbour slides along that neighbour, if it need not go
/// further than the limit. Otherwise the vertex stays, and a short jog leads from it to the new point.
class TVertexEdit {
 public:
  /// The cost when the neighbour is parallel to the moved segment.
  static constexpr double kParallelNeighbour = -1;

  TVertexEdit(const TZorPolyCurve& curve, int index, TPoint2D point, double maxOffset, bool isStart);

  /// How far the vertex moves, or kParallelNeighbour.
  double Cost() const { return FCost; }
  /// The segments that go, and those that come in their place.
  const std::vector<TLABSegline>& Removed() const { return FRemoved; }
  const std::vector<TLABSegline>& Added() const { return FAdded; }

  /// To the curve that it was planned for.
  void ApplyTo(TZorPolyCurve& curve) const;

 private:
  void PlanSegments(const TZorPolyCurve& curve, int first, int count, const std::vector<TPoint2D>& vertices);

  /// The index of the first segment that goes.
  int FFirst = 0;
  std::vector<TLABSegline> FRemoved;
  std::vector<TLABSegline> FAdded;
  double FCost = 0;
};

}  // namespace dravik::editing
