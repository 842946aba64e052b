/*
 * Splits the stops into classes by priority, cuts the classes in turn and shortens the travel
 * within each. Cut-up lines take their priority from whether they lie inside an inner bound, and
 * all other stops share the normal one.
 */
#include <algorithm>

#include "host/geometry/BoxIndex.h"
#include "host/sequencing/SortCalculators.h"
#include "host/sequencing/route/Bands.h"
#include "host/sequencing/tour/ShortRoute.h"

namespace dravik {

using namespace sequencing;

void TCutupSortCalculator::Arrange(TStopSpan stops, const TSortAlgoParam& param) const {
  const TVPolyline2DList noBounds;
  const TVPolyline2DList& bounds = param.InnerBounds ? *param.InnerBounds : noBounds;
  const TBoxIndex index = TBoxIndex::Of(bounds, [](const TVPolyline2D& bound) { return bound.BoundBox(); });
  // The index narrows the search before the costlier polygon test. A line centred inside a bound
  // but reaching beyond its box counts as outer.
  const auto isInner = [&](const TStop& line) {
    const std::vector<int> near = index.Search(line.Center());
    return std::any_of(near.begin(), near.end(), [&](int bound) {
      return index.Box(bound).Contains(line.Box, kOnOutline) &&
             bounds[bound].RelationWithPoint(line.Center()) == TPointRelation::Inside;
    });
  };
  const auto priority = [&](const TStop& stop) -> double {
    if (!stop.Element->IsCutupLine) return param.NormalPriority;
    return isInner(stop) ? param.InnerCutupPriority : param.OuterCutupPriority;
  };
  // Negated so that the highest priority comes first: 3, 1 and 2 sort as -3, -2, -1.
  const std::vector<TStopSpan> classes = SortIntoBands(
      stops, [&](const TStop& stop) { return -priority(stop); }, 0);
  ArrangeInTurn(classes, EndsOf(param),
                [](TStopSpan ofClass, const TRouteEnds& ends) { OrderForShortTravel(ofClass, ends); });
}

}  // namespace dravik
