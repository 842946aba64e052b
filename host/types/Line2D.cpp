/*
 * Measures a straight segment with dot and cross products of its vector, and tells how it meets
 * another segment or a box. RelationWithSegLine takes its answer from CrossSegments, and
 * Intersect, IntersectWith and CheckOverlap build on it. Cross stands apart, since it treats both
 * segments as infinite lines.
 */
#include "host/types/Line2D.h"

#include "host/types/Crossings.h"

namespace dravik {
namespace {

// Gives the 0 promised for segments without extent, where the division would yield NaN or
// infinity.
double Share(double part, double whole) { return whole != 0 ? part / whole : 0; }

}  // namespace

double TLine2D::ParamOfPoint(TPoint2D point) const {
  // For (0, 0) to (4, 0) and the point (1, 3) this is 4 / 16 = 0.25.
  return Share((point - StartPt).DotMul(Vector()), Vector().SquaredLength());
}

double TLine2D::ParamOfLength(double length) const { return Share(length, Length()); }

double TLine2D::CalculateY(double x) const { return Share(x - StartPt.X, Vector().X); }

double TLine2D::CalculateX(double y) const { return Share(y - StartPt.Y, Vector().Y); }

TNearestPoint TLine2D::GetClosedPointTo(TPoint2D point) const {
  const double param = std::clamp(ParamOfPoint(point), 0.0, 1.0);
  const TPoint2D foot = EvalPoint(param);
  return {foot, param, foot.DistanceTo(point)};
}

double TLine2D::DistanceDirect(TPoint2D point) const {
  const double length = Length();
  // The cross product is the area of a parallelogram on the segment, so dividing by the base
  // leaves the height.
  return length > 0 ? std::abs(Vector().CrossMul(point - StartPt)) / length : StartPt.DistanceTo(point);
}

std::optional<TPoint2D> TLine2D::Cross(const TLine2D& other, TGeTolerance tol) const {
  const double area = Vector().CrossMul(other.Vector());
  // Dividing by both lengths would leave the sine of the angle, so the test does not depend on
  // size. A segment without length fails it too, which protects the division below.
  if (!(std::abs(area) > tol.EqualVector * Length() * other.Length())) return std::nullopt;
  // (0, 0) to (2, 0) against (1, -1) to (1, 1) gives 2 / 4 = 0.5, the point (1, 0).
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

std::optional<TPoint2D> TLine2D::Intersect(const TLine2D& other, double tol) const {
  const TSegContact contact = RelationWithSegLine(other, tol);
  if (contact.Relation != TSegRelation::Point) return std::nullopt;
  return contact.First;
}

TSegMeeting TLine2D::IntersectWith(const TLine2D& other, TGeTolerance tol) const {
  const TSegRelation relation = RelationWithSegLine(other, tol.EqualPoint).Relation;
  if (relation == TSegRelation::Apart) return TSegMeeting::Apart;
  if (relation == TSegRelation::Overlap) return TSegMeeting::Overlap;
  // One end within tolerance of the other segment is enough, so a T-junction is a Touch.
  const bool atEnd =
      IsOn(other.StartPt, tol) || IsOn(other.EndPt, tol) || other.IsOn(StartPt, tol) || other.IsOn(EndPt, tol);
  return atEnd ? TSegMeeting::Touch : TSegMeeting::Cross;
}

bool TLine2D::IntersectWith(const TRect2D& box, double tol) const {
  if (!box.IsValid() || !GetBoundBox().IntersectWith(box, tol)) return false;
  // Besides the axes, only the normal of the segment can part it from a box.
  const TPoint2D normal = GetDirection().RotateCcw90();
  // Half the box's extent along the normal: a 2 by 2 box seen at 45 degrees reaches 1.414, its
  // half diagonal. A segment without length has a zero normal, so the box test above decides
  // alone.
  const double reach = (std::abs(normal.X) * box.Width() + std::abs(normal.Y) * box.Height()) / 2;
  return std::abs(normal.DotMul(box.CenterPoint() - StartPt)) <= reach + tol;
}

TOverlapRelation TLine2D::CheckOverlap(const TLine2D& first, const TLine2D& second, double tol) {
  // Both ends on a straight segment put everything between them on it. Containment is settled
  // first, because RelationWithSegLine would report it as an overlap too.
  const bool firstOnSecond = second.IsOn(first.StartPt, tol) && second.IsOn(first.EndPt, tol);
  const bool secondOnFirst = first.IsOn(second.StartPt, tol) && first.IsOn(second.EndPt, tol);
  if (firstOnSecond) return secondOnFirst ? TOverlapRelation::Coincide : TOverlapRelation::FirstOnSecond;
  if (secondOnFirst) return TOverlapRelation::SecondOnFirst;
  const bool overlap = first.RelationWithSegLine(second, tol).Relation == TSegRelation::Overlap;
  return overlap ? TOverlapRelation::Partial : TOverlapRelation::None;
}

}  // namespace dravik
