/*
 * Measures the routes of TAISortCalculator against exact optima, known shortest lengths and
 * bounds, and checks the cyclic order against a plain array. Most tests build elements, sort them
 * and add up the travel of the head, including the way from the start point and, if asked for, to
 * the end point. Random input has fixed seeds, so each run sees the same data. The inputs are
 * shuffled or interleaved where their given order would already be a good route.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "host/sequencing/tour/CyclicOrder.h"
#include "tests/host/sequencing/Sheet.h"

namespace dravik::sheet {
namespace {

double TourLength(const TSortElements& elements, const TSortAlgoParam& param = {}) {
  return Travel(elements, TAISortCalculator().Sort(elements, param), param);
}

// Each point becomes a loop of one point, so cutting it does not move the head.
TSortElements Points(std::vector<TPoint2D> points) {
  std::shuffle(points.begin(), points.end(), std::mt19937(3));
  TVPolyline2DList loops;
  for (const TPoint2D point : points) loops.push_back({{point}});
  return Elements(loops);
}

/// By dynamic programming over all subsets, for elements that keep their starts.
double ShortestTravel(const TSortElements& elements, const TSortAlgoParam& param) {
  const int count = CountOf(elements);
  std::vector<TPoint2D> ends;
  for (const TSortElement& element : elements) ends.push_back(EndOf(element, element.StartPt));
  // best[set][last] is the shortest way that cuts the elements in the bit set and ends with
  // `last`; 1e18 stands for not reached. The table doubles with each element, which limits this to
  // small counts.
  std::vector best(1 << count, std::vector(count, 1e18));
  for (int first = 0; first < count; ++first)
    best[1 << first][first] = param.StartPt.DistanceTo(elements[first].StartPt);
  // Adding an element gives a larger number, so going upwards each set is final before it is
  // extended.
  for (int done = 1; done < 1 << count; ++done) {
    for (int last = 0; last < count; ++last) {
      for (int next = 0; next < count && (done >> last & 1); ++next) {
        double& way = best[done | 1 << next][next];
        if (!(done >> next & 1)) way = std::min(way, best[done][last] + ends[last].DistanceTo(elements[next].StartPt));
      }
    }
  }
  for (int last = 0; last < count && param.EndPtValid; ++last) best.back()[last] += ends[last].DistanceTo(param.EndPt);
  return *std::min_element(best.back().begin(), best.back().end());
}

TEST(ShortTour, IsShortestForAFewElementsAndNearlySoForADozen) {
  for (const auto& [count, slack] : {std::pair{7, 1e-9}, {12, 0.01}}) {
    double found = 0;
    double shortest = 0;
    for (unsigned seed = 0; seed < 8; ++seed) {
      TVPolyline2DList loops;
      for (const TPoint2D point : Scattered(count, 100, seed))
        loops.push_back(seed % 2 ? Square(point) : TVPolyline2D{{point, point + TPoint2D::Polar(25, point.X)}});
      const TSortAlgoParam param{.EndPt = {100, 30}, .EndPtValid = seed % 4 < 2};
      found += TourLength(Elements(loops), param);
      shortest += ShortestTravel(Elements(loops), param);
    }
    // The allowance applies to the sum over eight seeds, so a single route may be further from its
    // optimum.
    EXPECT_LE(found, shortest * (1 + slack)) << count;
  }
}

TEST(ShortTour, FindsTheShortestWayThroughAnArrayWithAFreeOrABoundEnd) {
  const TSortElements array = Points(Array(20, 20, 10));
  // 400 points need 399 steps of 10; returning to the end point adds one more.
  EXPECT_NEAR(TourLength(array), 3990, 1e-6);
  EXPECT_NEAR(TourLength(array, {.EndPtValid = true}), 4000, 1e-6);
}

TEST(ShortTour, JumpsOnlyOnceBetweenClusters) {
  std::vector<TPoint2D> points;
  for (const TPoint2D corner : Array(5, 4, 300))
    for (const TPoint2D offset : Array(5, 5, 2)) points.push_back(corner + offset);
  // The least is 19 jumps over gaps of 292 (300 less a cluster's width of 8) and 24 steps of 2 in
  // each of the 20 clusters. One more jump would exceed the margin of 1%.
  EXPECT_LT(TourLength(Points(points)), 1.01 * (19 * 292 + 20 * 48));
}

TEST(ShortTour, TurnsLinesOnlyWhereItMay) {
  TVPolyline2DList hatch;
  // 7 and 30 have no common factor, so each of the 30 heights occurs once, in mixed order.
  for (int line = 0; line < 30; ++line) hatch.push_back({{{0, line * 7 % 30 * 5.0}, {100, line * 7 % 30 * 5.0}}});
  // Lines that may turn are joined by 29 steps of 5. Otherwise the head goes back across the width
  // of 100 before each next line.
  EXPECT_NEAR(TourLength(Elements(hatch), FreeStarts()), 29 * 5, 1e-6);
  EXPECT_NEAR(TourLength(Elements(hatch)), 29 * std::hypot(100, 5), 1e-6);
}

TEST(ShortTour, RunsThroughOneWayLinesInTheirDirection) {
  TVPolyline2DList dashes;
  for (int dash = 0; dash < 40; ++dash) {
    const double angle = -kTwoPi * (dash * 7 % 40) / 40;
    dashes.push_back({{TPoint2D::Polar(100, angle), TPoint2D::Polar(100, angle - 0.15)}});
  }
  // A dash covers 0.15 of the 0.157 radians between two starts, leaving gaps of about 0.7. All
  // gaps together come to about 28, so a single dash out of turn breaks the bound.
  EXPECT_LT(TourLength(Elements(dashes), {.StartPt = {100, 0}}), 40 * 100 * (kTwoPi / 40 - 0.15));
}

TEST(ShortTour, AdvancesAlongTheAxisAskedFor) {
  const TSortElements holes = Points(Scattered(400, 400));
  for (const auto& [dir, axis] : {std::pair{TDir::MinusX, &TPoint2D::X}, {TDir::PlusY, &TPoint2D::Y}}) {
    const auto results = TAISortCalculator().Sort(holes, {.Dir = dir});
    double front = 0;
    for (const TDataSortResult& result : results) {
      front = std::max(front, result.StartPt.*axis);
      // For both directions, MinusX included, the coordinate grows along the route. A hole may lie
      // less than 40 behind the furthest one reached so far.
      ASSERT_GT(result.StartPt.*axis, front - 40);
    }
    EXPECT_LT(Travel(holes, results), 1.3 * TourLength(holes));
  }
}

TEST(ShortTour, KeepsTheHeatSkipDistanceWithoutWandering) {
  const TSortElements holes = Points(Array(15, 15, 10));
  const auto results = TAISortCalculator().Sort(holes, {.HeatSkipDist = 25});
  for (int at = 1; at < CountOf(results); ++at) ASSERT_GE(results[at - 1].StartPt.DistanceTo(results[at].StartPt), 25);
  // The distance alone could be kept by long jumps to and fro, so the average step is held below
  // 37.5.
  EXPECT_LT(Travel(holes, results), 1.5 * 25 * CountOf(holes));
}

TEST(ShortTour, BeginsNearestToTheStartWhenThatIsImportant) {
  const TSortElements row = Elements({{{{1, 0}}}, {{{-3, 0}}}, {{{50, 0}}}});
  // Starting with -3 costs 3 + 4 + 49 = 56, while the nearer 1 costs 1 + 4 + 53 = 58. The shorter
  // route wins unless the start is important.
  EXPECT_EQ(TAISortCalculator().Sort(row, {})[0].Id, 1);
  EXPECT_EQ(TAISortCalculator().Sort(row, {.StartCutPosImportant = true})[0].Id, 0);
}

TEST(ShortTour, ReportsRisingProgressOnlyForLongRoutes) {
  std::vector<double> reports;
  const TSortAlgoParam param{.Progress = [&](double fraction) { reports.push_back(fraction); }};
  TourLength(Points(Scattered(20, 100)), param);
  EXPECT_TRUE(reports.empty());
  TourLength(Points(Scattered(1000, 100)), param);
  ASSERT_GT(reports.size(), 1u);
  // Equal neighbours pass as well, so progress may pause but not fall.
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
  EXPECT_LE(reports.back(), 1);
}

TEST(CyclicOrder, ReversesAsAPlainArrayDoes) {
  constexpr int kCount = 90;
  std::vector<int> plain(kCount);
  std::iota(plain.begin(), plain.end(), 0);
  sequencing::TCyclicOrder order(plain);
  std::mt19937 random(1);
  for (int step = 0; step < 500; ++step) {
    // Rotating leaves the cycle the same but lets the reversed stretch begin anywhere, also across
    // the end of the array.
    std::rotate(plain.begin(), plain.begin() + random() % kCount, plain.end());
    const int last = 1 + static_cast<int>(random() % (kCount - 1));
    order.Reverse(plain[0], plain[1], plain[last]);
    std::reverse(plain.begin() + 1, plain.begin() + last + 1);
    // Reversing a stretch or the rest of the cycle gives the same ring in opposite directions. The
    // order may do either, so the plain array is turned to match.
    if (order.Next(plain[0]) != plain[1]) std::reverse(plain.begin(), plain.end());
    for (int at = 1; at < kCount; ++at) {
      ASSERT_EQ(order.Next(plain[at - 1]), plain[at]);
      ASSERT_EQ(order.Previous(plain[at]), plain[at - 1]);
      // Both ends belong to the range, so positions 10 and 50 count as between.
      ASSERT_EQ(order.IsBetween(plain[10], plain[at], plain[50]), at >= 10 && at <= 50);
    }
  }
}

}  // namespace
}  // namespace dravik::sheet
