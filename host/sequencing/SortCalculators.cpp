/*
 * Implements the simpler cutting orders, each as an Arrange that reorders the stops of one region
 * in place. Most of them first split the stops into bands by a key (area, distance or angle from
 * the centre) or into strips, and then order the inside of each band. Where the bands are arranged
 * in turn, the inner order depends on where the head comes from.
 */
#include "host/sequencing/SortCalculators.h"

#include <algorithm>

#include "host/sequencing/route/Bands.h"
#include "host/sequencing/route/NearestNext.h"
#include "host/sequencing/route/SearchTree.h"

namespace dravik {

using namespace sequencing;

namespace {

/// Areas count as equal when the sides of their squares differ by no more than this (mm).
constexpr double kEqualSide = 0.01;
/// Directions from the centre count as equal within this angle.
constexpr double kEqualAngle = 1e-6;

/// The angle, in the sense of `clockwise`, by which a stop lies beyond the direction from `center` to `from`.
TStopKey AngleBeyond(TPoint2D from, TPoint2D center, bool clockwise) {
  const double zero = (from - center).Angle();
  return [=](const TStop& stop) {
    // A stop in the centre has no direction of its own, so it counts as lying in the starting one.
    if (stop.Center().Equals(center)) return 0.0;
    const double angle = (stop.Center() - center).Angle() - zero;
    // With the start at 90 degrees and a stop at 0, `angle` is -90; clockwise the sign turns, and
    // the stop lies 90 degrees beyond the start.
    return NormalAngle(clockwise ? -angle : angle);
  };
}

TStopKey DistanceFrom(TPoint2D center) {
  return [center](const TStop& stop) { return stop.Center().DistanceTo(center); };
}

void OrderEachNearestNext(const std::vector<TStopSpan>& bands, TPoint2D from) {
  ArrangeInTurn(bands, {from}, [](TStopSpan band, const TRouteEnds& ends) { OrderNearestNext(band, ends.From); });
}

void SnakeThroughStrips(TStopSpan stops, TPoint2D from, TPoint2D axis, double pitch) {
  // Swapping the components of the axis gives the direction across it: (1, 0) becomes (0, 1), so
  // rows are stacked along y.
  const std::vector<TStopSpan> strips = SortIntoStrips(stops, AwayFrom(from, stops, {axis.Y, axis.X}), pitch);
  ArrangeInTurn(strips, {from},
                [&](TStopSpan strip, const TRouteEnds& ends) { SortAlong(strip, AwayFrom(ends.From, strip, axis)); });
}

}  // namespace

void TNearestSortCalculator::Arrange(TStopSpan stops, const TSortAlgoParam& param) const {
  OrderNearestNext(stops, param.StartPt);
}

void TAreaSortCalculator::Arrange(TStopSpan stops, const TSortAlgoParam& param) const {
  const auto side = [](const TStop& stop) {
    const TVPolyline2D* outline = ClosedOutline(*stop.Element);
    // The root turns areas into lengths, to which kEqualSide applies: areas of 100 and 10000
    // compare as 10 and 100. An open contour counts as 0.
    return outline ? std::sqrt(std::abs(outline->Area())) : 0;
  };
  OrderEachNearestNext(SortIntoBands(stops, side, kEqualSide), param.StartPt);
}

void TPolarDistSortCalculator::Arrange(TStopSpan stops, const TSortAlgoParam& param) const {
  const TPoint2D center = BoxOf(stops).CenterPoint();
  const std::vector<TStopSpan> rings = SortIntoBands(stops, DistanceFrom(center), param.Tol);
  if (!param.IsPolarOrder) return OrderEachNearestNext(rings, param.StartPt);
  ArrangeInTurn(rings, {param.StartPt}, [&](TStopSpan ring, const TRouteEnds& ends) {
    // This has to come before the sort: the angles are measured from the front stop, which gets 0
    // and so remains the beginning of the ring.
    BringNearestToFront(ring, ends.From);
    SortBy(ring, AngleBeyond(ring.front().Center(), center, param.IsClockwise));
  });
}

void TClockwiseSortCalculator::Arrange(TStopSpan stops, const TSortAlgoParam& param) const {
  const TPoint2D center = BoxOf(stops).CenterPoint();
  for (const TStopSpan ray : SortIntoBands(stops, AngleBeyond(param.StartPt, center, param.IsClockwise), kEqualAngle))
    SortBy(ray, DistanceFrom(center));
}

void TDirSortCalculator::Arrange(TStopSpan stops, const TSortAlgoParam& param) const {
  Sweep(stops, param.Dir, param.StartPt, true, param.Tol);
}

void TGridSortCalculator::Arrange(TStopSpan stops, const TSortAlgoParam& param) const {
  if (param.GridDivideGap > 0) return OrderNearestNext(stops, param.StartPt);
  // ArrangeByRegions has drawn the start point back to where the strip begins, so the direction
  // away from it also follows the snake.
  const TPoint2D along = AwayFrom(param.StartPt, stops, param.GridIsHorizontal ? TPoint2D{1, 0} : TPoint2D{0, 1});
  const TDir alongRow = along.X > 0 ? TDir::PlusX : TDir::MinusX;
  const TDir alongColumn = along.Y > 0 ? TDir::PlusY : TDir::MinusY;
  Sweep(stops, param.GridIsHorizontal ? alongRow : alongColumn, param.StartPt, true, param.Tol);
}

/// An array wants strips of one row each and scattered elements wider ones, so a few grids are tried.
void TAutoParam2DGridSortCalculator::Arrange(TStopSpan stops, const TSortAlgoParam& param) const {
  const double spacing = MeanSpacing(stops);
  const TRouteEnds ends = EndsOf(param);
  TStops best;
  double shortest = kInfinity;
  // Two axes for each pitch make eight trials; a spacing of 40 gives pitches of 10, 20, 40 and 80.
  for (const double pitch : {spacing / 4, spacing / 2, spacing, spacing * 2}) {
    for (const TPoint2D axis : {TPoint2D{1, 0}, TPoint2D{0, 1}}) {
      SnakeThroughStrips(stops, ends.From, axis, pitch);
      const double travel = TravelOf(stops, ends);
      // A grid that is no shorter than the best so far is dropped, so the earlier one wins a tie.
      if (!fSmall(travel, shortest)) continue;
      shortest = travel;
      // The order has to be copied, because the next trial rearranges the same stops.
      best.assign(stops.begin(), stops.end());
    }
  }
  std::move(best.begin(), best.end(), stops.begin());
}

}  // namespace dravik
