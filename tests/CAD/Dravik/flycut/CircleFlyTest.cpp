/*
 * Runs the circle fly commands on small drawings and compares the shapes, flights and undo state
 * they leave. A test fills a TestDrawing, selects shapes, runs the command and reads the result as
 * sizes: a chain of n circles becomes one insert of 2n - 1 curves, cut and flight in turn.
 * ExpectUnbrokenChains walks such inserts and checks that alternation and that the ends meet.
 * Settings reached through CADConfig() are shared, so tests that change them do so after making
 * the drawing and before the run.
 */
#include <random>

#include <gtest/gtest.h>

#include "CAD/Dravik/flycut/FlyScanParams.h"
#include "CAD/Dravik/flycut/circles/CircleFlyParam.h"
#include "host/kernel/Cadcfg.h"
#include "tests/kit/CutCoverage.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::flycut {
namespace {

using namespace test;
using Sizes = std::vector<int>;

// The radius of 2 fixes the expected points below: a flight to the right between holes on the x
// axis runs along y = -2.
TZorShapeList Holes(const std::vector<TPoint2D>& centers) {
  TZorShapeList holes;
  for (const TPoint2D center : centers) holes.push_back(Circle(center, 2));
  return holes;
}

/// For each shape of the drawing, how many curves it holds.
Sizes SizesOf(const TestDrawing& drawing) {
  Sizes sizes;
  for (const TShapePtr& shape : drawing.Shapes())
    sizes.push_back(Is<TZorInsert>(shape) ? As<TZorInsert>(shape)->GetShapeCount() : 1);
  return sizes;
}

// Curves at odd places must be flights and those at later even places cuts; the first curve is not
// tested for this. With no insert in the drawing nothing is checked, so callers check the sizes as
// well.
void ExpectUnbrokenChains(const TestDrawing& drawing) {
  for (const TInsertPtr& insert : OfClass<TZorInsert>(drawing.Shapes())) {
    EXPECT_TRUE(insert->IsFlyScan());
    const TCurveList path = insert->GetLeafCurves();
    for (int i = 1; i < CountOf(path); ++i) {
      EXPECT_EQ(path[i]->GetIsFlyGap(), i % 2 == 1);
      EXPECT_LT(path[i - 1]->GetPathEnd().DistanceTo(path[i]->GetPathStart()), 1e-5) << "before curve " << i;
    }
  }
}

TEST(CircleFly, ChainsARowAndStopsAtAnObstacleWhenSafe) {
  const TZorShapeList holes = Holes({{0, 0}, {20, 0}, {40, 0}, {60, 0}});
  TestDrawing drawing(holes);
  drawing.Add(Line({30, -5}, {30, 5}));
  drawing.Select(holes).Run("CircleFly");
  // Four circles and the three flights between them make one insert of 7. The wall at x = 30 was
  // not selected and stays a shape of its own.
  ASSERT_EQ(SizesOf(drawing), (Sizes{7, 1}));
  for (const int i : {1, 3, 5})
    EXPECT_TRUE(drawing.Curves()[i]->CheckEqual(*Line({10.0 * i - 10, -2}, {10.0 * i + 10, -2}), 1e-9));
  ExpectUnbrokenChains(drawing);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());

  // Undo brings the original circles back, so the same list can be selected again. With SafeFly
  // the unselected wall still counts as an obstacle: it stops the flight from 20 to 40 and leaves
  // two chains of 3 curves.
  drawing.Undo().Select(holes).RunWith("CircleFly", TCircleFlyParam{.SafeFly = true});
  EXPECT_EQ(SizesOf(drawing), (Sizes{3, 3, 1}));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(CircleFly, DecidesWhichCirclesFormAChain) {
  const auto onPort = [](TShapePtr shape, int port) {
    shape->SetChannelPort(port);
    return shape;
  };
  const auto hole = [](double x) { return Circle({x, 0}, 2); };
  const auto wall = [] { return Line({10, -5}, {10, 5}); };
  // Makes new shapes on each call, so the two cases built from it share none.
  const auto twoParts = [&] {
    return TZorShapeList{hole(0),  hole(10), Rectangle({-5, -5}, {15, 5}),
                         hole(25), hole(35), Rectangle({20, -5}, {45, 5})};
  };
  // A chain takes the place of its last source, which fixes the order of the sizes. Across parts,
  // the four holes give 7 curves in the place of the hole at 35, so the first rectangle comes
  // before them and the second after. A step of 50 is flown by default and one of 60 is not, while
  // a limit of 5 still lets 10 through but not 12. In the drawing order 0, 80, 40 the first step
  // of 80 is too long; sorted, both steps are 40.
  const struct {
    const char* Name;
    TZorShapeList Shapes;
    TCircleFlyParam Param;
    /// Empty when the command cancels.
    Sizes Result;
  } cases[] = {
      {"one circle", {hole(0)}, {}, {}},
      {"too far", Holes({{0, 0}, {50, 0}, {110, 0}}), {}, {3, 1}},
      {"least reach", Holes({{0, 0}, {10, 0}, {22, 0}}), {.MaxCircleScanLineLength = 5}, {3, 1}},
      {"other port, place of the last source", {hole(0), onPort(hole(20), 2), hole(40)}, {}, {1, 3}},
      {"earlier of two that touch", Holes({{0, 0}, {4, 0}, {20, 0}}), {}, {1, 3}},
      {"tiny", {hole(0), Circle({10, 0}, 0.25), hole(20)}, {}, {1, 3}},
      {"tiny one in the way", {hole(0), Circle({10, -2}, 0.25), hole(20)}, {.SafeFly = true}, {}},
      {"wall", {hole(0), wall(), hole(20)}, {.SafeFly = true}, {}},
      {"wall that is not cut", {hole(0), onPort(wall(), 0), hole(20)}, {.SafeFly = true}, {1, 3}},
      {"across parts", twoParts(), {}, {1, 7, 1}},
      {"part by part", twoParts(), {.FSplitByLayer = true}, {3, 1, 3, 1}},
      {"near-circle ignored", {hole(0), AsPolyBezier(*hole(20))}, {}, {}},
      {"near-circle", {hole(0), AsPolyBezier(*hole(20))}, {.FuzzyCircleRecognition = true, .SafeFly = true}, {3}},
      {"drawing order", Holes({{0, 0}, {80, 0}, {40, 0}}), {}, {1, 3}},
      {"sorted", Holes({{0, 0}, {80, 0}, {40, 0}}), {.FSortStyle = 1}, {5}},
  };
  for (const auto& [name, shapes, param, result] : cases) {
    SCOPED_TRACE(name);
    TestDrawing drawing(shapes);
    drawing.SelectAll().RunWith("CircleFly", param);
    // A cancelled run counts as an empty list, which tells it apart from a run that commits.
    EXPECT_EQ(drawing.Cancelled() ? Sizes{} : SizesOf(drawing), result);
    EXPECT_FALSE(CADConfig().Sort.Sorted);
    // After a cancel the drawing must still hold the same shape objects in the same order.
    EXPECT_TRUE(drawing.Cancelled() ? drawing.Shapes() == shapes : drawing.UndoAndRedoRestore());
  }
}

// The circles are cut counterclockwise, so a flight to the right touches them at the bottom. In
// the quarter turn the flight upwards leaves the second circle at (22, 0), and its cut starts
// there. Before a half turn the cut starts at (40, -2) instead, where the flight from the first
// circle arrives, not at the top, where the way back leaves.
TEST(CircleFly, StartsEachCircleByTheTurnToTheNext) {
  const struct {
    const char* Name;
    std::vector<TPoint2D> Centers;
    /// Of the second and third circle.
    TPoint2D Starts[2];
  } cases[] = {
      {"quarter turn", {{0, 0}, {20, 0}, {20, 20}}, {{22, 0}, {22, 20}}},
      {"three quarters", {{0, 0}, {20, 0}, {20, -20}, {0, -20}}, {{20, -2}, {20, -18}}},
      {"half turn, then a quarter", {{0, 0}, {40, 0}, {20, 0}, {20, -20}}, {{40, -2}, {18, 0}}},
  };
  for (const auto& [name, centers, starts] : cases) {
    SCOPED_TRACE(name);
    TestDrawing drawing(Holes(centers));
    drawing.SelectAll().Run("CircleFly");
    ASSERT_EQ(SizesOf(drawing), Sizes{2 * CountOf(centers) - 1});
    // Flights hold the odd places, so 2 and 4 are the second and third circles.
    EXPECT_TRUE(drawing.Curves()[2]->GetPathStart().Equals(starts[0]));
    EXPECT_TRUE(drawing.Curves()[4]->GetPathStart().Equals(starts[1]));
    ExpectUnbrokenChains(drawing);
  }
}

TEST(CircleFly, ABendTooSlightToCountLeavesNoStep) {
  for (const double bend : {-0.015, 0.015}) {
    for (const bool isSafe : {false, true}) {
      TestDrawing drawing(Holes({{0, 0}, {20, 0}, {40, bend}, {40, 20}}));
      drawing.SelectAll().RunWith("CircleFly", TCircleFlyParam{.SafeFly = isSafe});
      EXPECT_EQ(SizesOf(drawing), Sizes{7});
      ExpectUnbrokenChains(drawing);
    }
  }
}

TEST(CircleFly, AttachesALoneCircleByItsTangentAlone) {
  // The mark blocks the arc that would lead on to the third circle, which is out of reach anyway.
  const TZorShapeList holes = Holes({{0, 0}, {20, 0}, {20, 100}});
  TestDrawing drawing(holes);
  // Meets the arc from (20, -2) to (22, 0) at about (21.41, -1.41) but stays clear of the tangent,
  // which ends at x = 20.
  drawing.Add(Line({21, -1}, {23, -3}));
  drawing.Select(holes).RunWith("CircleFly", TCircleFlyParam{.SafeFly = true});
  ASSERT_EQ(SizesOf(drawing), (Sizes{3, 1, 1}));
  EXPECT_TRUE(drawing.Curves()[1]->CheckEqual(*Line({0, -2}, {20, -2}), 1e-9));
  ExpectUnbrokenChains(drawing);
}

TEST(CircleFly, CutsToolPathsWithoutLeadsAndKeepsJointsAsConfigured) {
  for (const bool keep : {true, false}) {
    TestDrawing drawing(Holes({{0, 0}, {20, 0}, {200, 0}}));
    CADConfig().FlyCut.KeepMicroJoints = keep;
    for (const TCurvePtr& hole : drawing.Curves()) {
      hole->SetCompensation({.Size = 0.1, .Style = TCompensationStyle::Inward});
      hole->SetLeadIn({.Kind = TLeadKind::Line, .Length = 1});
      hole->AddMicroConnect(0.3, 0.5);
    }
    drawing.SelectAll().RunWith("CircleFly", TCircleFlyParam{.SafeFly = true, .FSplitByLayer = true});
    // The third circle is 180 away from the second and stays outside the chain.
    ASSERT_EQ(SizesOf(drawing), (Sizes{3, 1}));
    for (const TCirclePtr& circle : OfClass<TZorCircle>(drawing.Curves())) {
      // The inward compensation of 0.1 takes the radius from 2 to 1.9.
      EXPECT_NEAR(As<TZorCircle>(circle->GetCompensationPathIfExist())->GetRadius(), 1.9, 1e-9);
      EXPECT_FALSE(circle->GetLeadInCurve());
      EXPECT_EQ(circle->GetMiconList().size(), keep ? 1U : 0U);
    }
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(CircleFly, SafeFlightsOverScatteredHolesMissWhatIsCut) {
  std::mt19937 random(1);
  // Gives a value from 0 up to, but not including, the given bound, in steps of a thousandth of
  // it.
  const auto upTo = [&](double most) { return most * static_cast<double>(random() % 1000) / 1000; };
  TZorShapeList holes;
  for (int i = 0; i < 49; ++i) {
    const int row = i / 7;
    // Centres have a pitch of 15 and shift by less than 6, so neighbours stay more than 9 apart
    // along one axis. Radii stay below 4, so no two holes touch.
    const auto hole = Circle({15 * (i % 7) + upTo(6), 15 * row + upTo(6)}, 1 + upTo(3));
    hole->SetClockWise(upTo(1) < 0.3);
    holes.push_back(hole);
  }
  // The command follows the drawing order here, as no sort style is set, so shuffling puts other
  // holes in the way of the flights.
  std::shuffle(holes.begin(), holes.end(), random);
  TestDrawing drawing(holes);
  drawing.SelectAll().RunWith("CircleFly", TCircleFlyParam{.MaxCircleScanLineLength = 200, .SafeFly = true});
  // At least one chain must form, or there would be no flights to check below.
  EXPECT_LT(drawing.Shapes().size(), holes.size());
  ExpectUnbrokenChains(drawing);

  TCurveList cut;
  for (const TCurvePtr& curve : TestDrawing(drawing.Xml()).Curves()) {
    // Curves come in cutting order, so at a flight the list holds just the circles cut before it.
    // The loop leaves out the last of them, because the flight starts on it.
    if (!curve->GetIsFlyGap()) {
      cut.push_back(curve);
      continue;
    }
    // Flights are checked by their chords, so they may graze a hole by that tolerance.
    for (int i = 0; i + 1 < CountOf(cut); ++i) {
      const TCircle2D hole = As<TZorCircle>(cut[i])->ToCircle2D();
      EXPECT_GT(curve->DistanceTo(hole.Center), hole.Radius - 0.1);
    }
  }
  EXPECT_EQ(MeasureCoverage(OfClass<TZorCurve>(holes), cut).FirstFault(), "");
}

TEST(CircleFly, ActionsNeedTwoShapesAndOnlyNoteTheirChoice) {
  const TZorShapeList holes = Holes({{0, 0}, {80, 0}, {40, 0}});
  TestDrawing drawing(holes);
  // A reach of 99 would chain all three circles even in drawing order, so the sizes below show
  // whether it was used.
  CADConfig().FlyCut.MaxScanLineLength = 99;
  TCADCommandManager& manager = drawing.Select({holes[0]}).View().CommandManager();
  EXPECT_FALSE(manager.ExecuteAction("CircleFly"));
  // True comes first, so the second round has to write false over it.
  for (const bool sorts : {true, false}) {
    drawing.SelectAll();
    EXPECT_TRUE(manager.ExecuteAction(sorts ? "CircleFlySort" : "CircleFly"));
    EXPECT_EQ(CADConfig().FlyCut.CircleSort, sorts);
    // A lone circle and a chain of 3 mean a reach of 50 in drawing order. Sorting would have given
    // 5 curves, so the action only records that choice.
    EXPECT_EQ(SizesOf(drawing), (Sizes{1, 3}));
    EXPECT_EQ(FlyScanParams().MaxScanLineLength, 50);
    drawing.Undo();
  }
}

}  // namespace
}  // namespace dravik::flycut
