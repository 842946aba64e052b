#include "host/geometry/CircleFit.h"

namespace dravik {
namespace {

/// Without this bound, any contour smaller than the tolerance would be a circle.
constexpr double kMaxRelativeError = 0.1;
constexpr int kPointsPerCurve = 16;

/// The vertices, and points along the curved segments. The corners of a polygon that was sampled from a circle give
/// that circle back.
std::vector<TPoint2D> FittingPoints(const TLABPolyline& chain) {
  std::vector<TPoint2D> points;
  for (const TLABSegline& segment : chain.Segments()) {
    const int count = segment.IsStraight() ? 1 : kPointsPerCurve;
    for (int i = 0; i < count; ++i) points.push_back(segment.PointByParam(static_cast<double>(i) / count));
  }
  return points;
}

/// The circle with the least sum of squared errors in the squared distance, which is a linear problem.
std::optional<TCircle2D> LeastSquaresCircle(const std::vector<TPoint2D>& points) {
  TPoint2D mean;
  for (const TPoint2D point : points) mean += (point - points.front()) / CountOf(points);
  mean += points.front();
  TMatrix2D scatter{{}, {}, {}};
  TPoint2D skew;
  double meanSquare = 0;
  for (const TPoint2D point : points) {
    const TPoint2D offset = point - mean;
    scatter.XAxis += offset * offset.X;
    scatter.YAxis += offset * offset.Y;
    skew += offset * (offset.SquaredLength() / 2);
    meanSquare += offset.SquaredLength() / CountOf(points);
  }
  const double determinant = scatter.Determinant();
  if (!(determinant > 0)) return std::nullopt;
  const TPoint2D shift = TPoint2D{skew.CrossMul(scatter.YAxis), scatter.XAxis.CrossMul(skew)} / determinant;
  return TCircle2D{mean + shift, std::sqrt(shift.SquaredLength() + meanSquare)};
}

/// The greatest distance from `center` to a point of the segment.
double Reach(const TLABSegline& segment, TPoint2D center) {
  constexpr int kBezierProbes = 64;
  double reach = std::max(center.DistanceTo(segment.StartPoint()), center.DistanceTo(segment.EndPoint()));
  if (segment.IsArc()) {
    const TArc2D& arc = segment.ToArc();
    const TPoint2D opposite = arc.Center + (arc.Center - center).Stretch(arc.Radius);
    reach = std::max(reach, center.DistanceTo(segment.GetClosedPointTo(opposite).Point));
  }
  for (int i = 1; segment.IsBezier() && i < kBezierProbes; ++i)
    reach = std::max(reach, center.DistanceTo(segment.PointByParam(static_cast<double>(i) / kBezierProbes)));
  return reach;
}

}  // namespace

std::optional<TCircle2D> FitCircle(const TLABPolyline& chain, double tol) {
  if (!chain.IsClosed(tol)) return std::nullopt;
  const auto circle = LeastSquaresCircle(FittingPoints(chain));
  if (!circle) return std::nullopt;
  const double allowed = std::min(tol, kMaxRelativeError * circle->Radius);
  const bool goesRoundOnce = std::round(std::abs(chain.Area()) / (kPi * Sqr(circle->Radius))) == 1;
  if (!goesRoundOnce || chain.DistTo(circle->Center) < circle->Radius - allowed) return std::nullopt;
  for (const TLABSegline& segment : chain.Segments())
    if (Reach(segment, circle->Center) > circle->Radius + allowed) return std::nullopt;
  return circle;
}

}  // namespace dravik
