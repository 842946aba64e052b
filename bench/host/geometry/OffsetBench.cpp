/*
 * Times the outward offset of random contours by OffsetOutward and, as a comparison, by Clipper on
 * a sampled copy, and then that of a single rectangle.
 */
#include <benchmark/benchmark.h>

#include "host/geometry/Offset.h"
#include "tests/host/geometry/OffsetSamples.h"

namespace dravik {
namespace {

using namespace offset_samples;

constexpr double kDistance = 2;

// A new generator with the same seed makes the same contour for equal arguments, so the times of
// the two benchmarks can be set side by side.
TLABPolyline Subject(const benchmark::State& state) {
  std::mt19937 random(1);
  return RandomContour(random, static_cast<int>(state.range(0)));
}

void OffsetKeepingArcs(benchmark::State& state) {
  const TLABPolyline contour = Subject(state);
  for (auto _ : state) benchmark::DoNotOptimize(OffsetOutward(contour, kDistance));
}
BENCHMARK(OffsetKeepingArcs)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

/// The yardstick. Its scale is small enough for Clipper's quick 64-bit products.
void OffsetSampledWithClipper(benchmark::State& state) {
  constexpr double kChordTol = 0.001;
  // Sampled ahead of the loop, so the flattening of the arcs is not charged to Clipper.
  const TVPolyline2D sampled = Subject(state).Sample(kChordTol);
  for (auto _ : state) benchmark::DoNotOptimize(ClipperArea(sampled, kDistance, kChordTol, 5e4));
}
BENCHMARK(OffsetSampledWithClipper)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

void KerfOfARectangle(benchmark::State& state) {
  // With just four sides, this shows what a call costs at the least.
  const TLABPolyline plate = Contour({{0, 0}, {100, 0}, {100, 60}, {0, 60}});
  for (auto _ : state) benchmark::DoNotOptimize(OffsetOutward(plate, 0.1, {.Join = TOffsetJoin::Miter}));
}
BENCHMARK(KerfOfARectangle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
