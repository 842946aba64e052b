/*
 * Fits cubics to the geometry of a poly-curve and builds a new curve from them, which takes over
 * the source's attributes, given direction and places only after its segments have passed two
 * checks.
 */
#include "host/kernel/BezierSmooth.h"

#include <algorithm>

#include "host/geometry/PolylineFitting.h"
#include "host/kernel/ZorPolyCurve.h"

namespace dravik {
namespace {

auto CountOfLines(const TLABPolyline& chain) { return std::ranges::count_if(chain.Segments(), &TLABSegline::IsLine); }

}  // namespace

TCurvePtr TBezierSmooth::Smooth(const TZorCurve& curve, double tolerance) {
  const auto* poly = dynamic_cast<const TZorPolyCurve*>(&curve);
  if (!poly) return nullptr;
  const TLABPolyline& source = curve.Geometry();
  const TLABPolyline fitted = TPolylineFitting::FitCubics(source, tolerance);
  // At an equal count only fewer lines are a gain: 4 segments with 3 lines may become 4 with 1,
  // but not 4 with 3.
  if (fitted.IsEmpty() || (fitted.Count() == source.Count() && CountOfLines(fitted) >= CountOfLines(source)))
    return nullptr;

  const auto smooth = As<TZorPolyCurve>(MakePolyCurve(fitted, curve.GetIsClosed()));
  // A poly-Bezier may need several cubics for each arc that the fit has left alone.
  if (smooth->Geometry().Count() > source.Count()) return nullptr;
  smooth->AssignAttributes(curve);
  if (poly->GetFlagBit(TZorPolyCurve::kDirectionGivenBit)) smooth->SetGivenDirection(curve.IsClockwise());
  smooth->AssignPlaces(curve);
  return smooth;
}

}  // namespace dravik
