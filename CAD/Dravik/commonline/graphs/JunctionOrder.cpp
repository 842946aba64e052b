/*
 * Ranks the curves that leave a junction counter-clockwise, either by their turn from a reference
 * angle or by their place along a closed polyline. The polyline order fixes its starting vertex on
 * construction; each comparison then counts positions on from there, and angles decide between
 * exits at one vertex.
 */
#include "CAD/Dravik/commonline/graphs/JunctionOrder.h"

#include <utility>

namespace dravik::commonline {
namespace {

/// The counter-clockwise turn between two angles of [0, 2π).
double Turn(double from, double to) { return to < from ? to - from + kTwoPi : to - from; }

}  // namespace

bool TSegComparer::operator()(const TJunctionExit& left, const TJunctionExit& right) const {
  return Turn(FAng, left.Angle) < Turn(FAng, right.Angle);
}

TIsoComparer::TIsoComparer(TVPolyline2D polyline, bool isClockwise, TPoint2D refPt, std::optional<double> refAngle)
    : FPoly(std::move(polyline)), FAng(refAngle) {
  // Reversed before the split is sought, since that is an index into the reversed points.
  if (isClockwise) FPoly.Reverse();
  SPlitIdx = FAng ? IndexOfPt(refPt) : SplitAtHeight(refPt.Y);
}

int TIsoComparer::IndexOfPt(TPoint2D point) const {
  for (int index = 0; index < FPoly.SegmentCount(); ++index) {
    if (point.Equals(FPoly.Points[index])) return index;
  }
  return -1;
}

int TIsoComparer::SplitAtHeight(double y) const {
  const std::vector<TPoint2D>& points = FPoly.Points;
  if (points.size() < 2 || fSmall(points.front().Y, y)) return 0;
  int index = FPoly.Count() - 1;
  if (fEqual(points.front().Y, y)) {
    while (index > 0 && fEqual(points[index - 1].Y, y)) --index;
    return index;
  }
  // The start lies above the height: going backwards, the last vertex not above it is taken, or 0.
  --index;
  while (index > 0 && fGreat(points[index].Y, y)) --index;
  return index;
}

int TIsoComparer::PositionOf(const TJunctionExit& exit) const {
  const int index = IndexOfPt(exit.Point);
  // With 4 segments and a split at 2, vertices 2, 3, 0, 1 take positions 2, 3, 4, 5; an exit at
  // vertex 2 more than half a turn past the arrival takes 6.
  const bool liesBehindArrival = index == SPlitIdx && FAng && Turn(*FAng, exit.Angle) > kPi;
  return index < SPlitIdx || liesBehindArrival ? index + FPoly.SegmentCount() : index;
}

bool TIsoComparer::operator()(const TJunctionExit& left, const TJunctionExit& right) const {
  const int leftPosition = PositionOf(left);
  const int rightPosition = PositionOf(right);
  return leftPosition != rightPosition ? leftPosition < rightPosition : Turn(left.Angle, right.Angle) < kPi;
}

}  // namespace dravik::commonline
