#include <gtest/gtest.h>

#include "CAD/Dravik/commonline/generator/FastPierce.h"
#include "host/geometry/VPolyline2D.h"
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

TEST(AllGenerators, CutEverySideWhenTheSettingsAreMixed) {
  const TVPolyline2D plate{{{-5, -5}, {155, -5}, {155, 105}, {-5, 105}, {-5, -5}}};
  const TZorShapeList parts = OctagonGrid(3, 2);
  for (int mix = 0; mix < 8; ++mix) {
    TCoedgeParam param;
    param.Cuts = {.FOverCutLength = 2,
                  .FLightDis = 0.5,
                  .FCloseLight = (mix & 1) != 0,
                  .IsoOverCut = (mix & 2) != 0,
                  .FIsoFirst = (mix & 4) != 0,
                  .EdgeFirst = true};
    param.AlgParams = {.Plate = &plate, .FArrayDirection = 1 + mix % 4, .FIsArray = true};
    for (const char* name : {"TSinglePartChecker", "TSinglePathWithMainAfter", "TSinglePathWithMainAfterForMulti",
                             "TLadderPath", "TCTypePathGenerator", "TUnicursalPathGenerator"}) {
      const TGeneratorRun run = RunGenerator(name, parts, param);
      const TCutCoverage coverage = run.Coverage();
      EXPECT_TRUE(run.IsOk()) << name << mix;
      EXPECT_EQ(coverage.Never.Length + coverage.Stray.Length, 0) << name << mix;
      EXPECT_TRUE(CheckFastPierce({run.Curves.begin(), run.Curves.end()})) << name << mix;
    }
  }
}

/// Three rows of three bricks of 100 by 50, each row set off by half a brick, from `corner`.
TZorShapeList Bricks(TPoint2D corner) {
  std::vector<TRect2D> boxes;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const TPoint2D min = corner + TPoint2D{column * 100.0 + row % 2 * 50, row * 50.0};
      boxes.push_back({min, min + TPoint2D{100, 50}});
    }
  }
  return RectangleParts(boxes);
}

TEST(AllGenerators, CutAGroupFarFromTheOriginAsOneAtIt) {
  for (const char* name : {"TUnicursalPathGenerator", "TUnicursalChecker", "TSnakePathGenerator",
                           "TSinglePartPathGenerator", "TSinglePartChecker"}) {
    const TGeneratorRun home = RunGenerator(name, Bricks({}));
    ASSERT_TRUE(home.IsOk()) << name;
    for (const TPoint2D corner : {TPoint2D{3e6, 3e6}, TPoint2D{-2e7, 2e7}, TPoint2D{5e8, -9e8}}) {
      const TGeneratorRun far = RunGenerator(name, Bricks(corner));
      EXPECT_EQ(far.Status, home.Status) << name << " at " << corner.ToString();
      EXPECT_EQ(far.Verdict, home.Verdict) << name << " at " << corner.ToString();
      EXPECT_EQ(far.Curves.size(), home.Curves.size()) << name << " at " << corner.ToString();
      EXPECT_NEAR(far.Total(), home.Total(), 1e-3) << name << " at " << corner.ToString();
    }
  }
}

}  // namespace
}  // namespace dravik::commonline
