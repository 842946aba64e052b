/*
 * Times the joining of loose lines into contours and the building of a tree of nested shapes, on
 * inputs whose structure is known. The shapes are made before the timed loops. Where they are
 * shuffled, a fixed seed keeps the order the same from run to run.
 */
#include <algorithm>
#include <random>

#include <benchmark/benchmark.h>

#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorConnear.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorShapeTree.h"

namespace dravik {
namespace {

// Cells lie 30 apart with 150 to a row, so cell 151 is centred at (30, 30).
TPoint2D CellCenter(int cell) { return {30.0 * (cell % 150), 30.0 * (cell / 150)}; }

void JoinShuffledDecagons(benchmark::State& state) {
  TCurveList sides;
  for (int i = 0; i < state.range(0); ++i) {
    // Ten sides in a row share a cell, each spanning 36 degrees. Neighbouring decagons stay about
    // 10 apart, far beyond the joining tolerance of 0.1, so only sides of the same decagon can
    // meet.
    const TCircle2D circle{CellCenter(i / 10), 10};
    sides.push_back(
        std::make_shared<TZorLine>(circle.PointAtAngle(i * kPi / 5), circle.PointAtAngle((i + 1) * kPi / 5)));
  }
  std::shuffle(sides.begin(), sides.end(), std::mt19937(1));
  for (auto _ : state) benchmark::DoNotOptimize(TZorConnear::Join(sides, 0.1));
}
BENCHMARK(JoinShuffledDecagons)->Arg(25'000)->Arg(100'000);

/// The second argument scatters the inner ends, in micrometres.
void JoinSpokesAtOneHub(benchmark::State& state) {
  std::mt19937 random(1);
  // An argument of 5 scatters the ends over 0.005 in x and y, well within the tolerance of 0.1;
  // with 0 they all fall on the origin.
  std::uniform_real_distribution<double> scatter(0, 0.001 * static_cast<double>(state.range(1)));
  TCurveList spokes;
  for (int i = 0; i < state.range(0); ++i)
    spokes.push_back(std::make_shared<TZorLine>(TPoint2D{scatter(random), scatter(random)}, TPoint2D::Polar(1e4, i)));
  for (auto _ : state) benchmark::DoNotOptimize(TZorConnear::Join(spokes, 0.1));
}
BENCHMARK(JoinSpokesAtOneHub)->ArgsProduct({{25'000, 100'000}, {0, 5}});

void NestConcentricRings(benchmark::State& state) {
  TZorShapeList rings;
  // Every ring lies inside all the larger ones, so the nesting is as deep as the count.
  for (int i = 0; i < state.range(0); ++i) rings.push_back(std::make_shared<TZorCircle>(TPoint2D{}, 1 + 0.1 * i));
  std::shuffle(rings.begin(), rings.end(), std::mt19937(1));
  for (auto _ : state) benchmark::DoNotOptimize(TZorShapeTree::CreateTree(rings));
}
BENCHMARK(NestConcentricRings)->Arg(25'000)->Arg(100'000);

void NestDiscsWithFourHoles(benchmark::State& state) {
  TZorShapeList shapes;
  for (int i = 0; i < state.range(0); ++i) {
    // Of five shapes, the first is a disc of radius 12 and the others are holes of radius 2, set 6
    // from its centre and a quarter turn apart. The holes reach out to 8, so they stay inside
    // their disc, and the nesting is wide but just two deep.
    const bool isHole = i % 5 != 0;
    shapes.push_back(std::make_shared<TZorCircle>(CellCenter(i / 5) + TPoint2D::Polar(isHole ? 6 : 0, i * kHalfPi),
                                                  isHole ? 2 : 12));
  }
  for (auto _ : state) benchmark::DoNotOptimize(TZorShapeTree::CreateTree(shapes));
}
BENCHMARK(NestDiscsWithFourHoles)->Arg(25'000)->Arg(100'000);

}  // namespace
}  // namespace dravik
