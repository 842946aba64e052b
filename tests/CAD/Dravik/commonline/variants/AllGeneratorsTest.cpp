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

TEST(AllGenerators, CutAContourThatIsCutAsDrawnAsDrawn) {
  // A notch 0.3 wide into the middle part's top is too narrow for a kerf of 0.2 outward: that part has no tool path,
  // and its sides lie on its neighbours' tool paths. Last, it leaves them to its neighbours, and its bottom is a piece
  // without the notch, which would have a tool path by itself.
  const TZorShapeList parts{
      Part(Outline(Rectangle({-100.2, 0}, {-0.2, 50}))), Part(Outline(Rectangle({100.2, 0}, {200.2, 50}))),
      Part(Outline(
          Polygon({{0, 0}, {100, 0}, {100, 50}, {50.15, 50}, {50.15, 40}, {49.85, 40}, {49.85, 50}, {0, 50}})))};
  for (const TInsertPtr& part : OfClass<TZorInsert>(parts))
    part->GetOutline()->SetCompensation({.Size = 0.2, .Style = TCompensationStyle::Outward});
  ASSERT_NE(As<TZorInsert>(parts[2])->GetOutline()->ToolPathFault(), TToolPathFault::None);
  // Of the generators that take this layout.
  for (const char* name : {"TSinglePartPathGenerator", "TSinglePathWithMainAfter", "TSinglePathWithMainAfterForMulti",
                           "TLadderPath", "TCTypePathGenerator", "TSnakePathGenerator", "TUnicursalPathGenerator"}) {
    const TGeneratorRun run = RunGenerator(name, parts);
    EXPECT_TRUE(run.IsOk()) << name;
    TCurveList cuts;
    for (const TCurvePtr& curve : run.Curves) cuts.push_back(CloneOf(curve->ToolPath()));
    EXPECT_EQ(MeasureCoverage(run.Contours, cuts).FirstFault(), "") << name;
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

}  // namespace
}  // namespace dravik::commonline
