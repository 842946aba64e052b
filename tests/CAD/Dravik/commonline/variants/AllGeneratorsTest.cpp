#include <gtest/gtest.h>

#include "tests/kit/CommonLines.h"

namespace dravik::commonline {
namespace {

using namespace test;

TCurveList OnPort(TCurveList curves, int port) {
  std::erase_if(curves, [&](const TCurvePtr& curve) { return curve->GetChannelPort() != port; });
  return curves;
}

TEST(AllGenerators, KeepMarksThatCoincideApartFromTheCuts) {
  const TCurvePtr mark = Line({100, 20}, {100, 0});
  mark->SetChannelPort(kMarkPort);
  const TZorShapeList parts{Part(Outline(Rectangle(100, 50)), {mark}),
                            Part(Outline(Rectangle({100, 0}, {200, 50})), {CloneOf(mark)})};
  TCoedgeParam param;
  param.Cuts.FOverCutLength = 2;
  param.AlgParams.FArrayDirection = 1;
  for (const char* name : {"TSinglePartPathGenerator", "TSinglePathWithMainAfter", "TSinglePathWithMainAfterForMulti",
                           "TLadderPath", "TCTypePathGenerator", "TOneLinePathGenerator", "TWavePathGenerator",
                           "TSnakePathGenerator", "TUnicursalPathGenerator"}) {
    const TGeneratorRun run = RunGenerator(name, parts, param);
    EXPECT_TRUE(run.IsOk()) << name;
    for (const int port : {1, kMarkPort}) {
      const TCutCoverage coverage = MeasureCoverage(OnPort(run.Contours, port), OnPort(run.Curves, port));
      EXPECT_EQ(coverage.Never.Length + coverage.Stray.Length, 0) << name << " on channel " << port;
    }
  }
}

}  // namespace
}  // namespace dravik::commonline
