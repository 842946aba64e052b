#include "CAD/Dravik/shaping/OffsetNearestFinder.h"

#include "host/geometry/GeometryUtils.h"
#include "host/kernel/Intersection.h"

namespace dravik::shaping {
namespace {

/// How far the bisector is followed, in offset distances.
constexpr double kBisectorReach = 60;

}  // namespace

double TOffsetNearestFinder::OffsetNearest(const TZorCurve& source, const TCurvePtr& offset, double param,
                                           double distance) {
  Assert(offset != nullptr, "There is no offset curve.", "CAD\\Dravik\\PolyOfstExt");
  const TPoint2D point = source.PointAtParam(param);
  const TPoint2D arriving = source.TangentBefore(param);
  const TPoint2D leaving = source.TangentAfter(param);
  const double turn = arriving.CrossMul(leaving);
  if (fEqual(turn, 0)) return offset->ParamAtPoint(point);

  // This one points to the outside of the turn.
  const TLine2D bisector = TGeometryUtils::CalcAngleBisector(point + arriving, point, point - leaving);
  const bool isOffsetOnTheRight = source.IsClockwise() != (distance > 0);
  const bool isOffsetInsideTurn = isOffsetOnTheRight != (turn > 0);
  const double reach = std::abs(distance) * kBisectorReach;
  TZorLineShapeIntersects crossings;
  crossings.CheckIntersect(offset, bisector.Stretch(isOffsetInsideTurn ? -reach : reach));
  return crossings.Items.empty() ? offset->ParamAtPoint(point) : crossings.Items.front().ParamOnShape;
}

}  // namespace dravik::shaping
