#include "host/kernel/ConnectNearOptimizer.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>

#include "host/kernel/Cadcfg.h"
#include "host/kernel/CurveChain.h"
#include "host/kernel/ZorShapes.h"

namespace dravik {
namespace {

/// A curve is a loop, not a speck, when it is this many times as long as the gap that may be closed.
constexpr double kLeastLoopLength = 4;

bool ReturnsToItsStart(const TZorCurve& curve, double tolerance) {
  return curve.GetStartPoint().Equals(curve.GetEndPoint(), tolerance) && curve.Length() > kLeastLoopLength * tolerance;
}

std::vector<TJoinedCurve> JoinAndClose(const TCurveList& curves, double tolerance) {
  // A loop is closed first, or it would be strung onto whatever ends at its seam.
  std::vector<TJoinedCurve> results;
  TCurveList pieces;
  for (const TCurvePtr& curve : curves) {
    if (ReturnsToItsStart(*curve, tolerance)) {
      results.push_back({JoinLinks({{curve}}, /*closed=*/true, {curve}), {curve}});
    } else {
      pieces.push_back(curve);
    }
  }
  for (TJoinedCurve& joined : TZorConnear::Join(pieces, tolerance)) results.push_back(std::move(joined));
  return results;
}

}  // namespace

std::vector<TJoinedCurve> JoinNearEnds(const TCurveList& curves, double tolerance) {
  std::map<std::tuple<int, bool, bool>, TCurveList> families;
  for (const TCurvePtr& curve : curves) {
    if (curve->GetIsClosed()) continue;
    families[{curve->GetChannelPort(), curve->IsBendingLine(), curve->GetIsFlyGap()}].push_back(curve);
  }
  std::vector<TJoinedCurve> results;
  for (const auto& [family, members] : families)
    std::ranges::move(JoinAndClose(members, tolerance), std::back_inserter(results));
  return results;
}

void TZorConnectNearOptimizer::Optimize(TZorShapes& shapes, const TCADConfig* config) {
  if (config && config->ConnectNear.Enabled) OptimizeParam(shapes, config->ConnectNear.Tolerance);
}

void TZorConnectNearOptimizer::OptimizeParam(TZorShapes& shapes, double tolerance) {
  for (const TJoinedCurve& joined : JoinNearEnds(shapes.LiveCurves(), tolerance)) {
    shapes.InsertAfter(joined.Curve, *joined.Sources.front());
    for (const TCurvePtr& source : joined.Sources) source->Remove();
  }
}

}  // namespace dravik
