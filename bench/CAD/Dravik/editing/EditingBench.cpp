#include <benchmark/benchmark.h>

#include "CAD/Dravik/editing/MetaSnap.h"
#include "CAD/Dravik/editing/ModifyShapes.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik {
namespace {

/// A strip with `count` notches of that width, whose bottoms slope by `skew`.
TPolylinePtr Comb(std::int64_t count, double width, double skew) {
  std::vector<TPoint2D> points{{-2, 0}, {-2, 20}};
  for (int i = 0; i < count; ++i) {
    const double x = 2.0 * i;
    points.insert(points.end(), {{x, 20}, {x, 12}, {x + width, 12 + skew}, {x + width, 20}});
  }
  points.insert(points.end(), {{points.back().X + 2, 20}, {points.back().X + 2, 0}});
  return test::Polygon(points);
}

void ReplaceSlitsOfOneOutline(benchmark::State& state) {
  std::optional<test::TestDrawing> drawing;
  for (auto _ : state) {
    state.PauseTiming();
    drawing.emplace(TZorShapeList{Comb(state.range(0), 0.1, 0)}).KeepsSnapshots = false;
    state.ResumeTiming();
    drawing->SelectAll().Run("SlitReplace");
  }
  state.counters["shapes"] = CountOf(drawing->Shapes());
}
BENCHMARK(ReplaceSlitsOfOneOutline)->Arg(5'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

void LevelSegmentsOfOneOutline(benchmark::State& state) {
  const TPolylinePtr comb = Comb(state.range(0), 1, 0.001);
  for (auto _ : state) benchmark::DoNotOptimize(editing::TPreModifyShape::CorrectCurveOfHorVer(*CloneOf(comb), 0.5, 2));
}
BENCHMARK(LevelSegmentsOfOneOutline)->Arg(5'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

void SnapToIntersection(benchmark::State& state) {
  std::vector<TGeoWorldMeta> grid;
  for (int i = 0; i < state.range(0) / 2; ++i) {
    grid.push_back({TPathKind::Cut, test::Line({1.0 * i, 0}, {1.0 * i, 1e5})->Geometry()});
    grid.push_back({TPathKind::Cut, test::Line({0, 1.0 * i}, {1e5, 1.0 * i})->Geometry()});
  }
  const TSnapRequest request{{TZorKeyPointType::Intersection}, {500.2, 500.2}, {}, 2, 60'000};
  for (auto _ : state) benchmark::DoNotOptimize(editing::TMetaSnap().CheckSnap(grid, request));
}
BENCHMARK(SnapToIntersection)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik
