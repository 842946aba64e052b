/*
 * Checks the helpers that common-line cutting builds on: the grid of cut points, the place and
 * direction of pieces on a contour, the slicing and joining of curves, leads, and the search for a
 * start point. The tests share no state, and each builds small curves whose lengths and parameters
 * can be worked out by hand. Rectangle(100, 50) starts at (0, 0) and runs counter-clockwise with
 * one parameter unit per side, so 1.5 is the middle of the right side and 4 is the seam again.
 * Several helpers change the curve they are given, so the order of calls inside a test matters.
 */
#include "CAD/Dravik/commonline/generator/StartPointSearch.h"
#include "tests/CAD/Dravik/commonline/generator/PlainGenerator.h"

namespace dravik::commonline {
namespace {

using namespace test;
using testing::ElementsAre;

TEST(CutPoints, MatchOneGridStepAwayAndKeepACopyUpToDate) {
  TCutPoints points;
  TCutPoints copy;
  points.Add(TPoint2D{1, 1});
  points.Add(TPoint2D{5, 5});
  // Keys are coordinates times 100. (1.01, 0.99) becomes (101, 99), one step from (100, 100) on
  // both axes, while (1.02, 1) is two steps off.
  EXPECT_TRUE(points.ContainsNear({1.01, 0.99}));
  EXPECT_FALSE(points.ContainsNear({1.02, 1}));

  points.UpdateCopy(copy);
  // Remove and Contains take grid keys, not millimetres. The copy keeps its old content until the
  // next UpdateCopy, which has to carry over removals as well as additions.
  points.Remove({100, 100});
  points.Add(TPoint2D{2, 2});
  EXPECT_TRUE(copy.Contains({100, 100}) && !copy.Contains({200, 200}));
  points.UpdateCopy(copy);
  EXPECT_TRUE(!copy.Contains({100, 100}) && copy.Contains({200, 200}) && copy.Contains({500, 500}));
}

TEST(CurveLocation, PolyBeziersAreGenerousInsideTheirBox) {
  const TCurvePtr polyline = Rectangle(100, 50);
  const TCurvePtr bezier = AsPolyBezier(*polyline);
  EXPECT_NEAR(CheckAPtIsOn(*polyline, {100.002, 25}, kPointTol).value(), 1.5, 1e-9);
  EXPECT_FALSE(CheckAPtIsOn(*polyline, {99.1, 25}, kPointTol));
  // The point is 0.9 inside the right side, which the polyline refuses. The Bezier form accepts
  // it, refuses 1.1 inside, and outside its box refuses even 0.01.
  EXPECT_NEAR(CheckAPtIsOn(*bezier, {99.1, 25}, kPointTol).value(), 1.5, 1e-6);
  EXPECT_FALSE(CheckAPtIsOn(*bezier, {98.9, 25}, kPointTol));
  EXPECT_FALSE(CheckAPtIsOn(*bezier, {100.01, 25}, kPointTol));
}

TEST(CurveLocation, GivesAPieceTheDirectionInWhichItGoesRoundTheWhole) {
  const std::vector<std::vector<TPoint2D>> counterClockwise{
      {{20, 0}, {80, 0}}, {{0, 0}, {100, 0}, {100, 20}}, {{50, 50}, {0, 50}, {0, 0}}, {{0, 30}, {0, 0}, {40, 0}}};
  for (const std::vector<TPoint2D>& points : counterClockwise) {
    // Bit 1 turns the piece and bit 2 the whole. Turning the whole must not change the answer;
    // turning the piece must.
    for (const int reversals : {0, 1, 2, 3}) {
      const TCurvePtr whole = Rectangle(100, 50);
      const TPolylinePtr piece = Polyline(points);
      if (reversals & 1) piece->ReverseDir();
      if (reversals & 2) whole->ReverseDir();
      CalcClockwiseWhenNotClosed(*piece, *whole);
      EXPECT_TRUE(piece->GetFlagBit(TZorPolyCurve::kDirectionGivenBit));
      EXPECT_EQ(piece->IsClockwise(), (reversals & 1) != 0) << points[0].ToString() << reversals;
    }
  }
  // The end (80, 5) lies off the rectangle, so no direction can be given.
  EXPECT_FALSE(CheckConnectCurveClockWise(*Line({20, 0}, {80, 5}), *Rectangle(100, 50)));
}

TEST(CurvePieces, PassTheSeamEvenWhenOneSideOfItIsEmpty) {
  const TCurvePtr curve = Rectangle(100, 50);
  // From 3.5 to the seam is half the left side, 25, and from the seam to 0.5 half the bottom, 50.
  // Together they make 75; starting at 4 or ending at 0 leaves one of them empty.
  EXPECT_THAT((TCurveList{SubCurvePassedOrigin(*curve, 3.5, 0.5), SubCurvePassedOrigin(*curve, 4, 0.5),
                          SubCurvePassedOrigin(*curve, 3.5, 0), ClipCurveWithOverCut(*curve, {0, 20})}),
              LengthsAre({75, 50, 25, 20}));
  EXPECT_EQ(SubCurvePassedOrigin(*curve, 4, 0), nullptr);
}

TEST(CurvePieces, AreChainedOverSmallGapsAndNeverLost) {
  const TCurvePtr first = Line({0, 0}, {10, 0});
  const TCurvePtr turned = Line({20, 0}, {10.05, 0});
  const TCurvePtr apart = Line({30, 0}, {20.2, 0});
  // The gap of 0.05 is bridged and `turned` is reversed to fit. The gap of 0.2 is too wide, so
  // `apart` keeps its direction and is appended unjoined.
  EXPECT_THAT(ChainEndToStart(first, {apart, turned}), ElementsAre(first, turned, apart));
  EXPECT_THAT(turned->GetEndPoint(), IsAt(20, 0));
  EXPECT_THAT(apart->GetStartPoint(), IsAt(30, 0));
}

TEST(CurvePieces, AreJoinedWhileTheCutGoesOn) {
  const TCurvePtr closed = Rectangle({20, 0}, {30, 10});
  const TCurvePtr otherChannel = Line({20, -5}, {20, -9});
  otherChannel->SetChannelPort(2);
  const TCurveList curves{Line({0, 0}, {10, 0}),   Line({10, 0}, {20, 0}),   closed,
                          Line({20, 0}, {20, -2}), Line({20, -2}, {20, -5}), otherChannel,
                          Line({50, 0}, {61, 0}),  Circle({60, 0}, 1),       Line({61, 0}, {70, 0})};
  for (const TCurvePtr& curve : curves) SetUnClosedCutGap(curve, 0.5);
  EXPECT_EQ(closed->GetLeadOut().OffsetPos, 0);
  EXPECT_THROW(SetClosedCutGap(*curves[0], 1, "here"), EAssertionFailed);
  SetFastPierceWithoutLead(*curves[0]);

  const TCurveList joined = OfClass<TZorCurve>(InternalCheckAndConnectCurves({curves.begin(), curves.end()}));
  // 65 is 10 + 10 + 40 + 2 + 3, with the closed square taken in on the way. The change of channel
  // keeps the 4 apart.
  ASSERT_THAT(joined, LengthsAre({65, 4, 11, kTwoPi, 9}));
  EXPECT_TRUE(joined[0]->GetFastPierce());
  EXPECT_EQ(joined[0]->GetLeadOut().OffsetPos, -0.5);
  // This line was given -0.5 like the other open curves, but the next curve passes through its end
  // (61, 0), and the gap is gone after joining.
  EXPECT_EQ(joined[2]->GetLeadOut().OffsetPos, 0);
}

TEST(Leads, ComeFromTheSettingsAndAreResetButForAKeptGap) {
  const TCurvePtr curve = Rectangle(10, 10);
  SetCurveLeadIn(*curve, {.LeadInType = 9});
  EXPECT_EQ(curve->GetLeadIn().Kind, TLeadKind::None) << "an unknown kind could not be loaded again";
  SetCurveLeadIn(*curve, {.LeadInAngle = 45, .LeadInType = 3});
  EXPECT_EQ(curve->GetLeadIn(), (TZorLeadParam{TLeadKind::LineArc, DegToRad(45), 2, 0.5, true, 0.5}));
  SetCurveLeadIn(*curve, {.LeadInType = 3, .LeadInAddHole = true, .LeadHoleRadius = 0}, true);
  EXPECT_EQ(curve->GetLeadIn(), (TZorLeadParam{TLeadKind::Line, 0, 2, 0.5, false, 0.5}));

  for (const bool isKept : {false, true}) {
    curve->SetLeadOut({.Kind = TLeadKind::Line, .Length = 1, .OffsetPos = -1, .KeepOffsetPos = isKept});
    ResetLead(*curve);
    EXPECT_EQ(curve->GetLeadOut(), (TZorLeadParam{.OffsetPos = isKept ? -1.0 : 0.0, .KeepOffsetPos = isKept}));
  }
}

TEST(StartPoint, IsTheBestVertexOrTheMiddleOfASide) {
  struct TCase {
    const char* Name;
    TCurvePtr Curve;
    TStartPointSearch Search;
    TPoint2D Start;
  };
  const TCurvePtr box = Rectangle(100, 20);
  // The bulge makes a quarter arc round (0, 20). It arrives at (0, 0) heading left while the first
  // side leaves to the right, and it doubles back at (20, 20) too, so (20, 0) is the one vertex
  // without a cusp.
  const TCurvePtr cusped = std::make_shared<TZorLwPolyline>(
      std::vector<TZorPolyPoint>{{{0, 0}}, {{20, 0}}, {{20, 20}, -std::tan(kPi / 8)}}, true);
  const TCurvePtr fine = Polyline({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}});
  const auto leavesUpwards = [](TPoint2D) { return TCurveList{Line({100, 20}, {100.1, 0}), Line({0, 0}, {0, -9})}; };
  const TCase cases[] = {
      {"nearest", box, {.Ref = {1, 1}}, {0, 0}},
      {"away from the heat", box, {.Ref = {1, 1}, .IsSingleMember = true}, {0, 20}},
      {"away from an edge", box, {.Edges = {Line({2, 2}, {2, 18})}, .Ref = {1, 1}}, {100, 0}},
      {"no end of an open piece", Polyline({{0, 0}, {90, 0}, {90, 9}}), {}, {90, 0}},
      {"not beside a neighbour", box, {.Ref = {99, 19}, .NeighbourPiecesAt = leavesUpwards}, {100, 0}},
      {"no cusp", cusped, {.Ref = {1, 0}}, {20, 0}},
      {"a long side", box, {.Ref = {30, 1}, .PreferVertex = false}, {50, 0}},
      {"a run of short sides", fine, {.Ref = {3, 9}, .PreferVertex = false}, {3, 1.5}},
      {"a long side after short ones", Polyline({{0, 0}, {1, 0}, {1, 1}, {1, 91}}), {.PreferVertex = false}, {1, 46}},
      {"there and back", Polyline({{5, 5}, {25, 5}, {5, 5}}), {.Ref = {30, 5}}, {25, 5}},
      {"the middle of there and back", Polyline({{5, 5}, {25, 5}, {5, 5}}), {.PreferVertex = false}, {15, 5}},
  };
  // Taken by value because the cases are const and Pieces has to be filled in for each search.
  for (TCase each : cases) {
    each.Search.Pieces = {each.Curve};
    EXPECT_THAT(FindStartPoint(*each.Curve, each.Search), IsAt(each.Start.X, each.Start.Y)) << each.Name;
  }
  EXPECT_THAT(NearestToMinCorner(*Polygon({{10, 0}, {20, 20}, {0, 10}})), IsAt(5, 5));
}

TEST(StartPoint, LiesOnTheFreePiecesOfASplitOutline) {
  TPlainGenerator generator;
  AddPair(generator);
  generator.FindIsoParts();
  const TCurvePtr& outline = generator.Outlines[1];
  EXPECT_THAT(generator.GetStartPoint(*outline, outline, {100, 49}), IsAt(200, 50));
  const TCurveList cuted{Line({200, 0}, {200, 50})};
  // With the right side already cut, (200, 50) is no longer chosen and the start falls back to
  // (100, 50).
  EXPECT_THAT(generator.GetStartPoint(*outline, outline, {100, 49}, &cuted), IsAt(100, 50));
  generator.FCoedgeListDic.erase(outline);
  EXPECT_THAT(generator.GetStartPoint(*outline, outline, {200, 49}), IsAt(100, 0));
}

TEST(StartPoint, LeavesASpikeForTheFirstClearSideAlsoAcrossTheSeam) {
  const TCurvePtr curve = Polygon({{50, 0}, {50, 50}, {0, 50}, {0, 0}, {50, 0}, {60, 0}});
  const auto isOnOverCut = [](TPoint2D point) { return point.X > 50; };
  EXPECT_FALSE(MoveStartOffSpike(*curve, isOnOverCut));
  curve->SetPathStart({60, 0});
  // From (60, 0) the path first returns along the spike to the seam at (50, 0). The first side
  // clear of it is the next one, up to (50, 50), hence its middle (50, 25).
  EXPECT_TRUE(MoveStartOffSpike(*curve, isOnOverCut));
  EXPECT_THAT(curve->GetPathStart(), IsAt(50, 25));
}

}  // namespace
}  // namespace dravik::commonline
