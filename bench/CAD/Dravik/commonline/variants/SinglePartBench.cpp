#include <benchmark/benchmark.h>

#include "CAD/Dravik/commonline/variants/CTypePathGenerator.h"
#include "CAD/Dravik/commonline/variants/SinglePathWithMainAfterForMulti.h"
#include "tests/kit/CommonLines.h"

// The host's whole call: cloning the parts, finding their edges, the walk and the verdict. The argument is the number
// of parts along a side.

namespace dravik::commonline {
namespace {

void Walk(benchmark::State& state, const TZorShapeList& parts, const TCoedgeParam& param,
          const char* className = "TSinglePartChecker") {
  for (auto _ : state) {
    const test::TGeneratorRun run = test::RunGenerator(className, parts, param);
    if (!run.IsOk()) state.SkipWithError("The group was refused.");
  }
}

void SinglePartSquaresWithOverCutAndGap(benchmark::State& state) {
  const int side = static_cast<int>(state.range());
  TCoedgeParam param;
  param.Cuts.FOverCutLength = 2;
  param.Cuts.FLightDis = param.Cuts.FGapDis = 0.5;
  Walk(state, test::RectangleGrid(side, side, 50, 50), param);
}
BENCHMARK(SinglePartSquaresWithOverCutAndGap)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void SinglePartOctagonsIsoFirst(benchmark::State& state) {
  const int side = static_cast<int>(state.range());
  TCoedgeParam param;
  param.Cuts.FIsoFirst = true;
  Walk(state, test::OctagonGrid(side, side), param);
}
BENCHMARK(SinglePartOctagonsIsoFirst)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);

void MultiPartGridWithOverCutAndGap(benchmark::State& state) {
  const int side = static_cast<int>(state.range());
  TCoedgeParam param;
  param.Cuts.FOverCutLength = 2;
  param.Cuts.FGapDis = 1;
  Walk(state, test::RectangleGrid(side, side), param, "TSinglePathWithMainAfterForMulti");
}
BENCHMARK(MultiPartGridWithOverCutAndGap)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

/// Every outline of the grid starts on an edge that it shares, so the leads of the paths must be moved.
void MultiPartGridWithLeadIns(benchmark::State& state) {
  const int side = static_cast<int>(state.range());
  TCoedgeParam param;
  param.LeadIns.LeadInType = 1;
  param.LeadIns.LeadInLength = 3;
  Walk(state, test::RectangleGrid(side, side), param, "TSinglePathWithMainAfterForMulti");
}
BENCHMARK(MultiPartGridWithLeadIns)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

/// C by C, most cuts are open and start at a junction, where their leads must be cut back or left out.
void CTypeGridWithLeadIns(benchmark::State& state) {
  const int side = static_cast<int>(state.range());
  TCoedgeParam param;
  param.LeadIns.LeadInType = 1;
  param.LeadIns.LeadInLength = 3;
  Walk(state, test::RectangleGrid(side, side), param, "TCTypePathGenerator");
}
BENCHMARK(CTypeGridWithLeadIns)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

/// The generator without its last step, which keeps the leads in the scrap, to tell what that step costs.
template <class TGenerator>
class TWithoutLeadStep : public TGenerator {
 public:
  using TGenerator::TGenerator;

 protected:
  void SettleLeads() override {}
};

template <class TGenerator>
void GridWithLeadInsWithoutLeadStep(benchmark::State& state) {
  const int side = static_cast<int>(state.range());
  TCoedgeParam param;
  param.LeadIns.LeadInType = 1;
  param.LeadIns.LeadInLength = 3;
  const TZorShapeList parts = test::RectangleGrid(side, side);
  for (auto _ : state) {
    TWithoutLeadStep<TGenerator> generator(param);
    if (!test::RunGenerator(generator, parts).IsOk()) state.SkipWithError("The group was refused.");
  }
}
BENCHMARK(GridWithLeadInsWithoutLeadStep<TSinglePathWithMainAfterForMulti>)
    ->Name("MultiPartGridWithLeadInsWithoutLeadStep")
    ->Arg(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(GridWithLeadInsWithoutLeadStep<TCTypePathGenerator>)
    ->Name("CTypeGridWithLeadInsWithoutLeadStep")
    ->Arg(40)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::commonline
