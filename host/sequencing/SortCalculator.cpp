/*
 * Runs the steps that all orders share: elements become stops, a derived Arrange puts them in
 * order, and the starts are then chosen along the finished order. With regions, the stops are
 * first divided into strips and perhaps cells, and Arrange sees one region at a time. Sort leaves
 * its result in FSorted, from which OptimizeSPt fits the starts again, so that call has to follow
 * the Sort it refers to.
 */
#include "host/sequencing/SortCalculator.h"

#include <algorithm>

#include "host/sequencing/route/Bands.h"
#include "host/sequencing/route/StartPoints.h"

namespace dravik {

using namespace sequencing;

namespace {

// Each choice depends on the one before it, because the head moves on to the exit of a stop before
// the next is entered.
void EnterEachNearest(TStopSpan stops, TPoint2D head) {
  for (TStop& stop : stops) {
    stop.Take(stop.NearestTo(head));
    head = stop.Exit;
  }
}

/// The element as it is once the stop's pass is applied, with no more of it than a second choice of starts needs.
TSortElement AsCut(const TStop& stop) {
  TSortElement element{.Id = stop.Id, .RefPt = stop.Exit, .StartPt = stop.Start};
  if (stop.Freedom == TFreedom::Anywhere) {
    element.Polygon.Loops.push_back(stop.Element->Polygon.Loops.front());
    element.CanChangeStart = true;
  } else if (stop.Freedom == TFreedom::EitherEnd) {
    // The two ends are enough here, since a turned line still runs between them.
    element.Polygon.Loops.push_back({{stop.Entry, stop.Exit}});
    element.CanReverse = true;
  }
  return element;
}

/// `head` drawn back to where a strip begins that is cut in the direction `along`.
TPoint2D HeadOfStrip(TStopSpan strip, TPoint2D along, TPoint2D head) {
  const TRect2D box = BoxOf(strip);
  // With `along` (0, 1), a strip from y 20 to 80 and the head at (50, 90), the shift is 20 - 90 =
  // -70, which gives (50, 20). With (0, -1) it is -80 + 90 = 10 downward, which gives (50, 80).
  return head + along * (std::min(box.Min.DotMul(along), box.Max.DotMul(along)) - head.DotMul(along));
}

}  // namespace

std::vector<TDataSortResult> TSortCalculator::Sort(const TSortElements& elements, const TSortAlgoParam& param,
                                                   TSortInnerInfo* innerInfo) {
  const TRouteEnds ends = EndsOf(param);
  TStops stops;
  stops.reserve(elements.size());
  for (const TSortElement& element : elements)
    stops.push_back(MakeStop(element, param.CanChangeStartPt, param.CanChangeLineStartPt));

  if (stops.size() > 1) UsesRegions(param) ? ArrangeByRegions(stops, param) : Arrange(stops, param);
  param.OptimizeStartPts ? ChooseStarts(stops, ends) : EnterEachNearest(stops, ends.From);

  std::vector<TDataSortResult> results;
  results.reserve(stops.size());
  FSorted.clear();
  FSorted.reserve(stops.size());
  FEndPtValid = param.EndPtValid;
  if (innerInfo) *innerInfo = {.OuterBoundLoops = param.OuterBound ? CountOf(param.OuterBound->Loops) : 0};
  for (const TStop& stop : stops) {
    results.push_back({stop.Id, stop.Start});
    FSorted.push_back(AsCut(stop));
    if (innerInfo) innerInfo->SortedIds.push_back(stop.Id);
  }
  return results;
}

std::vector<TNodePoint> TSortCalculator::OptimizeSPt(const std::vector<TLine2D>& lines) {
  return StartsOf(ChooseStartsAlong(FSorted, lines, FEndPtValid));
}

void TSortCalculator::ArrangeByRegions(TStopSpan stops, const TSortAlgoParam& param) const {
  const auto isInGrid = [&](const TStop& stop) { return param.GridWithCutup || !stop.Element->IsCutupLine; };
  // Cut-up lines kept out of the grid move behind it in their given order and form a last region
  // of their own.
  const TStopSpan inGrid(stops.begin(), std::stable_partition(stops.begin(), stops.end(), isInGrid));

  TSortAlgoParam regionParam = param;
  // A region would report the share of its own tour, not that of the whole order.
  regionParam.Progress = nullptr;
  const auto arrange = [&](TStopSpan region) {
    // The end point counts only for the region that holds the last stop of all.
    regionParam.EndPtValid = param.EndPtValid && &region.back() == &stops.back();
    Arrange(region, regionParam);
    regionParam.StartPt = region.back().Exit;
    regionParam.StartCutPosImportant = false;
  };

  const TPoint2D axis = param.GridIsHorizontal ? TPoint2D{1, 0} : TPoint2D{0, 1};
  const TPoint2D across = AwayFrom(param.StartPt, inGrid, {axis.Y, axis.X});
  TPoint2D along = AwayFrom(param.StartPt, inGrid, axis);
  for (const TStopSpan strip : SortIntoStrips(inGrid, across, param.GridRegionGap)) {
    regionParam.StartPt = HeadOfStrip(strip, along, regionParam.StartPt);
    if (param.GridDivideGap > 0) {
      for (const TStopSpan cell : SortIntoStrips(strip, along, param.GridDivideGap)) arrange(cell);
    } else {
      arrange(strip);
    }
    // The next strip then begins on the side where this one ended.
    if (param.GridIsSnake) along = -along;
  }
  if (inGrid.size() < stops.size()) arrange(stops.subspan(inGrid.size()));
}

}  // namespace dravik
