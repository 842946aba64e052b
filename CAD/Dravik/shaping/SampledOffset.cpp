#include "CAD/Dravik/shaping/SampledOffset.h"

#include "host/geometry/PolyOffsetter.h"
#include "host/geometry/PolylineSimplify.h"
#include "host/kernel/ZorCurve.h"

namespace dravik::shaping {
namespace {

constexpr double kCoarsestSimplification = 0.001;
constexpr double kRoundCornerStep = DegToRad(2);

}  // namespace

double SimplifyTolerance(double distance) { return std::min(std::abs(distance) / 10, kCoarsestSimplification); }

double DistanceForChain(const TZorCurve& curve, const TLABPolyline& chain, double distance) {
  return chain.IsClosed() || chain.IsClockwise() == curve.IsClockwise() ? distance : -distance;
}

TSampledOffset OffsetSampled(const TZorCurve& curve, double distance, double sampleTol, bool roundCorners) {
  TVPolyline2D source = curve.GetPolyline2D(sampleTol);
  TVPolylineOptimizer::Simplify(source, SimplifyTolerance(distance));
  TVPolyline2DList pieces = TPolyOffsetter::IsometricPolyline(
      source, DistanceForChain(curve, TLABPolyline(source), distance), JoinOf(roundCorners), kRoundCornerStep);
  return {std::move(source), std::move(pieces)};
}

}  // namespace dravik::shaping
