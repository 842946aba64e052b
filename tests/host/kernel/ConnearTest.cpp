/*
 * Joins loose curves end to end within a distance and checks which pieces each chain takes, in
 * what order, and whether it closes. Segment, GridSides and Scramble build the input; shuffling
 * and reversing it shows that the result does not hinge on list order or drawing direction. The
 * last test runs the joiner through the optimizer on a shape list.
 */
#include <random>

#include <gtest/gtest.h>

#include "host/kernel/ConnectNearOptimizer.h"
#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorConnear.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/kernel/ZorShapes.h"

namespace dravik {
namespace {

TCurvePtr Segment(TPoint2D start, TPoint2D end) { return std::make_shared<TZorLine>(start, end); }

/// The unit sides of a grid of squares.
TCurveList GridSides(int cells) {
  TCurveList sides;
  for (double line = 0; line <= cells; ++line) {
    for (double at = 0; at < cells; ++at) {
      sides.insert(sides.end(), {Segment({at, line}, {at + 1, line}), Segment({line, at}, {line, at + 1})});
    }
  }
  return sides;
}

void Scramble(TCurveList& curves, std::mt19937& random) {
  std::shuffle(curves.begin(), curves.end(), random);
  for (const TCurvePtr& curve : curves) {
    if (random() % 2) curve->ReverseDir();
  }
}

TEST(Connear, ClosesAShuffledOutlineOfMixedPiecesAndKeepsItsJoint) {
  std::mt19937 random(1);
  for (int round = 0; round < 20; ++round) {
    const auto hump =
        std::make_shared<TZorPolyBezier>(std::vector<TBezierSegment2D>{{{40, 20}, {30, 30}, {10, 30}, {0, 20}}});
    // The gaps are 0.005 at (40, 0) and 0.05 at (0, 0), both under the joining distance of 0.1.
    TCurveList pieces{Segment({0, 0}, {40, 0.005}), std::make_shared<TZorArc>(TArc2D{{40, 10}, 10, -kHalfPi, kPi}),
                      hump, Segment({0, 20}, {0, 0.05})};
    pieces[0]->AddMicroConnect(0.25, 2);
    Scramble(pieces, random);

    const auto joined = TZorConnear::Join(pieces, 0.1);
    ASSERT_EQ(joined.size(), 1U);
    const TZorCurve& outline = *joined[0].Curve;
    EXPECT_TRUE(Is<TZorPolyBezier>(joined[0].Curve) && outline.GetIsClosed());
    EXPECT_EQ(joined[0].Sources.size(), 4U);
    EXPECT_EQ(outline.GetStartPoint(), pieces[0]->GetStartPoint());
    EXPECT_NEAR(outline.Length(), 60 + 10 * kPi + hump->Length(), 0.02);
    ASSERT_EQ(outline.GetMiconList().size(), 1U);
    const TZorMicroConnect& joint = outline.GetMiconList()[0];
    // The joint starts a quarter along the 40 long line and is 2 wide, so it runs from x = 10 to
    // 12. The sum of 22 holds whichever way the outline runs.
    EXPECT_NEAR(outline.PointAtParam(joint.StartParam).X + outline.PointAtParam(joint.EndParam).X, 22, 0.01);
    EXPECT_NEAR(outline.LengthBetween(joint.StartParam, joint.EndParam), 2, 0.01);
  }
}

TEST(Connear, GoesStraightThroughAFourWayJunctionAndLeavesLoneCurves) {
  const TCurveList pieces{Segment({-5, 0}, {0, 0}), Segment({0, 0}, {0, 3}), Segment({0, -3}, {0, 0}),
                          Segment({5, 0}, {0, 0}), Segment({9, 9}, {9, 9.005})};
  const auto joined = TZorConnear::Join(pieces, 0.01);
  ASSERT_EQ(joined.size(), 2U);
  EXPECT_EQ(joined[0].Sources, (TCurveList{pieces[0], pieces[3]}));
  // Sources follow the chain, not the list: the chain grew backwards from pieces[1] to take in
  // pieces[2].
  EXPECT_EQ(joined[1].Sources, (TCurveList{pieces[2], pieces[1]}));
  EXPECT_EQ(As<TZorLwPolyline>(joined[0].Curve)->GetPointCount(), 3);
  EXPECT_EQ(LoneCurves(pieces, joined), TCurveList{pieces[4]});
  // Joining had to run this piece backwards, but the input curve itself stays unturned.
  EXPECT_EQ(pieces[3]->GetStartPoint(), (TPoint2D{5, 0}));
}

TEST(Connear, ACrowdedJunctionGoesByTheLeastTurnAndThenByTheList) {
  constexpr int kDirections = 500;
  TCurveList spokes;
  // Each direction is there twice, and the second spoke is the longer.
  for (int i = 0; i < 2 * kDirections; ++i)
    spokes.push_back(Segment({1e-12 * i, 0}, TPoint2D::Polar(i < kDirections ? 100 : 200, i * kTwoPi / kDirections)));
  const auto joined = TZorConnear::Join(spokes, 0.1);
  ASSERT_EQ(CountOf(joined), kDirections);
  for (int i = 0; i < kDirections; ++i) {
    // The opposite spoke is 250 places on. Spokes 250 and 750 both continue spoke 0 straight, and
    // the earlier one wins; chain 250 then joins the longer spokes 500 and 750.
    const int seed = i < kDirections / 2 ? i : i + kDirections / 2;
    EXPECT_EQ(joined[i].Sources, (TCurveList{spokes[seed + kDirections / 2], spokes[seed]})) << i;
  }
}

TEST(Connear, PiecesShorterThanTheDistanceDoNotCloseTheChainEarly) {
  TCurveList pieces;
  for (int i = 0; i < 100; ++i)
    pieces.push_back(Segment(TPoint2D::Polar(1, i * kPi / 50), TPoint2D::Polar(1, (i + 1) * kPi / 50)));
  // Each chord is about 0.063 long, so after one piece the chain's end is already within 0.5 of
  // its start. It must still take the remaining pieces before it closes.
  const auto joined = TZorConnear::Join(pieces, 0.5);
  ASSERT_EQ(joined.size(), 1U);
  EXPECT_EQ(joined[0].Sources, pieces);
  EXPECT_TRUE(joined[0].Curve->GetIsClosed());
}

TEST(Connear, TheOuterJoinerFindsTheBoundaryOfAGridFirst) {
  std::mt19937 random(2);
  for (int round = 0; round < 20; ++round) {
    TCurveList sides = GridSides(3);
    for (const TCurvePtr& side : sides) side->RotateBy(round * 0.3, {});
    Scramble(sides, random);
    const TJoinedCurve boundary = TZorOuterConnear::Join(sides, 0.01).at(0);
    // A 3 by 3 grid has 24 unit sides, 12 of them on the boundary, which encloses an area of 9.
    EXPECT_EQ(boundary.Sources.size(), 12U);
    EXPECT_NEAR(boundary.Curve->Area(), 9, 1e-9);
  }
}

TEST(ConnectNearOptimizer, JoinsWithinOnePortAndClosesLoneLoops) {
  const TCurvePtr mark = Segment({10, 5}, {20, 5});
  mark->SetChannelPort(kMarkPort);
  const auto loop =
      std::make_shared<TZorLwPolyline>(std::vector<TZorPolyPoint>{{{0, 0}}, {{-9, 0}}, {{-9, 9}}, {{0, 0.001}}});
  TZorShapes shapes({Segment({0, 0}, {10, 0}), mark, Segment({10, 5}, {10, 0}), loop});
  TZorConnectNearOptimizer().OptimizeParam(shapes, 0.1);

  const TCurveList curves = shapes.LiveCurves();
  ASSERT_EQ(curves.size(), 3U);
  // The two lines of 10 and 5 become one curve in the place of the first. The mark touches them at
  // (10, 5) but has another port, so it stays apart.
  EXPECT_NEAR(curves[0]->Length(), 15, 1e-9);
  EXPECT_EQ(curves[1], mark);
  EXPECT_TRUE(curves[2]->GetIsClosed());
  // The last vertex, 0.001 from the first, is merged into it; a closing side between them would
  // make the end parameter 4.
  EXPECT_EQ(curves[2]->EndParam(), 3);
}

}  // namespace
}  // namespace dravik
