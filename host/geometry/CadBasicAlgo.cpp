/*
 * A cubic is turned into arcs in two stages: ImitatedArc looks for the single arc that it stands
 * for, and only if there is none does the general fitting run.
 */
#include "host/geometry/CadBasicAlgo.h"

#include <optional>

#include "host/geometry/PolylineFitting.h"

namespace dravik {
namespace {

/// Programs differ by about this share in the length that they give the handles of such a cubic.
constexpr double kHandleSpread = 1e-3;
// The half degree above a quarter turn leaves room for rounded control points.
constexpr double kMaxSweep = DegToRad(90.5);

/// The arc that `bezier` was made to stand for, if there is one.
std::optional<TArc2D> ImitatedArc(const TBezierSegment2D& bezier, double tolerance) {
  const TPoint2D leaving = bezier.Control1 - bezier.StartPt;
  const TPoint2D arriving = bezier.EndPt - bezier.Control2;
  // The signed turn between the end tangents, which for an arc equals its sweep.
  const double sweep = std::atan2(leaving.CrossMul(arriving), leaving.DotMul(arriving));
  // Written as a negation so that a NaN sweep is rejected too.
  if (!(std::abs(sweep) <= kMaxSweep) || bezier.IsLinear()) return std::nullopt;
  const TLABSegline arc = TLABSegline::FromBulge(bezier.StartPt, bezier.EndPt, std::tan(sweep / 4));
  if (!arc.IsArc()) return std::nullopt;

  // The usual handle is 4/3 · tan(sweep / 4) · radius: a quarter turn of radius 100 has bulge
  // 0.4142 and handles of 55.23.
  const double handle = 4.0 / 3 * arc.ToArc().Radius * std::abs(arc.Bulge());
  // The cross product limits the sideways error, the dot product the error in length.
  const auto isUsual = [&](TPoint2D actual, TPoint2D tangent) {
    return std::abs(tangent.CrossMul(actual)) <= std::max(tolerance, kDefaultEpsilon) &&
           std::abs(tangent.DotMul(actual) - handle) <= std::max(tolerance, handle * kHandleSpread);
  };
  if (!isUsual(leaving, arc.TangentVector(0)) || !isUsual(arriving, arc.TangentVector(1))) return std::nullopt;
  return arc.ToArc();
}

}  // namespace

double TCadBasicAlgo::CalcArea(const std::vector<TPoint2D>& points) { return TVPolyline2D{points}.Area(); }

std::vector<TArc2D> TCadBasicAlgo::Bezier2Arcs(const TBezierSegment2D& bezier, double tolerance) {
  if (const auto arc = ImitatedArc(bezier, tolerance)) return {*arc};
  const TLABPolyline fitted = TPolylineFitting::FitBezierSmoothly(TLABPolyline({TLABSegline(bezier)}), tolerance);
  std::vector<TArc2D> arcs;
  for (const TLABSegline& segment : fitted.Segments())
    if (segment.IsArc()) arcs.push_back(segment.ToArc());
  return arcs;
}

}  // namespace dravik
