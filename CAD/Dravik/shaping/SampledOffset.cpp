#include "CAD/Dravik/shaping/SampledOffset.h"

#include "host/geometry/PolyOffsetter.h"
#include "host/geometry/PolylineSimplify.h"
#include "host/kernel/ZorCurve.h"

namespace dravik::shaping {
namespace {

constexpr double kCoarsestSimplification = 0.001;
constexpr double kRoundCornerStep = DegToRad(2);
/// Sampling finer than this share of the simplification that follows is lost in it, and costs without bound: at a
/// tolerance of 0 every arc would fall into the most pieces that sampling makes.
constexpr double kFinestSamplingShare = 0.1;

}  // namespace

double SimplifyTolerance(double distance) { return std::min(std::abs(distance) / 10, kCoarsestSimplification); }

double DistanceForChain(const TZorCurve& curve, const TLABPolyline& chain, double distance) {
  return chain.IsClosed() || chain.IsClockwise() == curve.IsClockwise() ? distance : -distance;
}

TSampledOffset OffsetSampled(const TZorCurve& curve, double distance, double sampleTol, bool roundCorners) {
  const double simplification = SimplifyTolerance(distance);
  TVPolyline2D source = curve.GetPolyline2D(std::max(sampleTol, kFinestSamplingShare * simplification));
  TVPolylineOptimizer::Simplify(source, simplification);
  TVPolyline2DList pieces = TPolyOffsetter::IsometricPolyline(
      source, DistanceForChain(curve, TLABPolyline(source), distance), JoinOf(roundCorners), kRoundCornerStep);
  return {std::move(source), std::move(pieces)};
}

}  // namespace dravik::shaping
