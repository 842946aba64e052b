#include "host/types/Line2D.h"

#include "host/types/Crossings.h"

namespace dravik {

double TLine2D::ParamOfPoint(TPoint2D point) const {
  const double squaredLength = Vector().SquaredLength();
  return squaredLength > 0 ? (point - StartPt).DotMul(Vector()) / squaredLength : 0;
}

TNearestPoint TLine2D::GetClosedPointTo(TPoint2D point) const {
  const double param = std::clamp(ParamOfPoint(point), 0.0, 1.0);
  const TPoint2D foot = EvalPoint(param);
  return {foot, param, foot.DistanceTo(point)};
}

double TLine2D::DistanceDirect(TPoint2D point) const {
  const double length = Length();
  return length > 0 ? std::abs(Vector().CrossMul(point - StartPt)) / length : StartPt.DistanceTo(point);
}

std::optional<TPoint2D> TLine2D::Cross(const TLine2D& other, TGeTolerance tol) const {
  const double area = Vector().CrossMul(other.Vector());
  if (!(std::abs(area) > tol.EqualVector * Length() * other.Length())) return std::nullopt;
  TPoint2D point = EvalPoint((other.StartPt - StartPt).CrossMul(other.Vector()) / area);
  // EvalPoint is exact across this line if it is parallel to an axis; the other line deserves the same.
  if (other.StartPt.X == other.EndPt.X) point.X = other.StartPt.X;
  if (other.StartPt.Y == other.EndPt.Y) point.Y = other.StartPt.Y;
  return point;
}

TSegContact TLine2D::RelationWithSegLine(const TLine2D& other, double tol) const {
  const TCrossings shared = CrossSegments(*this, other, tol);
  if (!shared.Overlaps.empty()) {
    return {TSegRelation::Overlap, shared.Overlaps.front().From.Point, shared.Overlaps.front().To.Point};
  }
  if (shared.Points.empty()) return {};
  return {TSegRelation::Point, shared.Points.front().Point, shared.Points.front().Point};
}

}  // namespace dravik
