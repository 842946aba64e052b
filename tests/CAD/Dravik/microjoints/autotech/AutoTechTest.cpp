/*
 * Applies sets of automatic technology, written as XML, to parts and checks the geometry, leads,
 * joints, stops and tool paths that result. Apply goes straight to ICADNewAutoTechService with the
 * text it is given, while the tests that need a view or a choice between sets go through
 * ICADAutoTechService and the active technology of the document. Several tests apply the same set
 * twice, since a part that already has its technology must not change again. Parameters,
 * registered services, the log sink and the user's set are shared by the whole program, not held
 * by a drawing.
 */
#include "CAD/Dravik/microjoints/autotech/AutoTechSetter.h"
#include "host/app/AppSystem.h"
#include "host/app/Environment.h"
#include "host/app/TechLibrary.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/ContourNesting.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/runtime/Files.h"
#include "host/runtime/Log.h"
#include "host/runtime/Text.h"
#include "host/view/ToolPathNotices.h"
#include "tests/CAD/Dravik/microjoints/PickedJoints.h"
#include "tests/host/kernel/CurveSamples.h"

namespace dravik::microjoints {
namespace {

using namespace picked;

// The result is dereferenced without a check, so the service has to be registered by the time of
// the call. The callers build a TestDrawing first.
ICADNewAutoTechService& Service() { return *AppSys().Supports<ICADNewAutoTechService>(); }

// The sections are wrapped in one root element, so an unclosed tag among them spoils the whole
// text. A true result does not mean that anything was applied: sets that are refused further down
// return true as well.
void Apply(TestDrawing& drawing, const std::string& sections) {
  EXPECT_TRUE(Service().AutoTechToPart(drawing.Portion(), "<Technology>" + sections + "</Technology>"));
}

std::string Joints(int amount) { return Format("<MicroJoint Enabled='1' Amount='{}' OuterSelection='2'/>", amount); }

TEST(AutoTech, ReplacesSmallHolesRoundsCornersAndJointsOnce) {
  const TCurvePtr outline = Outline(Rectangle(100, 60));
  const TCurvePtr bore = Circle({50, 30}, 10);
  TestDrawing drawing{Circle({20, 30}, 1), bore, outline};
  const std::string set = "<ReplaceCircle Enabled='1' MaxRadius='2'/><Corner Enabled='1' Size1='5'/>" + Joints(2);
  Apply(drawing, set);

  const TCurveList curves = drawing.Curves();
  ASSERT_EQ(curves.size(), 4U);
  for (const TCurvePtr& line : {curves[0], curves[1]}) {
    EXPECT_EQ(line->GetChannelPort(), kMarkPort);
    EXPECT_NEAR(line->Length(), 2, 1e-9);
  }
  // The hole of radius 1 is below MaxRadius and becomes a cross: two marking lines as long as its
  // diameter, at right angles to each other. The bore of radius 10 stays.
  EXPECT_NEAR(curves[0]->TangentAfter(0).DotMul(curves[1]->TangentAfter(0)), 0, 1e-9);
  // Rounding by 5 takes 2 * 5 off the sides at each corner and adds a quarter circle of 2.5 * kPi.
  // For four corners that is 320 - 40 + 10 * kPi.
  EXPECT_NEAR(outline->Length(), 280 + 10 * kPi, 1e-6);
  EXPECT_EQ(outline->GetKind(), kOutlineKind);
  const TZorMiconList joints = outline->GetMiconList();
  ASSERT_EQ(joints.size(), 2U);
  // Two joints on a closed contour lie half its length apart, measured after the corners were
  // rounded.
  EXPECT_NEAR(outline->LengthBetween(joints[0].StartParam, joints[1].StartParam), outline->Length() / 2, 1e-6);
  EXPECT_TRUE(bore->GetMiconList().empty());

  const std::string before = drawing.Xml();
  Apply(drawing, set);
  EXPECT_EQ(drawing.Xml(), before);
}

// The joint at (30, 0) counts as technology. With the check of the whole part, it keeps every step
// of the set away.
TEST(AutoTech, SkipsAPartWithTechnologyWhollyOrByStepAndClearsIt) {
  const TCurvePtr outline = Square();
  outline->AddMicroConnect(0.3, 2);
  TestDrawing drawing{outline};
  const std::string set = Joints(4) + R"(<Lead Enabled="1" StartMode="2"/><CoolingPoint Enabled="1" AtLeadIn="1"/>
    <Compensation Enabled="1"/><Corner Enabled="1" Method="1"/><LeadSeal Enabled="1" OuterSelection="2"/>)";
  Apply(drawing, set);
  EXPECT_EQ(outline->GetLeadIn().Kind, TLeadKind::None);

  // Now each step looks only for technology of its own kind. The joint step finds the old joint
  // and adds none of its four, while lead, stops, compensation, corner rings and lead seal are
  // still applied.
  AppSys().Params().SetBoolean("CheckAllTech", false);
  Apply(drawing, set);
  EXPECT_TRUE(StartAt(outline, {{30, 0}}, TMiconKind::Joint));
  EXPECT_TRUE(StartAt(outline, {{100, 0}, {100, 100}, {0, 100}}, TMiconKind::StopPoint));
  EXPECT_TRUE(outline->GetLeadIn().IsBreak);
  EXPECT_EQ(outline->GetCornerRing().Kind, 1);
  // The lead seal shows up as a negative offset of the lead-out.
  EXPECT_EQ(outline->GetLeadOut().OffsetPos, -0.5);

  Service().ClearPartAutoTech(drawing.Portion());
  EXPECT_TRUE(StartAt(outline, {}));
  EXPECT_TRUE(outline->GetLeadIn() == TZorLeadParam{} && outline->GetLeadOut() == TZorLeadParam{});
  EXPECT_TRUE(outline->GetCornerRing().Kind == 0 && !outline->CompensationPath());
}

// Outward is 2 and inward is 1 on each side, so the outline of 100 becomes 104 or 98 wide and the
// hole of 20 becomes 24 or 18. Mode 0 moves the outline outward and the hole inward, 1 moves both
// inward, 2 both outward, 3 is the reverse of 0, and 4 leaves both as drawn. The open line gets no
// tool path in any mode.
TEST(AutoTech, CompensatesByMode) {
  // The width of the outline's tool path and the diameter of the hole's.
  const std::tuple<int, double, double> cases[] = {{0, 104, 18}, {1, 98, 18}, {2, 104, 24}, {3, 98, 24}, {4, 100, 20}};
  for (const auto& [mode, outer, inner] : cases) {
    TestDrawing drawing{Square(), Circle({50, 50}, 10), Line({10, 10}, {20, 10})};
    Apply(drawing, Format("<Compensation Enabled='1' Mode='{}' InwardWidth='1' OutwardWidth='2'/>", mode));
    EXPECT_NEAR(drawing.Curves()[0]->ToolPath().GetBoundBox().Width(), outer, 1e-6) << mode;
    EXPECT_NEAR(drawing.Curves()[1]->ToolPath().GetBoundBox().Width(), inner, 1e-6) << mode;
    EXPECT_FALSE(drawing.Curves()[2]->CompensationPath());
  }
}

TEST(AutoTech, TellsTheViewOfEachContourThatItLeavesToBeCutAsDrawn) {
  // A hole of two lobes joined by a neck 0.3 wide, which a kerf of 0.2 parts; a hole that it fills; one that it fits.
  const TCurvePtr lobes = TwoLobes();
  TestDrawing drawing{Outline(Rectangle(100, 60)), lobes, Circle({80, 30}, 0.15), Circle({80, 45}, 0.25)};
  // The final true is needed: with false in its place SetAllAutoTech applies nothing, not even a
  // set that is handed to it, as the test of the order of the sets shows.
  drawing.Document().GetActiveTechParam() = {"steel", 0, 0, 1, true};
  const std::string set = "<T><Compensation Enabled='1' InwardWidth='0.2'/></T>";
  const auto applyInView = [&] {
    AppSys().Supports<ICADAutoTechService>()->SetAllAutoTech(drawing.View(), {&drawing.Portion()}, set);
  };
  applyInView();
  EXPECT_THAT(drawing.Messages(),
              testing::ElementsAre("The hole at [20, 20] to [60, 40] is cut as drawn: a kerf compensation of 0.2 mm "
                                   "would part its tool path into several loops.",
                                   "The hole at [79.85, 29.85] to [80.15, 30.15] is cut as drawn: it is too narrow for "
                                   "a kerf compensation of 0.2 mm."));
  // A contour that is cut as drawn still answers ToolPath, with a path as long as the contour
  // itself.
  EXPECT_NEAR(lobes->ToolPath().Length(), lobes->Length(), 1e-9);
  // The second time the part already has its technology, and is left alone.
  applyInView();
  EXPECT_THAT(drawing.Messages(), testing::SizeIs(2));
}

TEST(AutoTech, TheToolPathsOfAPartAreWorkedOutOnceThoughTheInsertOfThePartCopiesThem) {
  // The three rectangles share one counter through the pointer, so that copies made of them for an
  // insert would add to the same number.
  const auto offsets = std::make_shared<int>(0);
  const auto rectangle = [&](TPoint2D min, TPoint2D max) {
    return std::make_shared<samples::TCountingPolyline>(
        std::vector<TZorPolyPoint>{{min}, {{max.X, min.Y}}, {max}, {{min.X, max.Y}}}, offsets);
  };
  TestDrawing drawing{rectangle({0, 0}, {100, 60}), rectangle({10, 10}, {30, 30}), rectangle({50, 10}, {70, 30})};
  drawing.Document().GetActiveTechParam() = {"steel", 0, 0, 1, true};
  const std::string set = "<T><Compensation Enabled='1' InwardWidth='0.2' OutwardWidth='0.2'/></T>";
  // As an import does it: automatic technology on each part as it is made, then the check of the whole drawing.
  MarkOutlinesAndHoles(drawing.Portion().GetShapes());
  const auto parts = MakeParts(drawing.Portion(), [&](TZorBlock& part) {
    AppSys().Supports<ICADAutoTechService>()->SetAllAutoTech(drawing.View(), {&part}, set);
  });
  ASSERT_EQ(parts.size(), 1U);
  EXPECT_TRUE(TToolPathNotices().Check(drawing.Portion()).empty());
  for (const TCurvePtr& curve : parts[0]->GetLeafCurves()) EXPECT_TRUE(curve->CompensationPath());
  // One count for each of the three contours: neither the copies in the insert nor the check of
  // the drawing may work a tool path out again.
  EXPECT_EQ(*offsets, 3);
}

// A ratio of 0.25 is a quarter of the perimeter: 100 of 400 leads to (100, 0) on the outline, and
// 4 of 16 to (48, 44) on the small square. Box position 6 is the middle of the right side, 3 the
// middle of the top. The inner section decides only in the third row, at (46, 48); the first row
// also sets SeparateInner, yet its inner contour starts at a corner.
TEST(AutoTech, PlacesLeadsByContourKindAndLeavesTheUsersSettings) {
  const std::tuple<std::string, TPoint2D, TPoint2D> cases[] = {
      {"StartMode='2' SeparateInner='1'", {0, 0}, {44, 44}},
      {"StartMode='1' StartRatio='0.25'", {100, 0}, {48, 44}},
      {"StartMode='1' StartRatio='-0.2' SeparateInner='1'", {0, 0}, {46, 48}},
      {"StartMode='3' BoxPosition='6'", {100, 50}, {48, 46}},
  };
  for (const auto& [attributes, outerStart, innerStart] : cases) {
    const TCurveList curves{Square(), Rectangle({44, 44}, {48, 48})};
    TestDrawing drawing{curves[0], curves[1]};
    Apply(drawing, "<Lead Enabled='1' " + attributes + "/><InnerLead StartMode='3' BoxPosition='3'/>");
    EXPECT_TRUE(curves[0]->GetPathStart().Equals(outerStart)) << attributes;
    EXPECT_TRUE(curves[1]->GetPathStart().Equals(innerStart)) << attributes;
    EXPECT_EQ(curves[0]->GetLeadIn().Length, 5);
    // Only the third row starts there. The way across the small square is 4, so the lead of 5 is
    // cut down to 2.
    if (innerStart.X == 46) {
      EXPECT_NEAR(curves[1]->GetLeadIn().Length, 2, 1e-6) << "half of the free run";
    }
  }

  TestDrawing drawing{Square()};
  // The defaults are compared as text before and after, since values from a set must not leak into
  // the user's own settings.
  const std::string settings = RecordToText(CADConfig().LeadDefaults);
  Apply(drawing, "<Lead Enabled='1' PreferVertex='1' VertexDistance='7' LeadOutLength='-0.5'/>");
  EXPECT_EQ(drawing.OnlyCurve().GetLeadOut().CutEndShift(), -0.5);
  // A distance of 7 on a side of 100 is 0.07 of a parameter step. The remainder is taken because
  // the start may lie behind whichever vertex was chosen.
  EXPECT_NEAR(std::fmod(drawing.OnlyCurve().PathStartParam(), 1), 0.07, 1e-6);
  EXPECT_EQ(RecordToText(CADConfig().LeadDefaults), settings);
}

TEST(AutoTech, TreatsEachCornerOnce) {
  // A chamfer of 2 takes 2 off each of the two sides and adds a slant of 2 * sqrt(2), so each
  // corner shortens the contour by about 1.17. Size2 plays no part in this type.
  const double chamfer = 4 - 2 * std::sqrt(2.0);
  const TPoints hook{{0, 0}, {50, 0}, {50, 50}, {0, 50}};
  const TPoints doubled{{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}};
  // Repeated points make sides of no length, also at the seam. They must neither hide a corner nor
  // make it count twice, so the square still has four.
  const TPoints repeatedAtSeam{{0, 0}, {0, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
  const std::tuple<TCurvePtr, int, double> cases[] = {
      {Polyline(hook), 2, 150 - 2 * chamfer},
      {AsPolyBezier(*Polyline(hook)), 2, 150 - 2 * chamfer},
      {AsPolyBezier(*Polygon(hook)), 2, 200 - 4 * chamfer},
      {Polygon({{0, 0}, {50, 0}, {50, 50}, {0, 50}, {0, 0}}), 2, 200 - 4 * chamfer},
      {Polygon(doubled), 2, 400 - 4 * chamfer},
      {AsPolyBezier(*Polygon(doubled)), 2, 400 - 4 * chamfer},
      {Polygon(repeatedAtSeam), 2, 400 - 4 * chamfer},
      {AsPolyBezier(*Polygon(repeatedAtSeam)), 2, 400 - 4 * chamfer},
      {Polyline({{0, 0}, {0, 0}, {50, 0}, {50, 50}, {50, 50}}), 2, 100 - chamfer},
  };
  for (const auto& [curve, type, length] : cases) {
    curve->SetIsRemnant(true);
    TestDrawing drawing{curve};
    // The second run meets the corners that the first has made and must leave the length as it is.
    for (int run = 0; run < 2; ++run) {
      Apply(drawing, Format("<Corner Enabled='1' CornerType='{}' Size1='2' Size2='3'/>", type));
      EXPECT_NEAR(curve->Length(), length, 1e-6) << length;
    }
    EXPECT_TRUE(curve->GetIsRemnant());
  }
  TestDrawing notched{Square()};
  Apply(notched, "<Corner Enabled='1' CornerType='3' Size1='2' Size2='3'/>");
  // Type 3 uses both sizes: a piece of 2 by 3, area 6, is missing at each of the four corners.
  EXPECT_NEAR(notched.OnlyCurve().Area(), 10000 - 4 * 6, 1e-6);
}

TEST(AutoTech, ReliefsCutIntoThePartOnly) {
  // An L-shaped outline and an L-shaped hole: a relief at each inner corner of the one and each outer of the other.
  const TCurvePtr outline = Outline(Polygon({{0, 0}, {100, 0}, {100, 30}, {60, 30}, {60, 60}, {0, 60}}));
  const TCurvePtr hole = Polygon({{10, 10}, {40, 10}, {40, 20}, {20, 20}, {20, 40}, {10, 40}});
  TestDrawing drawing{hole, outline};
  Apply(drawing, "<Corner Enabled='1' CornerType='4' Size1='2'/>");
  // A circle of radius 2 about a right-angled corner has a quarter on one side of the contour and
  // three quarters on the other, and the larger part is added to the cut-out. The outline has one
  // inner corner and loses one relief; the hole has five outer corners and grows by five.
  const double relief = 0.75 * kPi * 2 * 2;
  EXPECT_NEAR(std::abs(outline->Area()), 4800 - relief, 1e-6);
  EXPECT_NEAR(std::abs(hole->Area()), 500 + 5 * relief, 1e-6);
}

TEST(AutoTech, ReshapedCornersLeaveTheCutStartAndTheStopsInPlace) {
  TestDrawing drawing{Square()};
  Apply(drawing, R"(<Lead Enabled="1" StartMode="3" BoxPosition="6"/><CoolingPoint Enabled="1"/>
    <Corner Enabled="1" Size1="5"/>)");
  const TZorCurve& outline = drawing.OnlyCurve();
  EXPECT_TRUE(outline.GetPathStart().Equals({100, 50}));
  ASSERT_EQ(outline.GetMiconList().size(), 4U);
  // Each stop sits in the middle of its rounding. The arc's centre is 45 * sqrt(2) from the middle
  // of the square and the radius adds 5, about 68.6, where the sharp corner was 70.7 away.
  for (const TZorMicroConnect& stop : outline.GetMiconList())
    EXPECT_NEAR(outline.PointAtParam(stop.StartParam).DistanceTo({50, 50}), 45 * std::sqrt(2.0) + 5, 1e-6);
}

TEST(AutoTech, ABadSetChangesNothing) {
  TestDrawing drawing{Square()};
  const std::string before = drawing.Xml();
  int errors = 0;
  // SetSink hands back the sink it replaces, which is put back before the checks at the end.
  const TLogSink log = TCerr::SetSink([&](std::string_view) { ++errors; });
  EXPECT_FALSE(Service().AutoTechToPart(drawing.Portion(), ""));
  EXPECT_TRUE(Service().AutoTechToPart(drawing.Portion(), "<a/>"));
  const std::vector<std::string> bad{
      "<Lead", "<LeadSeal GapSize='wide'/>", "<Lead LeadInKind='9'/>", "<Corner Size1='-1'/>",
      // Sizes beyond any sheet.
      "<Lead Enabled='1' LeadInLength='1e300'/>", "<InnerLead LeadOutLength='-1e300'/>",
      "<Corner Enabled='1' Size1='1e300'/>", "<Compensation Enabled='1' OutwardWidth='1e300'/>",
      "<ReplaceCircle Enabled='1' MaxRadius='1e300'/>", "<LeadSeal Enabled='1' GapSize='1e300' OuterSelection='2'/>",
      "<MicroJoint Enabled='1' Length='1e300' OuterSelection='2'/>",
      "<MicroJoint Enabled='1' Distance='1e300' OuterSelection='2'/>",
      "<CoolingPoint Enabled='1'/><Lead LeadInKind='1' VertexDistance='1e300'/>",
      // The bounds of the size classes, which would take every contour or none.
      "<MicroJoint Enabled='1' OuterSelection='1'><FirstBound X='1e300' Y='1e300'/></MicroJoint>",
      "<LeadSeal Enabled='1' OuterSelection='4'><SecondBound X='-1e300'/></LeadSeal>"};
  // A text that was refused is read again at its next use, and refused again.
  for (const std::string& set : bad) {
    // The joints that follow each bad section are valid on their own. They must not appear either,
    // since one bad value refuses the whole set.
    Apply(drawing, set + Joints(2));
    Apply(drawing, set + Joints(2));
  }
  // A broken ParamText changes nothing and logs nothing, so the count below holds only the two
  // messages for each bad text.
  Apply(drawing, "<MicroJoint Enabled='1' OuterSelection='2' ParamText='{broken'/>");
  TCerr::SetSink(log);
  EXPECT_EQ(errors, 2 * CountOf(bad));
  EXPECT_EQ(drawing.Xml(), before);
}

TEST(AutoTech, TakesTheGivenSetThenTheUsersThenTheLibrarys) {
  // The number of joints tells which set was taken, so each set in this test has a different
  // amount.
  const auto set = [](const std::string& key, int joints) { return "<T " + key + ">" + Joints(joints) + "</T>"; };
  const auto folder = TBraxEnvironment::SettingsPath() / "sets";
  ForceDirectories(folder);
  WriteFile(folder / "a.xml", set("Material='Steel' MaterialId='7'", 1));
  WriteFile(folder / "b.xml", set("Material='Steel' Gas='2'", 2));
  WriteFile(folder / "c.xml", set("Material='Steel' Thickness='3'", 3));
  const auto jointsFor = [](const TZorFileTechParam& tech, const std::string& xml = {}) {
    TestDrawing drawing{Square()};
    drawing.Document().GetActiveTechParam() = tech;
    AppSys().Supports<ICADAutoTechService>()->SetAllAutoTech(drawing.View(), {&drawing.Portion()}, xml);
    return CountOf(drawing.OnlyCurve().GetMiconList());
  };
  const TZorFileTechParam steel{"steel", 0, 0, 1, true};
  EXPECT_EQ(jointsFor(steel), 0);

  AppSys().RegisterService<ITechLibraryService>(std::make_shared<TTechLibrary>(folder));
  // The material is matched without regard to case: "steel" finds the set for Steel.
  EXPECT_EQ(jointsFor(steel), 1);
  // The set with two joints names only Steel. Brass gets it through the id 7, which a.xml gives to
  // Steel; with 0 for the id, further down, Brass finds nothing.
  EXPECT_EQ(jointsFor({"Brass", 7, 2, 1, true}), 2);
  // Both b.xml, by its gas, and c.xml, by its thickness, fit here, and the thickness wins.
  EXPECT_EQ(jointsFor({"Steel", 0, 2, 3, true}), 3);
  EXPECT_EQ(jointsFor({"Brass", 0, 2, 3, true}), 0);
  // This is a static member that outlives the drawings, so it is cleared again below, as is the
  // registered library.
  TAutoTechSetter::UserTechXml = set("", 4);
  EXPECT_EQ(jointsFor(steel), 4);
  EXPECT_EQ(jointsFor(steel, set("", 5)), 5);
  EXPECT_EQ(jointsFor({"Steel", 0, 0, 1, false}, set("", 5)), 0);
  TAutoTechSetter::UserTechXml.clear();
  AppSys().RegisterService<ITechLibraryService>(nullptr);

  // Written last, because a single unreadable file makes the library throw, even for a material
  // that other files describe.
  WriteFile(folder / "d.xml", "<T Material=");
  EXPECT_THROW(TTechLibrary(folder).GetTechXml("Steel", 0, 1), EFileError);
}

// An entry moves to a target that passes through its start point, with parameters worked out anew
// for that curve. The joint at (50, 100) lies on neither line and is dropped, and the side loses
// the joint it had at (100, 50).
TEST(TechMapper, CarriesEntriesToEveryCurveThroughTheirStarts) {
  const TestDrawing loadsPackage;
  const TCurvePtr source = Square();
  source->AddMicroConnect(0.3, 2, 0, kLineLead);
  source->AddMicroConnect(1, 0, kStop);
  source->AddMicroConnect(2.5, 2);
  const TCurvePtr bottom = Line({-100, 0}, {100, 0});
  const TCurvePtr side = Line({100, 0}, {100, 100});
  side->AddMicroConnect(0.5, 2);

  // The bottom line is both source and target, and the side is listed twice; still, each entry
  // arrives once.
  AppSys().Supports<ICADMapTechService>()->MapTech({source, bottom}, {bottom, side, side});
  ASSERT_TRUE(StartAt(bottom, {{30, 0}, {100, 0}}));
  EXPECT_NEAR(bottom->PointAtParam(bottom->GetMiconList()[0].EndParam).X, 32, 1e-9);
  EXPECT_EQ(bottom->GetMiconList()[0].LeadIn, kLineLead);
  EXPECT_TRUE(StartAt(side, {{100, 0}}));
  EXPECT_TRUE(IsInclude(side->GetMiconList(), TMiconKind::StopPoint));
}

}  // namespace
}  // namespace dravik::microjoints
