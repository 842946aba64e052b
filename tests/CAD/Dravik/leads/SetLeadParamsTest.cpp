/*
 * Runs the commands that set and clear leads on whole drawings. Defaults come from CADConfig and
 * choices from a command parameter, so both are in place before the run; the results are read from
 * the curves, the messages and the undo state. Setting covers choosing the curves, placing the
 * start, drawing the lead and checking or repairing it, and most tests pin down one of these
 * steps.
 */
#include "CAD/Dravik/leads/SetLeadParamsCmd.h"
#include "CAD/Dravik/leads/StartPlacement.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/Cadstrs.h"
#include "host/view/CommandRegistry.h"
#include "tests/CAD/Dravik/leads/LeadEditFixtures.h"

namespace dravik::test {
namespace {

using namespace leads;
using enum TStartLocation;

/// A letter for each curve: L with a lead-in, - without.
std::string LeadsOf(const TCurveList& curves) {
  std::string letters;
  for (const TCurvePtr& curve : curves) letters += curve->GetLeadIn().Kind == TLeadKind::None ? '-' : 'L';
  return letters;
}

TEST(SetLeadParams, SetsChecksClearsAndUndoes) {
  const TCurvePtr outline = Outline(Rectangle(100, 50));
  const TCurvePtr hole = Circle({30, 25}, 4);
  TestDrawing drawing{outline, hole};
  const std::string before = drawing.Xml();
  drawing.RunWith("setLeadParams", TSetLeadCmdParam{.Direction = Top});
  EXPECT_TRUE(IsLed(*outline, {50, 55}, {50, 50}));
  // The hole's radius is 4, so its lead begins at the centre.
  EXPECT_TRUE(IsLed(*hole, {30, 25}, {30, 29}));
  EXPECT_TRUE(drawing.Said(Cadstrs::SLeadCheckPassed));
  EXPECT_NE(drawing.Command().GetCmdParamToStr().find(R"("ApplyRange":3},"NewLeadIn":{"Kind":1,)"), std::string::npos);

  drawing.Run("ClearLeadParams");
  // Clearing takes the leads away but leaves the starts where the first command put them.
  EXPECT_TRUE(IsLed(*outline, {50, 50}, {50, 50}));
  EXPECT_TRUE(IsLed(*hole, {30, 29}, {30, 29}));
  EXPECT_TRUE(drawing.Messages().empty());
  EXPECT_EQ(drawing.Command().GetCommandDesc(), Cadstrs::SCmdClearLead);
  EXPECT_TRUE(drawing.Command().GetCmdParamToStr().ends_with(R"("ApplyRange":3}})"));
  // Two steps back, one for each command.
  EXPECT_EQ(drawing.Undo().Undo().Xml(), before);
}

TEST(SetLeadParams, ReplacesAnAbsoluteAngleAndRefusesAnUnknownKind) {
  const TCurvePtr piece = LedAt(Outline(Polyline({{0, 0}, {50, 0}, {50, 50}})), {0, 0},
                                {.Kind = TLeadKind::Line, .Angle = 1, .Length = 2, .IsByParam = false});
  TestDrawing drawing{piece};
  CADConfig().LeadDefaults.LeadInAngle = std::atan2(4, 3);
  // The angle gives a triangle of sides 3, 4 and 5. It replaces the absolute one, and when the
  // piece is reversed the lead goes along to the new start at the other end.
  drawing.Run("setLeadParams");
  EXPECT_TRUE(IsLed(*piece, {-3, -4}, {0, 0}));
  piece->ReverseDir();
  EXPECT_TRUE(IsLed(*piece, {54, 53}, {50, 50}));

  const std::string before = drawing.Xml();
  CADConfig().LeadDefaults.LeadOutKind = 4;
  // The bad kind has to be refused before any curve is touched, as the unchanged drawing shows.
  EXPECT_THROW(drawing.Run("setLeadParams"), ERangeError);
  EXPECT_EQ(drawing.Xml(), before);
}

// Without a vertex wanted, the start is the point nearest to a corner or side middle of the box:
// from (0, 50) the chamfer is nearest at (15, 35). The vertex option matters for box corners but
// not for the left side, where (2.5, 22.5) is nearest to (0, 25). A rate is a share of the
// perimeter, 240 + 30 * sqrt(2), so the one below lands 60 along the bottom edge. A rate above 1
// gives the first vertex and does not wrap around.
TEST(SetLeadParams, PlacesTheStart) {
  const std::pair<TSetLeadCmdParam, TPoint2D> kCases[] = {
      {{}, {15, 35}},
      {{.LocateVertex = true}, {0, 20}},
      {{.Direction = Left, .LocateVertex = true}, {2.5, 22.5}},
      {{.Direction = BottomLeft}, {0, 0}},
      {{.Direction = Bottom}, {50, 0}},
      {{.Direction = TopRight}, {100, 50}},
      {{.Direction = Right}, {100, 25}},
      {{.Direction = BottomRight}, {100, 0}},
      {{.StartRate = 60 / (240 + 30 * std::sqrt(2.0)), .Direction = ByRate}, {60, 0}},
      {{.StartRate = 1.5, .Direction = ByRate}, {0, 0}},
      {{.DoNotChangePos = true}, {20, 0}},
  };
  for (const auto& [param, start] : kCases) {
    // The chamfer has a vertex that is no corner, and its two ends are equally far from the box's corner.
    TestDrawing drawing{LedAt(Outline(Polygon({{0, 0}, {100, 0}, {100, 50}, {30, 50}, {20, 40}, {0, 20}})), {20, 0})};
    drawing.RunWith("setLeadParams", param);
    EXPECT_TRUE(IsAt(drawing.OnlyCurve().GetPathStart(), start)) << RecordToText(param);
  }
}

TEST(SetLeadParams, TellsCornersFromFlatVerticesAndSpikes) {
  // Vertex 1 lies on a straight run. Vertex 2 turns back at an angle of about 1 degree, which
  // makes it a spike. The open end counts as flat until the bulge bends the edge that leads to it.
  const TPolylinePtr open = Polyline({{0, 0}, {10, 0}, {50, 0}, {0, 1}, {0, 20}});
  EXPECT_EQ(CheckVertex(*open, 1), TCornerType::ctFlat);
  EXPECT_EQ(CheckVertex(*open, 2), TCornerType::ctSharp);
  EXPECT_EQ(CheckVertex(*open, 3), TCornerType::ctNormal);
  EXPECT_EQ(CheckVertex(*open, 4), TCornerType::ctFlat);
  open->SetBulge(3, 0.5);
  EXPECT_EQ(CheckVertex(*open, 4), TCornerType::ctNormal);
}

// The letters stand for the hole, its outline, the open line, the five discs and the circle of the
// fly cut, in that order. An unknown apply type matches nothing, which cancels the command.
TEST(SetLeadParams, ChoosesItsCurves) {
  const std::pair<TSetLeadCmdParam, std::string> kCases[] = {
      {{}, "LLL------"},
      {{.ClosedOnly = true}, "LL-------"},
      {{.ApplyType = TLeadApplyType::Outlines}, "-L-------"},
      {{.ApplyType = TLeadApplyType::Holes}, "L-L------"},
      {{.ApplyType = TLeadApplyType{3}}, "---------"},
  };
  for (const auto& [param, expected] : kCases) {
    TestDrawing drawing{Part(Rectangle(50, 50), {Circle({25, 25}, 9)}), Line({0, 80}, {50, 80})};
    const auto disc = [&](int place) { return drawing.Add(Circle({50.0 * place, 200}, 9)); };
    disc(0)->SetFastPierce(true);
    disc(1)->SetIsRemnant(true);
    disc(2)->SetChannelPort(16);
    disc(3)->SetIsTechExcluded(true);
    disc(4)->SetIsBeveLingShape(1);
    const TBlockPtr flyCut = Block({Circle({0, 300}, 9)});
    flyCut->SetFlagBit(TZorBlock::kFlyScanBit, true);
    drawing.Add(flyCut->NewInsert({}));
    drawing.RunWith("setLeadParams", param);
    EXPECT_EQ(LeadsOf(drawing.Curves()), expected);
    EXPECT_EQ(drawing.Cancelled() && drawing.Said(Cadstrs::SNoCurveSelected), expected == "---------");

    for (const TCurvePtr& curve : drawing.Curves()) curve->SetLeadIn(StraightLeadOf(2));
    // Clearing reaches further than setting: the fast pierced, remnant and port 16 discs lose
    // their leads too, while the excluded disc, the bevel and the fly cut keep theirs.
    EXPECT_EQ(LeadsOf(drawing.Run("ClearLeadParams").Curves()), "------LLL");
  }
}

TEST(SetLeadParams, UndoesRepairsAndEveryFlag) {
  const TCurvePtr unmarked = Rectangle(50, 50);
  unmarked->SetLeadOut({.OffsetPos = -1});
  unmarked->SetLeadInSaved(true);
  unmarked->SetIsStartHeld(true);
  TestDrawing drawing{unmarked, Outline(Rectangle({0, -50}, {50, -3}))};
  CADConfig().LeadDefaults.PreferLongEdge = true;
  drawing.Select({unmarked}).RunWith("setLeadParams", TSetLeadCmdParam{.AutoLocate = true, .AutoInOut = true});
  EXPECT_EQ(LeadsOf(drawing.Curves()), "L-");
  EXPECT_TRUE(unmarked->GetIsFill() && !unmarked->GetIsStartHeld() && !unmarked->GetLeadInSaved());
  // The offset of the lead-out was set before the command and has to survive it.
  EXPECT_EQ(unmarked->GetLeadOut().OffsetPos, -1);
  EXPECT_TRUE(drawing.Said(Cadstrs::SLeadModifySuccess));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());

  // A micro connection carries a lead of its own, which clearing must remove as well.
  unmarked->AddMicroConnect(2.5, 1, 0, StraightLeadOf(2));
  unmarked->SetLeadInInvalid(true);
  drawing.Run("ClearLeadParams");
  EXPECT_EQ(unmarked->GetMiconList().at(0).LeadIn.Kind, TLeadKind::None);
  EXPECT_FALSE(unmarked->GetLeadInInvalid());
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

// The neighbour begins at x = 49.9, so a lead to the right would start inside it and has to move.
// The island also lies within the neighbour's outline, but its lead starts in the hole, 10 wide at
// that point, and stays.
TEST(SetLeadParams, MovesALeadOutOfAnOverlappingPartButNotOutOfAHole) {
  const TCurvePtr overlapping = Outline(Rectangle(50, 50));
  const TCurvePtr island = Outline(Circle({75, 25}, 5));
  TestDrawing drawing{overlapping, NeighbourAt(-0.1), Circle({75, 25}, 15), island};
  drawing.Select({overlapping, island}).RunWith("setLeadParams", TSetLeadCmdParam{.Direction = Right});
  EXPECT_LT(overlapping->GetLeadInStart().X, 49.9);
  EXPECT_TRUE(IsLed(*island, {85, 25}, {80, 25}));
}

// At angle 0 the lead follows the tangent. On a hole this runs outside the circle, into the
// material, but on a disc it runs into the scrap.
TEST(SetLeadParams, DoesNotPassALeadOnTheTangentOfAHole) {
  TestDrawing drawing{Circle({0, 0}, 10), Outline(Circle({50, 0}, 10))};
  CADConfig().LeadDefaults.LeadInAngle = 0;
  drawing.ConfirmsDialogs = false;
  const TCurveList circles = drawing.Run("setLeadParams").Curves();
  EXPECT_TRUE(circles[0]->GetLeadInInvalid());
  EXPECT_FALSE(circles[1]->GetLeadInInvalid());
}

TEST(SetLeadParams, ReachesACommonLineGroupOnlyWhenAsked) {
  CommonLinePair pair;
  EXPECT_TRUE(pair.Drawing.Run("setLeadParams").Cancelled());
  pair.Drawing.Select({pair.Left}).RunWith("setLeadParams", TSetLeadCmdParam{.IsApplyCoEdge = true});
  // Only the left part was selected, yet both paths of the group get a lead. The right part's own
  // outline does not.
  EXPECT_EQ(LeadsOf({pair.Left->GetBound(), pair.Right->GetBound(), pair.LeftPath, pair.RightPath}), "L-LL");
  EXPECT_TRUE(pair.Drawing.UndoAndRedoRestore());
}

TEST(SetLeadParams, CanPassOverCirclesThatStartOnASharedCut) {
  // Collects the curves from all shapes of the sheet. The portion to check against is set before
  // the curves are prepared.
  struct TOnSheet : TSetLeadParamsCmdInDraw {
    void PrepareCurveList() override {
      FCheckDocPortion = &View().Portion();
      PrepareOnePlateCurveList(View().AllShapes());
    }
  };
  CommandRegistry().RegisterCommand<TOnSheet>("setLeadParamsOnSheet");
  CommonLinePair pair;
  // The first circle starts at (50, 25), on the cut the two parts share, and is passed over. The
  // second starts at (100, 25), on an edge that only one part has.
  const TCurveList circles{pair.Drawing.Add(Circle({45, 25}, 5)), pair.Drawing.Add(Circle({95, 25}, 5))};
  pair.Drawing.Run("setLeadParamsOnSheet");
  EXPECT_EQ(LeadsOf(circles), "-L");
}

}  // namespace
}  // namespace dravik::test
