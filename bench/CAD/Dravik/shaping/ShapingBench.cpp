#include <benchmark/benchmark.h>

#include "CAD/Dravik/shaping/BridgeJointParam.h"
#include "CAD/Dravik/shaping/CirArrayParam.h"
#include "CAD/Dravik/shaping/OffsetServiceExt.h"
#include "CAD/Dravik/shaping/PolyOfst.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorInsert.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::test {
namespace {

/// A square field of circles, each overlapping its neighbours and a little out of line with them.
void CombineAreaOfCircles(benchmark::State& state) {
  const int columns = Ceil(std::sqrt(state.range(0)));
  TZorShapeList circles;
  for (int i = 0; i < state.range(0); ++i)
    circles.push_back(Circle(TPoint2D{16.0 * (i % columns), 16.0 * (i / columns)} + TPoint2D::Polar(1, i), 10));
  TestDrawing drawing(circles);
  drawing.KeepsSnapshots = false;
  for (auto _ : state) drawing.SelectAll().Run("CombineArea").Undo();
}
BENCHMARK(CombineAreaOfCircles)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

/// One line joins a whole row of parts with nine holes each, and all parts are regrouped.
void Bridge2InInserts(benchmark::State& state) {
  TZorShapeList members;
  for (int i = 0; i < 9; ++i) members.push_back(Circle({13.0 + 12 * (i % 3), 13.0 + 12 * (i / 3)}, 4));
  members.push_back(Outline(Rectangle(50, 50)));
  const TBlockPtr block = Block(members);
  const int columns = Ceil(std::sqrt(state.range(0)));
  TZorShapeList parts;
  for (int i = 0; i < state.range(0); ++i)
    parts.push_back(block->NewInsert({60.0 * (i % columns), 60.0 * (i / columns)}));
  TestDrawing drawing(parts);
  drawing.KeepsSnapshots = false;
  for (auto _ : state) {
    drawing.RunWith("Bridge2", shaping::TBridgeJointParam{2000}).Click({25, 4}).Click({60.0 * columns - 35, 4});
    if (!drawing.Committed()) state.SkipWithError("No bridge was made.");
    drawing.Undo();
  }
}
BENCHMARK(Bridge2InInserts)->Arg(250)->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);

/// A flower of arcs, open or closed.
TPolylinePtr Flower(int petals, bool closed) {
  std::vector<TPoint2D> points;
  for (int i = 0; i < petals; ++i) points.push_back(TPoint2D::Polar(100, i * kTwoPi / petals));
  const TPolylinePtr flower = closed ? Polygon(points) : Polyline(points);
  for (int i = 0; i < flower->GetSemgentCount(); ++i) flower->SetBulge(i, 0.3);
  return flower;
}

/// The flower shrunk by 5 with round corners, as the offset service is asked. The arc-keeping service chooses the main
/// piece of a closed one among the arcs of its offset; it samples an open one, and the polyline service samples both.
template <class TService>
void OffsetService(benchmark::State& state, bool closed, double sampleTol) {
  const TPolylinePtr flower = Flower(static_cast<int>(state.range(0)), closed);
  const TestDrawing defaultSettings;
  TService service;
  for (auto _ : state) {
    if (!service.CalcOffset(*flower, -5, sampleTol, true).Curve) state.SkipWithError("The flower has no offset.");
  }
}
void OffsetServiceKeepingArcs(benchmark::State& state, double sampleTol) {
  OffsetService<shaping::TCADOffsetServiceExt>(state, true, sampleTol);
}
void OffsetServiceOfOpenCurve(benchmark::State& state, double sampleTol) {
  OffsetService<shaping::TCADOffsetServiceExt>(state, false, sampleTol);
}
void OffsetServiceSampling(benchmark::State& state, double sampleTol) {
  OffsetService<shaping::TCADOffsetService>(state, true, sampleTol);
}
BENCHMARK_CAPTURE(OffsetServiceKeepingArcs, atZero, 0.0)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OffsetServiceKeepingArcs, atFiveHundredths, 0.05)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OffsetServiceOfOpenCurve, atZero, 0.0)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OffsetServiceOfOpenCurve, atFiveHundredths, 0.05)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OffsetServiceSampling, atZero, 0.0)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OffsetServiceSampling, atFiveHundredths, 0.05)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);

/// An array about the origin of as many circles as one array may add.
void CircularArrayOfCircles(benchmark::State& state) {
  const shaping::TCADCirArrayParam param{.ArrayNum = static_cast<int>(state.range(0)),
                                         .Style = shaping::TCirArrayStyle::ByRange};
  for (auto _ : state) {
    state.PauseTiming();
    auto drawing = std::make_unique<TestDrawing>(TZorShapeList{Circle({50, 0}, 3)});
    drawing->KeepsSnapshots = false;
    state.ResumeTiming();
    drawing->SelectAll().RunWith("CircularArray", param).Click({0, 0});
    if (!drawing->Committed()) state.SkipWithError("No array was made.");
    state.PauseTiming();
    drawing.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(CircularArrayOfCircles)->Arg(20001)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::test
