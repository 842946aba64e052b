/*
 * Runs FlyScan on drawings of straight pieces and checks the order of the cuts, the flights
 * between them, the micro joints and what is left uncut. The number given to Run selects the start
 * position and with it the order and direction of the cuts, so expected points go with that
 * number. Two tests call the steps beneath the command directly: FitPieceMicroJoints places joints
 * on one piece, and TLinearSegments collects pieces into lines. Settings are changed through
 * CADConfig() between making the drawing and the run.
 */
#include <random>

#include "CAD/Dravik/flycut/linear/ScanLineResult.h"
#include "tests/CAD/Dravik/flycut/FlyCutChecks.h"

namespace dravik::flycut {
namespace {

using namespace test;

/// Both ends of every joint, in cutting order.
TPoints JointEnds(const TestDrawing& drawing) {
  TPoints ends;
  // Points instead of parameters make the result comparable however a cut is drawn, and their
  // order within a pair shows the cutting direction.
  for (const TCurvePtr& cut : CutsOf(drawing)) {
    for (const TZorMicroConnect& joint : cut->GetMiconList())
      ends.insert(ends.end(), {cut->PointAtParam(joint.StartParam), cut->PointAtParam(joint.EndParam)});
  }
  return ends;
}

TEST(FlyScan, CutsARowOfSquaresInOneUnbrokenPath) {
  TestDrawing drawing{Rectangle({0, 0}, {10, 10}), Rectangle({15, 0}, {25, 10}), Rectangle({30, 0}, {40, 10})};
  const TCurveList sources = drawing.Curves();
  drawing.SelectAll().Run("FlyScan", 3);

  ASSERT_EQ(drawing.Shapes().size(), 1u);
  const auto insert = As<TZorInsert>(drawing.Shapes()[0]);
  EXPECT_TRUE(insert->IsFlyScan() && insert->IsSelected());
  EXPECT_NEAR(insert->GetBlock()->GetFlyScanArea(), 300, 1e-9);
  // Three squares have 12 sides, cut one by one, with 11 flights between them.
  EXPECT_EQ(GapsOf(drawing).size(), 11u);
  EXPECT_EQ(BreaksIn(drawing.Curves()), 0);
  // The bottom sides run right and the top sides back left. Then the upright sides follow from
  // left to right, alternately down and up: from (0, 10) down, from (10, 0) up.
  ExpectPoints(
      StartsOf(CutsOf(drawing)),
      {{0, 0}, {15, 0}, {30, 0}, {40, 10}, {25, 10}, {10, 10}, {0, 10}, {10, 0}, {15, 10}, {25, 0}, {30, 10}, {40, 0}});
  ExpectFaithfulResult(drawing, sources);
}

TEST(FlyScan, TheStartPositionOrdersTheLinesAndDistantOnesAreNotJoined) {
  // From position 1 the top ends at (40, 25), and the next start (40, 0) is 25 away, too far to
  // join. The bottom ends at (0, 0), where the left side starts, and that gives the one flight.
  // From position 2 the steps are 25, 40 and 40, so none is flown.
  const std::pair<int, TPoints> cases[] = {{1, {{0, 25}, {40, 0}, {0, 0}, {40, 25}}},
                                           {7, {{40, 25}, {0, 0}, {40, 0}, {0, 25}}},
                                           {9, {{40, 0}, {0, 25}, {40, 25}, {0, 0}}},
                                           {2, {{40, 0}, {0, 25}, {0, 25}, {40, 0}}}};
  for (const auto& [position, starts] : cases) {
    SCOPED_TRACE(position);
    TestDrawing drawing{Rectangle(40, 25)};
    drawing.Portion().Settings.HomeRef = {100, 0};
    drawing.SelectAll().Run("FlyScan", position);
    ExpectPoints(StartsOf(CutsOf(drawing)), starts);
    EXPECT_EQ(GapsOf(drawing).size(), position == 2 ? 0u : 1u);
  }
}

TEST(FlyScan, AJointStaysOnItsStretchWhicheverWayItIsDrawnAndCut) {
  for (const bool isDrawnLeftward : {false, true}) {
    for (const auto& [position, keep, ends] :
         {std::tuple{3, true, TPoints{{10, 0}, {12, 0}}}, {9, true, {{12, 0}, {10, 0}}}, {3, false, {}}}) {
      TestDrawing drawing;
      const auto line = drawing.Add(Line({0, 0}, {50, 0}));
      line->AddMicroConnect(0.2, 2);
      // The line is reversed after the joint was added, so the joint has to turn with it and stay
      // between x = 10 and 12.
      if (isDrawnLeftward) line->ReverseDir();
      CADConfig().FlyCut.KeepMicroJoints = keep;
      drawing.SelectAll().Run("FlyScan", position);
      EXPECT_EQ(drawing.OnlyCurve().GetStartPoint().X, position == 3 ? 0 : 50);
      ExpectPoints(JointEnds(drawing), ends);
      EXPECT_TRUE(drawing.UndoAndRedoRestore());
    }
  }
}

TEST(FlyScan, CarriesOnlyJointsThatLieOnOneSide) {
  // Parameters count sides of 50, so 0.5 lies 25 along the bottom and 3.96 lies 48 down the left
  // side. Joints keep 3 clear of the corners: the one from 1 to 3 moves to 3 to 5, and the one
  // that reaches the seam moves up to end at y = 3. From 0.99 a joint would run from 49.5 to 51.5,
  // round the corner, and is dropped.
  const std::pair<double, TPoints> cases[] = {{0.5, {{25, 0}, {27, 0}}},
                                              {0.02, {{3, 0}, {5, 0}}},   // too near the corner
                                              {0.99, {}},                 // round a corner
                                              {3.99, {}},                 // across the seam
                                              {3.96, {{0, 5}, {0, 3}}}};  // up to the seam
  for (const auto& [param, ends] : cases) {
    for (const TCurvePtr& square : TCurveList{Rectangle(50, 50), AsPolyBezier(*Rectangle(50, 50))}) {
      SCOPED_TRACE(param);
      square->AddMicroConnect(param, 2);
      // This stop point in the middle of the second side must not turn up among the joint ends.
      square->AddMicroConnect(1.5, 0, TZorMicroConnect::kStopPoint);
      TestDrawing drawing{square};
      ExpectPoints(JointEnds(drawing.SelectAll().Run("FlyScan", 3)), ends);
    }
  }
}

TEST(FlyScan, ReadsTheStopPointBitOfAnyFlagWord) {
  // A line keeps its stop points, a side of a polyline only its joints, which lose their flags.
  for (const bool isLine : {true, false}) {
    // Both entries lie on the first side, at 10 and 30, so a corner cannot be what removes the
    // stop point.
    const TCurvePtr curve = isLine ? TCurvePtr(Line({0, 0}, {50, 0})) : Polyline({{0, 0}, {50, 0}, {50, 50}});
    curve->AddMicroConnect(0.2, 2, 1);
    curve->AddMicroConnect(0.6, 2, TZorMicroConnect::kStopPoint | 1);
    TestDrawing drawing{curve};
    CADConfig().FlyCut.KeepMicroJoints = true;
    std::vector<int> flags;
    for (const TCurvePtr& cut : CutsOf(drawing.SelectAll().Run("FlyScan", 3))) {
      for (const TZorMicroConnect& entry : cut->GetMiconList()) flags.push_back(entry.Flags);
    }
    // The joint's flag 1 comes back as 0, while the line's stop point keeps its 3.
    EXPECT_EQ(flags, (isLine ? std::vector{0, 3} : std::vector{0})) << isLine;
  }
}

TEST(FlyScan, CrowdedJointsMoveInwardsAndThoseWithoutRoomGo) {
  const auto line = Line({0, 0}, {50, 0});
  for (const double x : {48.0, 0.0, 2.0, 46.0}) line->AddMicroConnect(x / 50, 1.5);
  TPoints stretches;
  for (const TZorMicroConnect& joint : FitPieceMicroJoints(line->ToLine2D(), line->GetMiconList()))
    stretches.push_back({joint.StartParam * 50, joint.EndParam * 50});
  // The joints come out in order along the line, the outer ones held 3 from its ends: the first
  // starts at 3 and the last ends at 47.
  ExpectPoints(stretches, {{3, 4.5}, {5, 6.5}, {43, 44.5}, {45.5, 47}});

  const auto shortLine = Line({0, 0}, {7, 0});
  shortLine->AddMicroConnect(0.1, 2);
  // Two margins of 3 leave only 1 of the 7, too little for a joint of 2.
  EXPECT_TRUE(FitPieceMicroJoints(shortLine->ToLine2D(), shortLine->GetMiconList()).empty());
}

TEST(ScanLines, HoldThePiecesThatAreCollinearAndDoNotOverlap) {
  // With a tolerance of 0.1, pieces 0.05 apart share a line and pieces 0.2 apart do not. The
  // drifting pieces step by 0.08, so the third lies 0.16 from the first and still belongs. The
  // piece from 12 to 21 overlaps the one that starts at 20 and needs a second line, while the one
  // from 10 to 20 only touches its neighbours. A piece without length is left out.
  const std::pair<std::vector<TLine2D>, int> cases[] = {
      {{{{0, 0}, {10, 0}}, {{20, 0}, {30, -0.005}}, {{50, -0.005}, {40, 0}}}, 1},  // just below the axis, both ways
      {{{{5, 0}, {5, 10}}, {{5.05, 30}, {5.05, 20}}}, 1},
      {{{{5, 0}, {5, 10}}, {{5.2, 20}, {5.2, 30}}}, 2},
      {{{{0, 0}, {1, 0}}, {{2, 0.08}, {3, 0.08}}, {{4, 0.16}, {5, 0.16}}}, 1},  // drifting
      {{{{0, 0}, {10, 0}}, {{20, 0}, {30, 0}}, {{10, 0}, {20, 0}}}, 1},
      {{{{0, 0}, {10, 0}}, {{20, 0}, {30, 0}}, {{12, 0}, {21, 0}}}, 2},
      {{{{0, 0}, {10, 0}}, {{20, 0}, {30, 0}}, {{9, 0}, {12, 0}}}, 2},
      {{{{3, 3}, {3, 3}}}, 0},
  };
  for (const auto& [lines, expected] : cases) {
    TLinearSegments pieces(DegToRad(3), 0.1);
    for (const TLine2D& line : lines) pieces.AddLine(nullptr, line);
    int count = 0;
    // A group can hold several lines, so the lines are counted, not the groups.
    for (const TScanLineGroup& group : pieces.SortAndGroupSegments()) count += CountOf(group.Lines);
    EXPECT_EQ(count, expected) << lines.back().StartPt.ToString();
  }
}

TEST(FlyScan, APieceKeepsItsPortAndANarrowGapRunsBackward) {
  TestDrawing drawing{Line({0, 0}, {10, 0}), Line({10.2, 0}, {20, 0})};
  drawing.Shapes()[1]->SetChannelPort(2);
  const TCurveList path = drawing.SelectAll().Run("FlyScan", 3).Curves();
  // The flight is the second curve. It starts at 10.2, where the next cut starts, and not at 10,
  // where the first cut ends.
  ExpectPoints(StartsOf(path), {{0, 0}, {10.2, 0}, {10.2, 0}});
  EXPECT_EQ(path.front()->GetChannelPort(), 1);
  EXPECT_EQ(path.back()->GetChannelPort(), 2);
}

TEST(FlyScan, LeavesWhatItCannotCutAndSaysWhy) {
  const auto rounded = Rectangle(20, 20);
  rounded->SetBulge(1, 0.4);
  const auto looseGap = Line({0, 0}, {5, 0});
  looseGap->SetIsFlyGap(true);
  const std::string nonLinear = Cadstrs::SInvalidFound + Cadstrs::SNonLinearSegment + ", ";
  // One unsuitable side keeps the whole outline out, as the single bulge shows. A circle or a
  // loose flight is passed over without a message.
  const std::pair<TCurvePtr, std::string> cases[] = {
      {rounded, nonLinear},
      {AsPolyBezier(*Rectangle(20, 0.4)), nonLinear},
      {Rectangle(20, 0.4), Cadstrs::SInvalidFound + "segments shorter than 0.5 mm, "},
      {Circle({0, 0}, 5), ""},
      {looseGap, ""}};
  for (const auto& [curve, message] : cases) {
    TestDrawing drawing{curve};
    EXPECT_TRUE(drawing.SelectAll().Run("FlyScan", 3).Cancelled());
    EXPECT_TRUE(drawing.Said(message));
    // Also shows that nothing was reported where no message is expected.
    EXPECT_EQ(drawing.Said(Cadstrs::SInvalidFound), !message.empty());
    // A lone line of 0.3 is cut although an outline with sides of 0.4 is refused. The command now
    // has something to commit and must still leave the first curve in place.
    drawing.Add(Line({0, 50}, {0.3, 50}));
    EXPECT_TRUE(drawing.SelectAll().Run("FlyScan", 3).Committed());
    EXPECT_FALSE(curve->IsDeleted());
  }
}

TEST(FlyScan, CutsTheToolPathAndReportsTheSettingsInForce) {
  const auto square = Outline(Rectangle(10, 10));
  square->SetCompensation({.Size = 1, .Style = TCompensationStyle::Outward});
  TestDrawing drawing{square};
  // Both values lie below the least the command works with and are raised, to 0.001 and 0.01 in
  // the string below.
  CADConfig().FlyCut = {.AngleTolerance = 0, .ScanConnectSegLength = 0.005};
  drawing.SelectAll().Run("FlyScan", 7);
  EXPECT_EQ(drawing.Command().GetCmdParamToStr(),
            R"({"ConnectStyle":0,"AngleTolerance":0.001,"InterceptTolerance":0.1,"MaxConnectDistance":20.0,)"
            R"("MaxScanLineLength":50.0,"MinScanLineLength":0.5,"ScanConnectSegLength":0.01,)"
            R"("BezierControlLength":1.0,"HomeRefType":7})");
  // An outward offset of 1 moves the sides from 0 and 10 to -1 and 11.
  ExpectFaithfulResult(drawing, {Rectangle({-1, -1}, {11, 11})});
}

TEST(FlyScan, LosesNothingWhenAnglesCreepThroughTheTolerance) {
  TestDrawing drawing;
  std::mt19937 random(1);
  for (int i = 0; i < 150; ++i) {
    // Angles run from -0.1 to 0.09 rad in steps of 0.01. That is about 0.6 degrees a step but 11
    // degrees in all, so the angles form a nearly gapless run with ends far apart.
    const TPoint2D start{20.0 * i, 0.04 * static_cast<int>(random() % 10)};
    drawing.Add(Line(start, start + TPoint2D::Polar(10, 0.01 * static_cast<int>(random() % 20) - 0.1)));
  }
  // Taken before the run, which replaces the lines in the drawing with its result.
  const TCurveList sources = drawing.Curves();
  EXPECT_EQ(MeasureCoverage(sources, CutsOf(drawing.SelectAll().Run("FlyScan", 1))).FirstFault(), "");
  EXPECT_EQ(drawing.Shapes().size(), 1u);
}

}  // namespace
}  // namespace dravik::flycut
