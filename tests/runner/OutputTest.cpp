/*
 * Builds small drawings in code and checks the cut plan made from them and its two outputs, the
 * JSON report and the SVG picture. TCutPlan takes the portion of a drawing and yields curves,
 * lengths and pierces, and ReportText and PictureText work from that plan.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "CAD/Dravik/flycut/linear/ZorScanLines.h"
#include "host/kernel/VyNode.h"
#include "host/kernel/ZorText.h"
#include "runner/output/Picture.h"
#include "runner/output/Report.h"
#include "tests/CAD/Dravik/countersink/Fixtures.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::runner {
namespace {

using namespace test;

TPolylinePtr PlateWithTechnology() {
  const TPolylinePtr plate = Outline(Rectangle(100, 60));
  plate->SetLeadLine({100, 30}, {105, 30});
  // The gap begins at x = 49 on the lower edge of 100 and is 2 long, so its middle, which the
  // report gives, is at 50.
  plate->AddMicroConnect(0.49, 2);
  return plate;
}

TEST(Report, GivesEachCurveFromItsCutStartWithItsTechnology) {
  TestDrawing drawing{Part(PlateWithTechnology()), std::make_shared<TZorText>("A", TPoint2D{}, 5)};
  // Both sides are parsed, so key order and spacing do not matter. The text gives no curve, and
  // neither the lead of 5 nor the joint of 2 changes the length of 320.
  EXPECT_EQ(TJson::parse(ReportText(TCutPlan(drawing.Portion()), {{TStepStatus::Committed, {"Set."}, 0.25}})),
            TJson::parse(R"({
    "steps": [{"status": "committed", "messages": ["Set."], "seconds": 0.25}],
    "cutLength": 320, "travelLength": 0, "pierces": 1,
    "curves": [{
      "kind": "polyline", "port": 1, "closed": true, "outer": true, "flyGap": false, "fastPierce": false,
      "length": 320, "points": [[100, 30], [100, 60], [0, 60], [0, 0], [100, 0], [100, 30]],
      "leadIn": {"points": [[105, 30], [100, 30]], "valid": true}, "leadOut": null,
      "microJoints": [{"at": [50, 0], "size": 2, "stop": false}]}]})"));
}

TEST(Report, TellsALeadThatWasLeftOutFromOneThatWasNeverAsked) {
  // The first had no room for either lead, the second was never given one.
  const TCurvePtr leftOut = Line({0, 70}, {10, 70});
  leftOut->SetLeadInInvalid(true);
  leftOut->SetLeadOutInvalid(true);
  TestDrawing drawing{leftOut, Line({20, 70}, {30, 70})};
  const TJson curves = TJson::parse(ReportText(TCutPlan(drawing.Portion()), {}))["curves"];
  // A lead without room is given as one point, the start of the curve for the lead-in and its end
  // for the lead-out; null means that none was set.
  EXPECT_EQ(curves[0]["leadIn"], TJson::parse(R"({"points": [[0, 70]], "valid": false})"));
  EXPECT_EQ(curves[0]["leadOut"], TJson::parse(R"({"points": [[10, 70]], "valid": false})"));
  EXPECT_TRUE(curves[1]["leadIn"].is_null());
  EXPECT_TRUE(curves[1]["leadOut"].is_null());
}

TEST(CutPlan, AChainOfCutsAndFlyGapsIsPiercedOnceAndMarksAreNotCut) {
  const auto gap = Line({10, 0}, {15, 0});
  gap->SetIsFlyGap(true);
  const auto uncut = Line({500, 0}, {600, 0});
  uncut->SetChannelPort(kUncutPort);
  const auto mark = Line({25, 3}, {40, 3});
  mark->SetChannelPort(kMarkPort);
  TestDrawing drawing{Line({0, 0}, {10, 0}), gap, Line({15, 0}, {25, 0}), uncut, mark, Line({40, 3}, {41, 3})};

  const TCutPlan plan(drawing.Portion());
  EXPECT_EQ(plan.Curves.size(), 6U);
  // The cuts are 10 + 10 + 1. The travel of 3 leads from (25, 0) to the start of the mark; neither
  // the fly gap nor the uncut line adds to it. The last line starts where the mark ends but needs
  // its own pierce, as the mark is not a cut.
  EXPECT_EQ(plan.CutLength, 21);
  EXPECT_EQ(plan.TravelLength, 3);
  EXPECT_THAT(plan.Pierces, testing::ElementsAre(TPoint2D{0, 0}, TPoint2D{40, 3}));

  EXPECT_EQ(TCutPlan(TestDrawing{Rectangle(5, 5), Rectangle(-5, -5)}.Portion()).Pierces.size(), 2U);
}

TEST(CutPlan, AScanLinesShapeIsOnePassWithFlyGaps) {
  const auto scanLines = std::make_shared<flycut::TZorScanLines>();
  scanLines->AddLine({{0, 0}, {10, 0}});
  scanLines->AddLine({{12, 0}, {20, 0}});
  TestDrawing drawing{Block({scanLines})->NewInsert({0, 5})};
  const TCutPlan plan(drawing.Portion());
  // 10 and 8 are cut, and the gap of 2 between them counts neither as cut nor as travel.
  EXPECT_EQ(plan.Summary(), "cut length 18.00 mm, travel 0.00 mm, 1 pierce");
  EXPECT_EQ(TJson::parse(ReportText(plan, {}))["curves"][1]["flyGap"], true);

  // Once in the legend, once in the drawing.
  const std::string svg = PictureText(drawing.Portion(), plan);
  EXPECT_NE(svg.find(R"(class="fly")"), svg.rfind(R"(class="fly")"));
}

TEST(CutPlan, ACommonLineGroupIsCutByItsPath) {
  TestDrawing drawing{Part(Rectangle(10, 10)), Part(Rectangle({10, 0}, {20, 10}))};
  drawing.Portion().GetTopNode().AddGroup(drawing.Shapes(), {Line({10, 0}, {10, 10}), Rectangle(20, 10)});
  // The rectangle of 20 by 10 has 60 and the shared edge 10; the two squares cut apart would take
  // 80.
  EXPECT_EQ(TCutPlan(drawing.Portion()).CutLength, 70);
}

TEST(CutPlan, ACountersinkInAPartIsCutByItsCircles) {
  using namespace countersink;
  TestDrawing drawing{Part(Rectangle(20, 20), {TZorCountersink::Make({10, 10}, PrmOf({{4, 1}, {8, kGroovePort}}))})};
  const TCutPlan plan(drawing.Portion());
  ASSERT_EQ(plan.Curves.size(), 3U);
  EXPECT_EQ(plan.Curves[1]->GetChannelPort(), kGroovePort);
  // The square is 80 and the circle of diameter 4 adds 4 pi; the groove of diameter 8 is not
  // counted.
  EXPECT_NEAR(plan.CutLength, 80 + 4 * kPi, 1e-9);
}

TEST(Picture, ShowsJointsAsGapsAndInvalidLeadsApart) {
  const TPolylinePtr plate = PlateWithTechnology();
  plate->SetLeadInInvalid(true);
  // That one has no lead, which had no room.
  const TCurvePtr line = Line({0, 70}, {10, 70});
  line->SetLeadInInvalid(true);
  TestDrawing drawing{plate, line};
  const std::string svg = PictureText(drawing.Portion(), TCutPlan(drawing.Portion()));

  pugi::xml_document picture;
  ASSERT_TRUE(picture.load_string(svg.c_str()));
  // The legend has one sample of each pen.
  const auto drawn = [&](const char* query) { return picture.select_nodes(query).size() - 1; };
  // The joint splits the plate into two paths, and the line is the third. If a query found
  // nothing, the unsigned count less one would wrap round to a huge number and fail too.
  EXPECT_EQ(drawn("//path[not(@class)]"), 3U);
  EXPECT_EQ(drawn("//path[@class='invalid']"), 1U);
  EXPECT_EQ(picture.select_nodes("//path[@class='missing']").size(), 1U);
  EXPECT_EQ(drawn("//path[@class='lead']"), 0U);
  EXPECT_EQ(drawn("//path[@class='travel']"), 1U);
  // The travel runs from (100, 30), where the plate closes, to (0, 70): the root of 100^2 + 40^2
  // is 107.70.
  EXPECT_THAT(svg, testing::HasSubstr("cut length 330.00 mm, travel 107.70 mm, 2 pierces"));
}

}  // namespace
}  // namespace dravik::runner
