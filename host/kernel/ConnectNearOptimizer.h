#pragma once

#include "host/kernel/ZorConnear.h"
#include "host/kernel/ZorOptimizer.h"

namespace dravik {

/// Joins the open curves among `curves` whose ends lie within `tolerance`, and closes each that returns to its own
/// start, as TZorConnear joins them; each result with its sources. Curves of different ports, bending marks or fly-gap
/// flags stay apart, so that a mark or a gap never becomes part of a cut. Closed curves are passed over.
std::vector<TJoinedCurve> JoinNearEnds(const TCurveList& curves, double tolerance);

/// Joins and closes the open curves of a collection by JoinNearEnds. Each new curve takes the place of its first
/// source; the sources are marked deleted.
class TZorConnectNearOptimizer : public TZorShapesOptimizer {
 public:
  void Optimize(TZorShapes& shapes, const TCADConfig* config) override;
  void OptimizeParam(TZorShapes& shapes, double tolerance);
};

}  // namespace dravik
