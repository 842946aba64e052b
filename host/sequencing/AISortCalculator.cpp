/*
 * Orders stops for short travel, either all at once or, when a direction is set, band by band
 * along that axis. Both ways can pass OrderForShortTravel the neighbour links that FacingOutlines
 * finds on a raster, and empty links when that option is off. The heat skip then works on the
 * finished order.
 */
#include <algorithm>

#include "host/sequencing/SortCalculators.h"
#include "host/sequencing/Thiessen.h"
#include "host/sequencing/route/Bands.h"
#include "host/sequencing/route/HeatSkip.h"
#include "host/sequencing/route/NearestNext.h"
#include "host/sequencing/tour/ExactTour.h"
#include "host/sequencing/tour/ShortRoute.h"

namespace dravik {

using namespace sequencing;

namespace {

/// The raster that finds facing outlines has about this many cells across each element, up to its greatest side.
constexpr double kCellsPerStop = 12;
constexpr int kLargestRaster = 500;
/// The width, in mean spacings, of the bands in which a tour advances along an axis.
constexpr double kBandWidth = 2;

TLinks FacingOutlines(TStopSpan stops) {
  if (CountOf(stops) <= kMostExactStops) return {};
  // 100 stops give a side of 12 · 10 = 120 cells; above 1736 stops the cap of 500 holds, which
  // bounds the raster's memory and time.
  const int side = std::min(Ceil(kCellsPerStop * std::sqrt(CountOf(stops))), kLargestRaster);
  TThiessenAlgo algo(BoxOf(stops), side, side);
  for (const TStop& stop : stops) algo.AddData(stop.Id, stop.Element->Polygon, false);
  return algo.GenerateThiessen().Neighbours();
}

void OrderFreely(TStopSpan stops, TRouteEnds ends, const TSortAlgoParam& param) {
  // The stop brought to the front keeps its place because the span is narrowed past it; travel for
  // the rest then begins at its exit.
  if (param.StartCutPosImportant) {
    BringNearestToFront(stops, ends.From);
    ends.From = stops.front().Exit;
    stops = stops.subspan(1);
  }
  OrderForShortTravel(stops, ends, param.OptimizeByThiessen ? FacingOutlines(stops) : TLinks{}, param.Progress);
}

void OrderAlongAxis(TStopSpan stops, const TRouteEnds& ends, const TSortAlgoParam& param) {
  const bool alongX = param.Dir == TDir::MinusX || param.Dir == TDir::PlusX;
  const TPoint2D ahead = AwayFrom(ends.From, stops, alongX ? TPoint2D{1, 0} : TPoint2D{0, 1});
  ArrangeInTurn(SortIntoStrips(stops, ahead, kBandWidth * MeanSpacing(stops)), ends,
                [&](TStopSpan band, const TRouteEnds& bandEnds) {
                  // Links are found for each band separately, so they never lead to a stop outside
                  // the band being ordered.
                  OrderForShortTravel(band, bandEnds, param.OptimizeByThiessen ? FacingOutlines(band) : TLinks{});
                });
}

}  // namespace

void TAISortCalculator::Arrange(TStopSpan stops, const TSortAlgoParam& param) const {
  if (param.Dir == TDir::Free)
    OrderFreely(stops, EndsOf(param), param);
  else
    OrderAlongAxis(stops, EndsOf(param), param);
  if (fGreat(param.HeatSkipDist, 0)) SkipHotStops(stops, param.HeatSkipDist);
}

}  // namespace dravik
