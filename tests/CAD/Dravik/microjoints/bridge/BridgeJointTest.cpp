/*
 * Checks the bridging of neighbouring contours along a line, in two ways. Bridge runs the command
 * with two clicks, so it covers committing, messages, selection and undo, while Joined calls
 * TBridgeJoint::BridgeJoin directly and looks only at the new curves. Lengths and areas serve as
 * proof: a bridge takes its width out of both facing edges and adds two edges as long as the gap.
 */
#include "CAD/Dravik/microjoints/bridge/BridgeJointCmd.h"
#include "host/kernel/Cadstrs.h"
#include "host/view/CommandRegistry.h"
#include "tests/CAD/Dravik/microjoints/PickedJoints.h"

namespace dravik::microjoints {
namespace {

using namespace picked;

// Accepts the parameters as they come in, so the command runs on with its own values. The command
// as registered under "Bridge" cancels at this point in the tests.
struct THostedBridgeCmd : TCADBridgeJointCmd {
  bool GetParams(double& /*lenMax*/, double& /*width*/) override { return true; }
};

TestDrawing& Bridge(TestDrawing& drawing, TPoint2D from, TPoint2D to, int param = 0) {
  CommandRegistry().RegisterCommand<THostedBridgeCmd>("HostedBridge");
  return drawing.Run("HostedBridge", param).Click(from).Click(to);
}

TPolylinePtr SquareAt(double x) { return Outline(Rectangle({x, 0}, {x + 10, 10})); }

// The gap may be at most 2 long. The results are filtered for curves, so a new shape of another
// class would not show up in the returned list.
TCurveList Joined(const TZorShapeList& shapes, const TLine2D& line, double width = 1) {
  TestDrawing drawing(shapes);
  TZorShapeList added;
  for (const auto& result : TBridgeJoint::BridgeJoin(drawing.Portion(), line, 2, width, true).AddList)
    added.push_back(result.ShapeNew);
  return OfClass<TZorCurve>(added);
}

TEST(Bridge, AsRegisteredShowsItsLineAndCancels) {
  TestDrawing drawing{SquareAt(0), SquareAt(11.5)};
  drawing.Run("Bridge").Click({5, 5}).Move({16, 5});
  ASSERT_EQ(drawing.View().Canvas().Strokes().size(), 1U);
  EXPECT_DOUBLE_EQ(drawing.View().Canvas().Strokes()[0].Path.Length(), 11);
  EXPECT_TRUE(drawing.Click({16, 5}).Cancelled());
  // A cancelled command is no failed bridge, so the message must not appear.
  EXPECT_FALSE(drawing.Said(Cadstrs::SBridgeFailed));
}

TEST(Bridge, JoinsTwoSquaresOfAnyWindingAndSeam) {
  // The second square runs the other way round, and the third has its seam at (11.5, 5.2), inside
  // the stretch from 4.5 to 5.5 that the bridge cuts out.
  const TCurveList neighbours{SquareAt(11.5), Polygon({{11.5, 0}, {11.5, 10}, {21.5, 10}, {21.5, 0}}),
                              Polygon({{11.5, 5.2}, {11.5, 0}, {21.5, 0}, {21.5, 10}, {11.5, 10}})};
  for (const TCurvePtr& neighbour : neighbours) {
    TestDrawing drawing{SquareAt(0), neighbour};
    ASSERT_TRUE(Bridge(drawing, {5, 5}, {16, 5}).Committed());
    const TZorCurve& joined = drawing.OnlyCurve();
    EXPECT_TRUE(joined.GetIsClosed() && joined.IsSelected());
    // The gap is 1.5 and the width 1: 80 - 2 * 1 + 2 * 1.5 gives 81, and the bridge adds an area
    // of 1.5 to the 200.
    EXPECT_NEAR(joined.Length(), 81, 1e-9);
    EXPECT_NEAR(std::abs(joined.Area()), 201.5, 1e-9);
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(Bridge, RefusesWhatCannotBeBridged) {
  // The gap of 3 is too long. Further down the gap is only 1, so it is the width of zero or less
  // that prevents the bridge.
  TestDrawing drawing{SquareAt(0), SquareAt(13)};
  EXPECT_TRUE(Bridge(drawing, {5, 5}, {16, 5}).Cancelled());
  EXPECT_TRUE(drawing.Said(Cadstrs::SBridgeFailed));
  for (const double width : {0.0, -1.0})
    EXPECT_TRUE(Joined({SquareAt(0), SquareAt(11)}, {{5, 5}, {16, 5}}, width).empty());
}

TEST(Bridge, FollowsToolPathsAndJoinsTouchingContours) {
  // Compensated outward by 0.5, the left square is cut as 11 by 11, area 121, and its edge moves
  // to 10.5. That leaves a gap of 1 and a bridge of area 1. In the second case the squares touch,
  // and the bridge has no area at all.
  const TCurvePtr compensated = SquareAt(0);
  compensated->SetCompensation({0.5, 0, TCompensationStyle::Outward});
  const std::tuple<TCurvePtr, TCurvePtr, double> cases[] = {{compensated, SquareAt(11.5), 121 + 100 + 1},
                                                            {SquareAt(0), SquareAt(10), 200}};
  for (const auto& [left, right, area] : cases) {
    const TCurveList joined = Joined({left, right}, {{-5, 5}, {16, 5}});
    ASSERT_EQ(joined.size(), 1U) << area;
    EXPECT_TRUE(joined[0]->GetIsClosed());
    EXPECT_NEAR(std::abs(joined[0]->Area()), area, 1e-9);
  }
}

TEST(Bridge, CutsAContourThatIsCutAsDrawnAsDrawn) {
  // A notch 0.3 wide into the square is too narrow for a kerf of 0.2 outward: the square has no tool path.
  const TCurvePtr notched =
      Outline(Polygon({{0, 0}, {10, 0}, {10, 10}, {5.15, 10}, {5.15, 5}, {4.85, 5}, {4.85, 10}, {0, 10}}));
  notched->SetCompensation({0.2, 0, TCompensationStyle::Outward});
  ASSERT_FALSE(notched->CompensationPath());
  const TCurveList joined = Joined({notched, SquareAt(11.5)}, {{5, 2}, {16, 2}});
  ASSERT_EQ(joined.size(), 1U);
  EXPECT_FALSE(joined[0]->CompensationPath());
  EXPECT_NEAR(std::abs(joined[0]->ToolPath().Area()), 200 - 0.3 * 5 + 1.5, 1e-9);
}

TEST(Bridge, ABridgeBetweenTwoGroupsMergesThem) {
  // Along the line: the first square, a U, the last two squares in its hollow, and the U again.
  const TCurvePtr u = Polygon({{11, 10}, {11, -9}, {58, -9}, {58, 10}, {48, 10}, {48, -5}, {21, -5}, {21, 10}});
  // The gaps from 10 to 11, 36 to 37 and 47 to 48 are bridged, while the one from 21 to 26 is too
  // long. The last bridge ties the pair in the hollow to the group of the first square and the U.
  // With gap and width both 1, a bridge leaves the total length unchanged.
  const TCurveList joined = Joined({SquareAt(0), u, SquareAt(26), SquareAt(37)}, {{5, 5}, {50, 5}});
  ASSERT_EQ(joined.size(), 1U);
  EXPECT_NEAR(joined[0]->Length(), 3 * 40 + u->Length(), 1e-9);
}

TEST(Bridge, AddsNothingBetweenOverlappingGaps) {
  // The line crosses the tip of the wedge twice, 0.4 apart along it; the second wedge has its seam in that tip.
  const TPoints tipLast{{10.5, -20}, {12.5, -20}, {11.5, 5.2}};
  const TPoints tipFirst{{11.5, 5.2}, {10.5, -20}, {12.5, -20}};
  for (const TPoints& points : {tipLast, tipFirst}) {
    const TCurvePtr wedge = Polygon(points);
    const double length = TotalLength(Joined({SquareAt(0), wedge, SquareAt(13)}, {{5, 5}, {18, 5}}));
    // Each square loses 1, the wedge loses its two sides above 4.5, about 0.7 each, and two
    // bridges add four edges of about 1.5. The tolerance covers the slant of the wedge.
    EXPECT_NEAR(length, 2 * 39 + wedge->Length() - 1.4 + 4 * 1.5, 0.3);
  }
}

TEST(Bridge, TheNewContoursKeepTheirOrder) {
  // Bridged on both sides, the hole parts the frame in two.
  const auto frame = [] { return TZorShapeList{SquareAt(0), Rectangle({1, 2}, {9, 4})}; };
  const TCurveList joined = Joined(frame(), {{-5, 3}, {15, 3}});
  ASSERT_EQ(joined.size(), 2U);
  TestDrawing drawing(frame());
  ASSERT_EQ(Bridge(drawing, {-5, 3}, {15, 3}).Curves().size(), 2U);
  // The two halves are 26 and 34 long, so comparing lengths by index would reveal a swapped order.
  for (const int i : {0, 1}) EXPECT_NEAR(drawing.Curves()[i]->Length(), joined[i]->Length(), 1e-9);
}

TEST(Bridge, ReplacesInsertsByOneFlatBlock) {
  const TInsertPtr nested = Part(Circle({2, 2}, 1), {Part(Circle({2, 8}, 1))});
  TestDrawing drawing{Part(SquareAt(0), {nested}), SquareAt(11.5)};
  // With the parameter 1 the command refuses to join across an insert; with the default 0 it
  // dissolves the inserts into one new block.
  EXPECT_TRUE(Bridge(drawing, {5, 5}, {16, 5}, 1).Cancelled());
  ASSERT_TRUE(Bridge(drawing, {5, 5}, {16, 5}).Committed());
  ASSERT_EQ(drawing.Shapes().size(), 1U);
  const auto insert = As<TZorInsert>(drawing.Shapes()[0]);
  EXPECT_EQ(drawing.Document().BlockByName(Cadstrs::SBridgedPart), insert->GetBlock());
  // Besides the joined contour of 81, the two circles of radius 1 come along, also the one from
  // the nested insert, at 2 * kPi each.
  EXPECT_NEAR(TotalLength(insert->GetShapes().LiveCurves()), 81 + 4 * kPi, 1e-9);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

}  // namespace
}  // namespace dravik::microjoints
