#include <benchmark/benchmark.h>

#include "CAD/Dravik/microjoints/AutoMicroConnectParams.h"
#include "host/kernel/VyCoedgeNode.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::microjoints {
namespace {

constexpr int kGroupCount = 20;

/// A row of touching squares with four holes each, cut as the holes, the common lines and the outline round all.
TCurvePtr AddRowGroup(test::TestDrawing& drawing, double y, int partCount) {
  TZorShapeList parts;
  TZorShapeList path;
  for (int i = 0; i < partCount; ++i) {
    const TPoint2D corner{100.0 * i, y};
    TZorShapeList holes;
    for (const TPoint2D center : {TPoint2D{25, 25}, {75, 25}, {75, 75}, {25, 75}}) {
      holes.push_back(test::Circle(corner + center, 10));
      path.push_back(CloneOf(holes.back()));
    }
    parts.push_back(drawing.Add(test::Part(test::Rectangle(corner, corner + TPoint2D{100, 100}), holes)));
    if (i > 0) path.push_back(test::Line(corner, corner + TPoint2D{0, 100}));
  }
  const TCurvePtr outline = test::Outline(test::Rectangle({0, y}, {100.0 * partCount, y + 100}));
  path.push_back(outline);
  drawing.Portion().GetTopNode().AddGroup(parts, path);
  return outline;
}

void NewAutoMicroConnectInGroups(benchmark::State& state) {
  TAutoMicroConnectParams params;
  params.FAutoMicroConnectParam.Classes = {{{}, {.Amount = 4}}};
  params.FIsAddInnerMicroConnect = params.FIsCommonLineOneTime = true;
  std::optional<test::TestDrawing> drawing;
  TCurvePtr outline;
  for (auto _ : state) {
    state.PauseTiming();
    drawing.emplace().KeepsSnapshots = false;
    for (int i = 0; i < kGroupCount; ++i)
      outline = AddRowGroup(*drawing, 120.0 * i, static_cast<int>(state.range(0)) / kGroupCount);
    state.ResumeTiming();
    drawing->RunWith("NewAutoMicroConnect", params);
  }
  state.counters["jointsOnOutline"] = CountOf(outline->GetMiconList());
}
BENCHMARK(NewAutoMicroConnectInGroups)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::microjoints
