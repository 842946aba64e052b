/*
 * Computes the tangent along which the head passes from one circle to the next, and the angle
 * turned between two points on a circle.
 */
#include "CAD/Dravik/flycut/circles/CircleConnection.h"

#include "host/kernel/ZorCircle.h"

namespace dravik::flycut {

TCircleConnection::TCircleConnection(const TZorCircle& circleA, const TZorCircle& circleB) {
  constexpr double kMinCenterDistance = 0.0001;
  const TPoint2D offset = circleA.GetCenterPoint() - circleB.GetCenterPoint();
  const double distance = offset.Length();
  const bool isOuter = circleA.IsClockwise() == circleB.IsClockwise();
  const double reach = circleA.GetRadius() + (isOuter ? -circleB.GetRadius() : circleB.GetRadius());
  // Beyond this limit the arc cosine below has no value.
  if (std::abs(reach) > distance || distance < kMinCenterDistance) throw Exception("Connect calculate tangent");

  const double turn = kPi - std::acos(reach / distance);
  // For equal counterclockwise circles with B to the right of A, the offset points to 180° and the
  // turn is 90°. AngleA is 270°, the bottom of A, where the cut heads for B.
  AngleA = NormalAngle(offset.Angle() + (circleA.IsClockwise() ? -turn : turn));
  AngleB = isOuter ? AngleA : NormalAngle(AngleA + kPi);
  ConnLine = {circleA.PointAtAngle(AngleA), circleB.PointAtAngle(AngleB)};
}

// From 350° to 10° this gives 20° counterclockwise and 340° clockwise.
double CalcTurnAngle(double from, double to, bool clockwise) { return NormalAngle(clockwise ? from - to : to - from); }

}  // namespace dravik::flycut
