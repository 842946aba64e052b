#include <benchmark/benchmark.h>

#include "CAD/Dravik/leads/ClearMiconParam.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::microjoints {
namespace {

/// "ClearMicon" on one selected placement of a part with four holes, each with a joint, on a sheet where every part is
/// a placement of its own block, and Undo: a click on one part of a full sheet, which is to cost what the part holds.
void ClearJointsOfOnePart(benchmark::State& state) {
  const auto parts = static_cast<int>(state.range(0) / 5);
  const int columns = Ceil(std::sqrt(parts));
  TZorShapeList inserts;
  for (int i = 0; i < parts; ++i) {
    const TPoint2D corner{60.0 * (i % columns), 60.0 * (i / columns)};
    TZorShapeList holes;
    for (const TPoint2D center : {TPoint2D{12, 12}, {38, 12}, {38, 38}, {12, 38}}) {
      holes.push_back(test::Circle(corner + center, 5));
      As<TZorCurve>(holes.back())->AddMicroConnect(0.5, 1);
    }
    const TCurvePtr outline = test::Rectangle(corner, corner + TPoint2D{50, 50});
    outline->AddMicroConnect(0.5, 2);
    inserts.push_back(test::Part(outline, holes));
  }
  test::TestDrawing drawing(inserts);
  drawing.KeepsSnapshots = false;
  drawing.Select({inserts[parts / 2]});
  const leads::TClearMiconParam param{TCmdApplyRange::Selection, TMiconKind::All};
  for (auto _ : state) drawing.RunWith("ClearMicon", param).Undo();
  state.counters["curves"] = static_cast<double>(drawing.Curves().size());
}
BENCHMARK(ClearJointsOfOnePart)->Arg(20'000)->Arg(80'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::microjoints
