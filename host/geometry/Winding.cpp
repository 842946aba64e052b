#include "host/geometry/Winding.h"

namespace dravik {
namespace {

/// After so many halvings a piece is no larger than the rounding error of its coordinates.
constexpr int kMaxHalvings = 48;

}  // namespace

void TWindingCounter::Follow(const TLABSegline& segment) {
  LineTo(segment.StartPoint());
  switch (segment.Kind()) {
    case TSegKind::Line: LineTo(segment.EndPoint()); break;
    case TSegKind::Bezier: FollowBezier(segment.ToBezier(), kMaxHalvings); break;
    case TSegKind::Arc:
      if (std::abs(segment.ToArc().SweepAngle) > kPi) MinorArcTo(segment.ToArc(), segment.PointByParam(0.5));
      MinorArcTo(segment.ToArc(), segment.EndPoint());
      break;
  }
}

void TWindingCounter::MinorArcTo(const TArc2D& arc, TPoint2D end) {
  // An arc counts as its chord does, and once more for a point between the two.
  const bool inCircle = (FPoint - arc.Center).SquaredLength() < Sqr(arc.Radius);
  if (inCircle && !end.Equals(FLast, 1e-9 * arc.Radius) && IsLeftOfEdgeTo(end) == arc.IsClockwise())
    FCount += Sign(arc.SweepAngle);
  LineTo(end);
}

void TWindingCounter::FollowBezier(const TBezierSegment2D& bezier, int halvingsLeft) {
  // A piece whose control points stay clear of the point can be pulled straight without passing over it.
  TRect2D hull = TRect2D::CreateNormalize(bezier.StartPt, bezier.EndPt);
  hull.Extend(TRect2D::CreateNormalize(bezier.Control1, bezier.Control2));
  const double size = hull.Width() + hull.Height();
  const double noise = 1e-14 * (std::abs(FPoint.X) + std::abs(FPoint.Y));
  if (halvingsLeft == 0 || !hull.Contains(FPoint) || size <= noise || !std::isfinite(size)) {
    LineTo(bezier.EndPt);
    return;
  }
  const auto [first, second] = bezier.Split(0.5);
  FollowBezier(first, halvingsLeft - 1);
  FollowBezier(second, halvingsLeft - 1);
}

}  // namespace dravik
