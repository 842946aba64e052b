#include <benchmark/benchmark.h>

#include "host/nesting/Scanmark.h"

namespace dravik {
namespace {

constexpr double kStep = 1;

TVHPolygon Box(TPoint2D min, TPoint2D max) { return {{TVPolyline2D::FromRect({min, max})}}; }

/// A sheet of n by n plates of 40 by 20 mm, each with a hole, hatched at 1 mm.
void MarkSheetOfPlates(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::vector<TVHPolygon> plates;
  for (int row = 0; row < n; ++row) {
    for (int column = 0; column < n; ++column) {
      const TPoint2D corner{column * 45.0, row * 25.0};
      TVHPolygon plate = Box(corner, corner + TPoint2D{40, 20});
      plate.Loops.push_back(TVPolyline2D::FromRect({corner + TPoint2D{10, 5}, corner + TPoint2D{20, 15}}));
      plates.push_back(std::move(plate));
    }
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(TScanMarkAlgo::Calc(plates, {-1, 1}, kStep, TScanMarkMode::BackAndForth));
}
BENCHMARK(MarkSheetOfPlates)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);

/// One strip so many millimetres tall, as a contour grown far beyond the sheet.
void MarkTallStrip(benchmark::State& state) {
  const std::vector strip{Box({0, 0}, {10, static_cast<double>(state.range(0))})};
  for (auto _ : state)
    benchmark::DoNotOptimize(TScanMarkAlgo::Calc(strip, {-1, 1}, kStep, TScanMarkMode::BackAndForth));
}
BENCHMARK(MarkTallStrip)->Arg(200'000)->Arg(800'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik
