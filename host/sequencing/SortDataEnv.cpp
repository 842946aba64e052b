/*
 * Sorts plain boxes with the same routines that order real elements. The environment lists the
 * start point, the elements and the end point as nodes; a sorter turns a range of them into stops
 * at the box centres, orders these and writes them back over the same range.
 */
#include "host/sequencing/SortDataEnv.h"

#include "host/sequencing/route/Bands.h"
#include "host/sequencing/tour/ShortRoute.h"

namespace dravik {

using namespace sequencing;

namespace {

/// Lets `arrange` order the nodes of the pack as stops that are cut at their centres.
template <class TArrange>
void ArrangeAsStops(const TSortDataPack& pack, const TArrange& arrange) {
  // An empty range returns before its bounds are checked, so First may then lie anywhere.
  if (pack.Last < pack.First) return;
  if (pack.First < 0 || pack.Last >= CountOf(pack.Nodes)) throw ERangeError("The range lies outside the nodes.");
  TStops stops;
  for (int index = pack.First; index <= pack.Last; ++index) {
    const TSortNode& node = pack.Nodes[index];
    const TPoint2D center = node.Box.CenterPoint();
    // Entry, exit and start coincide, and no element stands behind the stop, so `arrange` may use
    // only its points, id and box.
    stops.push_back({{center, center, center}, node.Id, nullptr, node.Box});
  }
  arrange(stops);
  for (int index = pack.First; const TStop& stop : stops) pack.Nodes[index++] = {stop.Id, stop.Box};
}

}  // namespace

// The start is node 0 and n elements follow as 1 to n, so a pack for all elements runs from 1 to
// n. The end node is added even when EndPtValid is false.
TSortDataEnv::TSortDataEnv(const TSortElements& elements, const TSortAlgoParam& param, const TThiessen* thiessen)
    : FThiessen(thiessen) {
  FNodes.push_back({.Box = TRect2D::Around(param.StartPt)});
  for (const TSortElement& element : elements) FNodes.push_back({element.Id, BoxOf(element)});
  FNodes.push_back({.Box = TRect2D::Around(param.EndPt)});
}

// Centres at x 0, 30 and 70 on one line give 30 + 40 = 70. The result is 0 when `last` is not
// above `first`.
double TSortDataEnv::CalcRangeMoveLenByCenterPt(const TSortNodes& nodes, int first, int last) {
  double length = 0;
  for (int index = first; index < last; ++index)
    length += nodes.at(index).Box.CenterPoint().DistanceTo(nodes.at(index + 1).Box.CenterPoint());
  return length;
}

void TDirSorter::SortByExtremum(const TSortDataPack& pack, TDir dir, std::optional<TPoint2D> startPt, bool snake,
                                double tol) {
  ArrangeAsStops(pack, [&](TStopSpan stops) { Sweep(stops, dir, startPt, snake, tol); });
}

void TIronShackleSorter2::Sort(const TSortDataPack& pack, TPoint2D startPt, bool useThiessen) {
  RequireOnSheet(startPt);
  // Without a diagram, whether unwanted or absent, the tour gets an empty list of links.
  const TThiessen* thiessen = useThiessen ? pack.Env.Thiessen() : nullptr;
  ArrangeAsStops(pack, [&](TStopSpan stops) {
    OrderForShortTravel(stops, {startPt}, thiessen ? thiessen->Neighbours() : TLinks{});
  });
}

}  // namespace dravik
