#include <benchmark/benchmark.h>

#include "CAD/Dravik/flycut/circles/CircleFlyParam.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::flycut {
namespace {

using namespace test;

/// A square of holes in snake order, inside an outline that has a vertex for every fifth hole.
TZorShapeList PerforatedDisc(int side) {
  constexpr double kPitch = 10;
  TZorShapeList shapes;
  for (int row = 0; row < side; ++row) {
    for (int i = 0; i < side; ++i) shapes.push_back(Circle({kPitch * (row % 2 ? side - 1 - i : i), kPitch * row}, 2));
  }
  const double width = kPitch * side;
  const int corners = side * side / 5;
  std::vector<TPoint2D> rim;
  rim.reserve(corners);
  for (int i = 0; i < corners; ++i)
    rim.push_back(TPoint2D{width, width} / 2 + TPoint2D::Polar(0.75 * width, kTwoPi * i / corners));
  shapes.push_back(Outline(Polygon(rim)));
  return shapes;
}

void CircleFly(benchmark::State& state) {
  TestDrawing drawing(PerforatedDisc(static_cast<int>(state.range(0))));
  drawing.KeepsSnapshots = false;
  for (auto _ : state) {
    drawing.SelectAll().RunWith("CircleFly", TCircleFlyParam{.SafeFly = true, .FSplitByLayer = true});
    state.PauseTiming();
    if (!drawing.Committed()) state.SkipWithError("No circles were chained.");
    drawing.Undo();
    state.ResumeTiming();
  }
}

BENCHMARK(CircleFly)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::flycut
