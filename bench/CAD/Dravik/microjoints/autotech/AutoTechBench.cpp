#include <benchmark/benchmark.h>

#include "host/app/AppSystem.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/view/AutoTechIntf.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::test {
namespace {

/// A toothed disc with a hole for every four vertices; every tenth hole is too small to cut.
TZorShapeList ToothedDisc(int vertices) {
  const int holes = vertices / 4;
  const int columns = Ceil(std::sqrt(holes));
  TZorShapeList shapes;
  for (int i = 0; i < holes; ++i)
    shapes.push_back(Circle({20.0 * (i % columns), 20.0 * (i / columns)}, i % 10 == 0 ? 1 : 6));
  std::vector<TPoint2D> rim;
  for (int i = 0; i < vertices; ++i)
    rim.push_back(TPoint2D::Polar(2.0 * vertices + 10 * (i % 2), kTwoPi * i / vertices));
  shapes.push_back(Outline(Polygon(rim)));
  return shapes;
}

void AutoTechToPart(benchmark::State& state, const std::string& corner) {
  const std::string xml = R"(<Technology><ReplaceCircle Enabled="1"/><Compensation Enabled="1"/>
    <Lead Enabled="1" PreferLongEdge="1"/><CoolingPoint Enabled="1"/><LeadSeal Enabled="1" OuterSelection="2"/>
    <MicroJoint Enabled="1" Amount="2" OuterSelection="2" InnerSelection="2"/>)" +
                          corner + "</Technology>";
  for (auto _ : state) {
    state.PauseTiming();
    TestDrawing drawing(ToothedDisc(static_cast<int>(state.range(0))));
    state.ResumeTiming();
    AppSys().Supports<ICADNewAutoTechService>()->AutoTechToPart(drawing.Portion(), xml);
  }
}
BENCHMARK_CAPTURE(AutoTechToPart, Rings, "<Corner Enabled='1' Method='1'/>")
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
// Each fillet copies the outline, so this one grows with the square.
BENCHMARK_CAPTURE(AutoTechToPart, Fillets, "<Corner Enabled='1'/>")->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::test
