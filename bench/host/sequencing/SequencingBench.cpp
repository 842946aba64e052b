/*
 * Times the calculators that put elements in cutting order, and the steps around them: avoidance,
 * the in-out check and the neighbours of skeleton lines. Pattern functions turn a count into holes
 * or lines; Tour and Style combine a pattern with parameters and a calculator and hand them to
 * Sort. Sort also reports the travel of the result, so that a gain in speed can be weighed against
 * a longer way.
 */
#include <benchmark/benchmark.h>

#include "host/sequencing/AvoidanceCalculator.h"
#include "host/sequencing/InOutCheckCalculator.h"
#include "host/sequencing/SkeletonInfoAlgo.h"
#include "tests/host/sequencing/Sheet.h"

namespace dravik::sheet {
namespace {

/// The patterns keep their density as they grow.
double SideFor(int count) { return 20 * std::sqrt(count); }

// The side of 20√count leaves 400 square units for each hole: about 1414 for 5000 holes.
TSortElements ScatteredHoles(int count) { return Holes(Scattered(count, SideFor(count))); }

// The count is divided as an integer, so it should be a multiple of 50: 750 gives 50 by 15 holes.
TSortElements ArrayOfHoles(int count) { return Holes(Array(50, count / 50, 10)); }

TSortElements ClusteredHoles(int count) {
  std::vector<TPoint2D> centers;
  // Each corner gets a block of 10 by 5 holes, 3 apart, so 750 holes make 15 clusters. They are
  // spread over three times the usual side, which leaves wide gaps between most of them.
  for (const TPoint2D corner : Scattered(count / 50, 3 * SideFor(count)))
    for (const TPoint2D offset : Array(10, 5, 3)) centers.push_back(corner + offset);
  return Holes(centers);
}

TSortElements ScatteredLines(int count) {
  TVPolyline2DList lines;
  // The x of the start serves as the angle in radians, which turns the lines every way without
  // drawing more random numbers.
  for (const TPoint2D start : Scattered(count, SideFor(count)))
    lines.push_back({{start, start + TPoint2D::Polar(15, start.X)}});
  return Elements(lines);
}

template <class TCalculator>
void Sort(benchmark::State& state, const TSortElements& elements, const TSortAlgoParam& param) {
  std::vector<TDataSortResult> results;
  // A new calculator for each iteration carries nothing over from the last; the final results are
  // kept for the travel.
  for (auto _ : state) results = TCalculator().Sort(elements, param);
  // Worked out after the loop, so it adds nothing to the measured time.
  state.counters["travel"] = Travel(elements, results, param);
}

void Tour(benchmark::State& state, TSortElements (*pattern)(int), const TSortAlgoParam& param) {
  Sort<TAISortCalculator>(state, pattern(state.range(0)), param);
}

template <class TCalculator>
void Style(benchmark::State& state) {
  TSortAlgoParam param = FreeStarts();
  param.HeatRowCount = param.HeatColCount = 4;
  Sort<TCalculator>(state, ScatteredHoles(state.range(0)), param);
}

void FourHoles(benchmark::State& state, const TSortAlgoParam& param) {
  // The input is fixed at four holes, so this shows the cost of a very small job.
  Sort<TAISortCalculator>(state, Holes(Array(2, 2, 30), 5), param);
}

void Avoidance(benchmark::State& state) {
  TSortElements holes = Holes(Array(50, state.range(0) / 50, 10), 4);
  // The holes are sorted and the order applied ahead of the loop, so that only the avoidance is
  // timed.
  const auto ends = Apply(holes, TNearestSortCalculator().Sort(holes, {}));
  TSortAlgoParam param = FreeStarts();
  param.AvoidanceLevel = 2;
  for (auto _ : state) benchmark::DoNotOptimize(TAvoidanceCalculator::Avoidance(holes, ends, param, nullptr));
}

void InOutCheck(benchmark::State& state) {
  TVPolyline2DList loops = {Circle({0, 0}, 5000, 2000)};
  for (const TPoint2D center : Scattered(state.range(0), 3000)) loops.push_back(Circle(center, 1));
  const TSortElements elements = Elements(loops);
  for (auto _ : state) {
    // The check gets a new list of ids each time, so every iteration starts from the same order;
    // making that list is part of the measured time.
    std::vector<int> ids = IdsOf(elements);
    TInOutCheckCalculator::CheckAndFit(elements, ids);
  }
}

void SkeletonNeighbours(benchmark::State& state) {
  const TSortElements parts = Holes(Array(50, state.range(0) / 50, 30), 10);
  std::vector<TNodePolygon> others;
  std::vector<TCutupLine> lines;
  for (const TSortElement& part : parts) {
    // This stores a pointer to the polygon inside `parts`, so `parts` must stay alive and
    // unchanged for as long as `others` is used.
    others.push_back({part.Id, &part.Polygon});
    lines.push_back({part.Id, {part.StartPt, part.StartPt + TPoint2D{10, 0}}});
  }
  for (auto _ : state) benchmark::DoNotOptimize(TSkeletonInfoAlgo::CalcSkeletonNeighbours(lines, others));
}

void Large(benchmark::internal::Benchmark* run) { run->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond); }
void Medium(benchmark::internal::Benchmark* run) { run->Arg(750)->Arg(3000)->Unit(benchmark::kMillisecond); }

// Each Apply adds its sizes to the run, so these tours are timed at 750, 3000, 5000 and 20000. The
// second macro argument only labels the run in the report.
BENCHMARK_CAPTURE(Tour, scattered, ScatteredHoles, {})->Apply(Medium)->Apply(Large);
BENCHMARK_CAPTURE(Tour, array, ArrayOfHoles, {})->Apply(Medium)->Apply(Large);
BENCHMARK_CAPTURE(Tour, clustered, ClusteredHoles, {})->Apply(Medium)->Apply(Large);
BENCHMARK_CAPTURE(Tour, freeStarts, ScatteredHoles, FreeStarts())->Apply(Large);
BENCHMARK_CAPTURE(Tour, oneWayLines, ScatteredLines, {})->Apply(Large);
BENCHMARK_CAPTURE(Tour, heatSkip, ScatteredHoles, {.OptimizeByThiessen = true, .HeatSkipDist = 1000})->Apply(Large);
BENCHMARK_CAPTURE(FourHoles, fixedStarts, {})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FourHoles, freeStarts, FreeStarts())->Unit(benchmark::kMicrosecond);
BENCHMARK(Style<TNearestSortCalculator>)->Apply(Large);
BENCHMARK(Style<TAreaSortCalculator>)->Apply(Large);
BENCHMARK(Style<TPolarDistSortCalculator>)->Apply(Large);
BENCHMARK(Style<TClockwiseSortCalculator>)->Apply(Large);
BENCHMARK(Style<TDirSortCalculator>)->Apply(Large);
BENCHMARK(Style<TGridSortCalculator>)->Apply(Large);
BENCHMARK(Style<TAutoParam2DGridSortCalculator>)->Apply(Large);
BENCHMARK(Style<THeatDistributedSortCalculator>)->Apply(Large);
BENCHMARK(Avoidance)->Apply(Large);
BENCHMARK(InOutCheck)->Apply(Large);
BENCHMARK(SkeletonNeighbours)->Apply(Large);

}  // namespace
}  // namespace dravik::sheet
