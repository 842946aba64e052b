#include <benchmark/benchmark.h>

#include "CAD/Dravik/commonline/graphs/CutRoute.h"
#include "CAD/Dravik/commonline/graphs/UnVectorGraph.h"
#include "tests/kit/Shapes.h"

namespace dravik::commonline {
namespace {

constexpr double kPitch = 10;

/// All rows and then all columns, so that nearly every crossing cuts a cell free.
void RouteCheckOnLattice(benchmark::State& state, bool backAndForth) {
  const auto count = static_cast<int>(state.range(0));
  TVPolyline2DList route;
  for (int i = 0; i < count; ++i) route.push_back({{{-kPitch, kPitch * i}, {kPitch * count, kPitch * i}}});
  for (int i = 0; i < count; ++i) route.push_back({{{kPitch * i, -kPitch}, {kPitch * i, kPitch * count}}});
  for (int i = 1; backAndForth && i < CountOf(route); i += 2) route[i].Reverse();
  for (auto _ : state) {
    if (!TRouteRational(route, false, false).JudgeRational()) state.SkipWithError("The route was rejected.");
  }
}
BENCHMARK_CAPTURE(RouteCheckOnLattice, oneWay, false)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RouteCheckOnLattice, backAndForth, true)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

/// Rows, each with a stub hanging from it into every cell, and then the columns, each of which cuts a cell free in
/// every row. Every loop goes straight on past the foot of a stub.
void RouteCheckOnComb(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  TVPolyline2DList route;
  for (int row = 0; row < count; ++row) {
    const double y = kPitch * row;
    route.push_back({{{-kPitch, y}, {kPitch * count, y}}});
    for (int cell = 0; cell < count; ++cell) {
      const double x = kPitch * (cell + 0.5);
      route.push_back({{{x, y - kPitch / 4}, {x, y}}});
    }
  }
  for (int column = 0; column <= count; ++column) {
    route.push_back({{{kPitch * column, -kPitch}, {kPitch * column, kPitch * count}}});
  }
  // Within a cell of the last row.
  route.push_back({{{kPitch / 4, kPitch * (count - 1.5)}, {kPitch / 4, kPitch * (count - 1.4)}}});
  for (auto _ : state) {
    if (TRouteRational(route, false, false).JudgeRational()) state.SkipWithError("The route was accepted.");
  }
}
BENCHMARK(RouteCheckOnComb)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);

/// The free sides, each with a tag of its own, of a square array of diamonds. Their corners are cut back by `setBack`:
/// at 0 they touch only at points, where four curves meet; otherwise they are octagons with shared sides and separate
/// voids between them.
TCurveTags FreeSidesOfArray(int count, double setBack) {
  TCurveTags curves;
  for (int part = 0; part < count * count; ++part) {
    const TPoint2D center{kPitch * (part % count), kPitch * (part / count)};
    TPoint2D out{1, 0};
    for (int side = 0; side < 4; ++side, out = out.RotateCcw90()) {
      const TPoint2D left = out.RotateCcw90();
      const TPoint2D corner = center + out * (kPitch / 2) + left * setBack;
      curves[test::Line(corner, center + left * (kPitch / 2) + out * setBack)] = 4 * part + side;
      const bool isOnRim = !TRect2D{{0, 0}, TPoint2D{1, 1} * (kPitch * (count - 1))}.Contains(center + out);
      if (isOnRim && setBack > 0) curves[test::Line(corner - left * (2 * setBack), corner)] = 4 * part + side;
    }
  }
  return curves;
}

void LoopSearch(benchmark::State& state, double setBack) {
  const TCurveTags curves = FreeSidesOfArray(static_cast<int>(state.range(0)), setBack);
  for (auto _ : state) state.counters["loops"] = CountOf(TUnVectorGraph(curves).searchLoop(true));
}
BENCHMARK_CAPTURE(LoopSearch, diamonds, 0.0)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoopSearch, octagons, 2.0)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::commonline
