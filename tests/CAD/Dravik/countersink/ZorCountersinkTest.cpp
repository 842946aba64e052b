/*
 * Exercises a countersink, a set of circles about one centre that each have a number, a diameter
 * and a channel port, from its parameters through transforms, copying, XML and drawing. Most tests
 * build it from PrmOf with Make or SetAllParams and compare what RingsOf reads back. The product
 * name and the old format switches are application-wide, so the tests that set them hold a
 * TestDrawing meanwhile.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "host/app/AppSystem.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/ShapeXml.h"
#include "tests/CAD/Dravik/countersink/Fixtures.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::countersink {
namespace {

using namespace test;

// Shared by most tests: circle 1 is the one that cuts, circle 2 is the largest, and circle 3 lies
// between them in size.
const TRings kRings{{4, 2}, {10, kGroovePort}, {6, kEdgingPort}};

TEST(Countersink, AcceptsOnlyThePortsOfTheProduct) {
  const TestDrawing restoresSettings;
  // Ports 0 and 19 lie just outside the widest accepted range. Under the named product, ports 6 to
  // 14 are refused as well.
  for (int port = 0; port <= 19; ++port) {
    AppSys().MainSettings().ProductName = "Yarvok";
    EXPECT_EQ(TZorCountersink().SetAllParams(PrmOf({{5, port}})),
              (port >= 1 && port <= 5) || (port >= 15 && port <= 18));
    // Default settings lift the limit of the product, so the name has to be set again in each
    // round.
    AppSys().MainSettings() = {};
    EXPECT_EQ(TZorCountersink().SetAllParams(PrmOf({{5, port}})), port >= 1 && port <= 18);
  }
}

TEST(Countersink, ReportsARejectedCircleAndKeepsTheOthers) {
  // A number of 0, a diameter of 0 and a lead kind outside the enumeration each spoil one circle
  // in a different way.
  const std::function<void(TCntSinkCirclePrm&)> faults[] = {
      [](auto& circle) { circle.CrvIdx = 0; }, [](auto& circle) { circle.Diameter = 0; },
      [](auto& circle) { circle.LeadInPrm.Kind = static_cast<TLeadKind>(7); }};
  for (const auto& spoil : faults) {
    TCADSetCntSinkPrm prm = PrmOf(kRings);
    spoil(prm.Prms.front());
    TZorCountersink countersink;
    EXPECT_FALSE(countersink.SetAllParams(prm));
    // A false result does not mean that nothing was taken: the two sound circles are in place.
    EXPECT_EQ(RingsOf(countersink), (TRings{kRings[1], kRings[2]}));
    // With the circle on port 2 refused, no cutting circle is left, so the port is that of the
    // largest circle, 10 wide.
    EXPECT_EQ(countersink.GetChannelPort(), kGroovePort);
    EXPECT_EQ(countersink.AddOneCircleParam(prm.Prms.front(), false), -1);
  }
  TCADSetCntSinkPrm prm = PrmOf(kRings);
  // Number 2 now occurs twice, which is refused.
  prm.Prms[2].CrvIdx = 2;
  EXPECT_FALSE(TZorCountersink().SetAllParams(prm));
  // The stated count is still 3 while the list is empty. The next line tries a count of 0 with an
  // empty list, which is refused too.
  prm.Prms.clear();
  EXPECT_FALSE(TZorCountersink().SetAllParams(prm));
  EXPECT_FALSE(TZorCountersink().SetAllParams(PrmOf({})));
}

TEST(Countersink, CutCircleIsTheSmallestThatCutsElseTheLargest) {
  // In the first row only port 1 cuts, so 10 wins although it is the largest. In the second, ports
  // 1 and 2 all cut and the smallest, 3, wins. In the third none of 15, 17 and 18 cuts, so the
  // largest, 10, is taken.
  const std::pair<TRings, double> cases[] = {
      {{{10, 1}, {6, 17}, {3, 18}}, 10}, {{{10, 2}, {6, 1}, {3, 1}}, 3}, {{{6, 15}, {10, 17}, {3, 18}}, 10}};
  for (const auto& [rings, diameter] : cases)
    EXPECT_EQ(TZorCountersink::Make({}, PrmOf(rings))->GetCutCircle()->GetRadius(), diameter / 2);
}

TEST(Countersink, ReadersFollowEveryChange) {
  const TCountersinkPtr countersink = TZorCountersink::Make({1, 2}, PrmOf(kRings));
  EXPECT_EQ(countersink->GetBoundBox(), TRect2D::Around({1, 2}, 5));
  // Scaling moves the centre from (1, 2) to (2, 4) but leaves the radii alone. The start point is
  // therefore at 2 + 2 = 4 on circle 1, the end point at 2 + 3 = 5 on circle 3, and the front
  // polyline starts at 2 + 5 = 7.
  countersink->TransformBy(TMatrix2D::Scaling(2, 2));
  EXPECT_EQ(countersink->GetCutCircle()->ToCircle2D(), (TCircle2D{{2, 4}, 2}));
  EXPECT_EQ(countersink->GetStartPoint(), (TPoint2D{4, 4}));
  EXPECT_TRUE(countersink->GetEndPoint().Equals({5, 4}));
  EXPECT_TRUE(countersink->GetPolyline2DList().front().Points.front().Equals({7, 4}));

  EXPECT_EQ(countersink->AddOneCircleParam({4, 3, 12}, false), 4);
  EXPECT_EQ(countersink->GetBoundBox(), TRect2D::Around({2, 4}, 6));
  EXPECT_EQ(countersink->GetUsedChannels(), (std::set{2, 3, 17, 18}));

  // Assign replaces both the centre and the circles, so index 1 no longer has a shape.
  countersink->Assign(*TZorCountersink::Make({9, 9}, PrmOf({{3, 1}})));
  EXPECT_EQ(countersink->GetMaxCircle()->ToCircle2D(), (TCircle2D{{9, 9}, 1.5}));
  EXPECT_EQ(countersink->GetShape(1), nullptr);
  // Clear drops the circles but keeps the centre, to which the box shrinks.
  countersink->Clear();
  EXPECT_EQ(countersink->GetBoundBox(), TRect2D::Around({9, 9}));
}

TEST(Countersink, AdjustedLeadsOutlastMovingCopyingAndSaving) {
  TCADSetCntSinkPrm prm = PrmOf(kRings);
  prm.CheckLead = true;
  // A lead of 40 is far too long for a radius of 5, so CheckLead makes it start at the centre.
  // Param 0.25 puts the start of the path a quarter turn round, at the top: (0, 5), or (20, 5)
  // after the move.
  prm.Prms[1].LeadInPrm = {.Kind = TLeadKind::Arc, .Angle = 1, .Length = 40, .Param = 0.25};
  const TCountersinkPtr source = TZorCountersink::Make({}, prm);
  source->TranslateBy({20, 0});
  // Chains a copy, a save and a load, so a value lost in any of them shows in the checks below.
  TestDrawing reopened(TestDrawing{CloneOf(source)}.Xml());

  const auto loaded = As<TZorCountersink>(reopened.Shapes().at(0));
  EXPECT_EQ(loaded->GetShape(0)->GetLeadInCurve(), nullptr);
  EXPECT_TRUE(loaded->GetShape(1)->GetLeadInStart().Equals({20, 0}));
  EXPECT_TRUE(loaded->GetShape(1)->GetPathStart().Equals({20, 5}));
  EXPECT_EQ(loaded->GetShape(1)->GetLayerName(), "CntSinkGroove");
  EXPECT_EQ(loaded->GetShape(2)->GetLayerName(), "CntSinkedging");
  EXPECT_EQ(loaded->ToString(), "Countersink M5 (Steel)");
  EXPECT_EQ(loaded->GetCfgName(), prm.CfgName);
  EXPECT_EQ(loaded->GetSettingIdx(), 2);
}

TEST(Countersink, IsWithinTheBoundWithTheLeadsOfItsCircles) {
  TCADSetCntSinkPrm prm = PrmOf(kRings);
  EXPECT_TRUE(TZorCountersink::Make({}, prm)->IsWithinBound());
  // The circles themselves stay near the origin, so only the lead can take the countersink out of
  // bounds.
  prm.Prms[1].LeadInPrm = {.Kind = TLeadKind::Line, .Length = 1e300};
  EXPECT_FALSE(TZorCountersink::Make({}, prm)->IsWithinBound());
  EXPECT_FALSE(TZorCountersink::Make({2e9, 0}, PrmOf(kRings))->IsWithinBound());
}

TEST(Countersink, LoadsTheLastCircleOfEachNumberInOrder) {
  const TestDrawing loadsPackage;
  // Number 2 comes twice and the later element wins, whatever the case of its name, giving
  // diameter 8 on port 18. Number 3 has no port and is dropped. The result is ordered by number,
  // not by place in the file.
  const pugi::xml_document xml = LoadXmlText(R"(<Countersink>
    <CircleParam Index="2" ChannelPort="17" Diameter="9"/> <CircleParam Index="1" ChannelPort="1" Diameter="3"/>
    <circleparam Index="2" ChannelPort="18" Diameter="8"/> <CircleParam Index="3" Diameter="20"/></Countersink>)");
  EXPECT_EQ(RingsOf(*As<TZorCountersink>(LoadShape(xml.document_element()))), (TRings{{3, 1}, {8, 18}}));
}

TEST(Countersink, IsSavedAsItsCutCircleWhenBothSwitchesAreOn) {
  // The second countersink has no circles. It is kept while at most one switch is on, but with
  // both on it has no cut circle to stand for it and disappears.
  TestDrawing drawing{TZorCountersink::Make({1, 2}, PrmOf(kRings)), std::make_shared<TZorCountersink>()};
  drawing.Shapes().front()->SetFastPierce(true);
  for (const TOldFormatConfig switches : {TOldFormatConfig{true, false}, TOldFormatConfig{false, true}}) {
    CADConfig().OldFormat = switches;
    EXPECT_EQ(OfClass<TZorCountersink>(TestDrawing(drawing.Xml()).Shapes()).size(), 2U);
  }
  CADConfig().OldFormat = {true, true};
  TestDrawing reopened(drawing.Xml());
  ASSERT_EQ(reopened.Shapes().size(), 1U);
  EXPECT_EQ(reopened.OnlyCurve().GetBoundBox(), TRect2D::Around({1, 2}, 2));
  EXPECT_TRUE(reopened.OnlyCurve().GetFastPierce());
}

TEST(Countersink, DrawsEachCircleOnItsPortAndInItsSelectionState) {
  const TCountersinkPtr countersink = TZorCountersink::Make({}, PrmOf(kRings));
  for (const bool selected : {true, false}) {
    countersink->SetSelected(selected);
    TGeoGeometry geometry;
    countersink->Draw(geometry);
    TRings drawn;
    for (const TGeoEntity& entity : geometry.Entities()) {
      EXPECT_EQ(entity.IsSelected, selected);
      // The length of a circle divided by pi is its diameter. Rounding removes the small error, so
      // the exact comparison with kRings holds.
      for (const TGeoWorldMeta& meta : entity.Metas)
        drawn.push_back({std::round(meta.Path.Length() / kPi), entity.ChannelPort});
    }
    EXPECT_EQ(drawn, kRings);
  }
}

TEST(Countersink, CirclesFollowTheirNumbersWhateverTheOrderGiven) {
  TCADSetCntSinkPrm prm = PrmOf({{3, 1}, {6, 17}, {4, 18}});
  // Reversed only after PrmOf has numbered them, so each circle keeps its number and only the
  // order of the list changes.
  std::ranges::reverse(prm.Prms);
  TZorCountersink countersink;
  EXPECT_TRUE(countersink.SetAllParams(prm));
  EXPECT_EQ(RingsOf(countersink), (TRings{{3, 1}, {6, 17}, {4, 18}}));
}

}  // namespace
}  // namespace dravik::countersink
