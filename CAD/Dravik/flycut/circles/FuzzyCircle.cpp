#include "CAD/Dravik/flycut/circles/FuzzyCircle.h"

#include <algorithm>

#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik::flycut {
namespace {

/// The kernel's fit decides only about curves that are round to this (mm).
constexpr double kMaxFitTol = 0.01;
constexpr double kPolylineChordTol = 0.1;
constexpr double kBezierChordTol = 0.01;
/// How deep a facet may lie inside the circle, as a share of the radius: a dodecagon passes, an octagon does not.
constexpr double kMaxFacetDepth = 0.05;

/// Sampling gives a straight side only its ends, so the corners of any regular polygon would pass for a circle.
bool HasDeepFacet(const TZorCurve& curve, const TCircle2D& circle, double tol) {
  const double allowed = std::max(tol, kMaxFacetDepth * circle.Radius);
  return std::ranges::any_of(curve.Geometry().Segments(), [&](const TLABSegline& segment) {
    return segment.IsStraight() && circle.Radius - circle.Center.DistanceTo(segment.ToLine().MidPoint()) > allowed;
  });
}

/// The kernel's own fit if there is one, else `candidate`, the circle of the tool path's box, if the shape follows it.
std::optional<TCircle2D> IsFuzzyCircle(const TShapePtr& shape, const TCircle2D& candidate, double tol) {
  auto curve = As<TZorPolyCurve>(shape);
  if (!curve) return std::nullopt;
  if (!curve->GetIsClosed()) {
    // A copy is closed, as the drawing must stay as it is.
    curve = CloneOf(curve);
    if (!curve->CheckClosed()) return std::nullopt;
  }
  if (const auto fit = curve->IsCircle(std::clamp(tol, kDefaultEpsilon, kMaxFitTol))) {
    // The fit is that of the drawn curve; only the candidate has the kerf in it.
    return shape->GetCompensationShapeIfExist() == shape ? *fit : candidate;
  }

  const TVPolyline2D samples = curve->GetPolyline2D(Is<TZorLwPolyline>(curve) ? kPolylineChordTol : kBezierChordTol);
  const auto isOnCircle = [&](TPoint2D point) {
    return fEqual(point.DistanceTo(candidate.Center), candidate.Radius, tol);
  };
  if (!std::ranges::all_of(samples.Points, isOnCircle) || HasDeepFacet(*curve, candidate, tol)) return std::nullopt;
  return candidate;
}

}  // namespace

TCirclePtr CreateFuzzyCircle(const TShapePtr& shape, double tol) {
  const TRect2D box = shape->GetCompensationShapeIfExist()->GetBoundBox();
  const auto found = IsFuzzyCircle(shape, {box.CenterPoint(), (box.Width() + box.Height()) / 4}, tol);
  if (!found) return nullptr;
  auto circle = std::make_shared<TZorCircle>(*found);
  circle->SetChannelPort(shape->GetChannelPort());
  return circle;
}

}  // namespace dravik::flycut
