/*
 * Checks how the snake generator orders, joins and shortens cuts on small layouts whose lengths
 * can be worked out by hand. The tests on order and coverage run it by class name and read the
 * finished curves. Those on gaps and removed members call it directly through a subclass that
 * opens its gap method and counts hook calls, which shows whether a gap was cut.
 */
#include "CAD/Dravik/commonline/variants/SnakePathGenerator.h"
#include "tests/CAD/Dravik/commonline/generator/PlainGenerator.h"
#include "tests/kit/CommonLines.h"

namespace dravik::commonline {
namespace {

using namespace test;

TGeneratorRun Snake(const TZorShapeList& parts, double gap = 0, bool atBothEnds = false) {
  TCoedgeParam param;
  param.Cuts.FGapDis = gap;
  param.Cuts.FIsTwoTermGap = atBothEnds;
  return RunGenerator("TSnakePathGenerator", parts, param);
}

class TOpenSnake : public TSnakePathGenerator {
 public:
  using TSnakePathGenerator::SetGapDis, TSnakePathGenerator::TSnakePathGenerator;
  void Hook() override { ++Gaps; }

  int Gaps = 0;
};

TEST(Snake, CutsEachStretchOfAPinwheelOnce) {
  const TGeneratorRun run = Snake(Pinwheel());
  EXPECT_NEAR(run.Total(), 640, 1e-6);
  EXPECT_EQ(run.Coverage().FirstFault(), "");
}

TEST(Snake, CutsHolesThenShortenedEdgesFromTheLeftThenTheContour) {
  TZorShapeList parts = RectangleGrid(3, 1);
  parts[1] = Part(Outline(Rectangle({100, 0}, {200, 50})), {Rectangle({140, 20}, {150, 30})});
  std::ranges::reverse(parts);
  const TGeneratorRun run = Snake(parts, 1);
  // The hole measures 4 * 10 and the contour 2 * (300 + 50). An edge of 50 loses 1 at one end, or
  // 2 with gaps at both.
  ASSERT_THAT(run.Curves, LengthsAre({40, 49, 49, 700}));
  EXPECT_EQ(run.Curves[1]->GetStartPoint().X, 100);
  EXPECT_THAT(Snake(parts, 1, true).Curves, LengthsAre({40, 48, 48, 700}));
}

TEST(Snake, GoesOnFromALoneEdgeIntoTheContourWithoutAGap) {
  const TGeneratorRun run = Snake(RectangleGrid(2, 1), 1);
  // The contour of 500 plus the edge of 50, which keeps its full length in spite of the gap.
  ASSERT_THAT(run.Curves, LengthsAre({550}));
  EXPECT_EQ(run.Coverage().FirstFault(), "");
}

TEST(Snake, CutsACrossedOutlineOnlyOnce) {
  const TGeneratorRun run = Snake(
      RectangleParts({{{0, 0}, {100, 50}}, {{100, 0}, {200, 50}}, {{190, 40}, {250, 90}}, {{300, 0}, {310, 10}}}));
  EXPECT_EQ(run.Coverage().FirstFault(), "");
}

TEST(Snake, NeverRevivesADeletedMember) {
  TOpenSnake snake(TCoedgeParam{});
  const TInsertPtr part =
      Part(Outline(Rectangle(100, 50)), {Line({10, 10}, {20, 10}), Line({20, 10}, {50, 10}), Line({50, 10}, {55, 10})});
  // This line is 30 long and links the other two, so a chain that still ran through it would come
  // out longer.
  part->GetLeafCurves()[1]->Remove();
  snake.AddSrcShape(part);
  EXPECT_THAT(snake.GeneratePath()->GetShapes().LiveCurves(), LengthsAre({10, 5, 300}));
}

TEST(Snake, ShortensOnlyWhatHasRoomAndKeepsItOnItsCourse) {
  struct TCase {
    TCurvePtr Run;
    double Gap;
    double Left;
  };
  // The end segments must have the room: a line of 4 takes two gaps of 2 and ends at nothing, 3.9
  // stays whole, and an end segment of 1 blocks both gaps although the path is 11 long.
  for (const auto& [run, gap, left] : {TCase{Line({0, 0}, {4, 0}), 2, 0},
                                       {Line({0, 0}, {3.9, 0}), 2, 3.9},
                                       {Line({0, 0}, {4, 0}), 0, 4},
                                       {Arc({0, 0}, 10, 0, 180), 2, 10 * kPi},
                                       {Polyline({{0, 0}, {10, 0}, {10, 10}}), 2, 16},
                                       {Polyline({{0, 0}, {10, 0}, {10, 1}}), 2, 11},
                                       {Polyline({{0, 0}, {1, 0}, {1, 10}}), 2, 11},
                                       {Rectangle(20, 10), 2, 56}}) {
    TCoedgeParam param;
    param.Cuts.FIsTwoTermGap = true;
    TOpenSnake snake(param);
    const TCurvePtr whole = CloneOf(run);
    snake.SetGapDis(gap, run);
    EXPECT_NEAR(run->Length(), left, 1e-9);
    EXPECT_EQ(snake.Gaps, fSmall(left, whole->Length()));
    EXPECT_EQ(MeasureCoverage({whole}, {run}).Stray.Length, 0);
  }
}

TEST(Snake, AGapLeavesTheJointsInPlace) {
  const TCurvePtr run = Line({0, 0}, {100, 0});
  run->AddMicroConnect(0.5, 2);
  TOpenSnake(TCoedgeParam{}).SetGapDis(10, run);
  // On the 90 that remain, a joint kept at parameter 0.5 would have moved to x 45 or 55.
  EXPECT_THAT(run->PointAtParam(run->GetMiconList().at(0).StartParam), IsAt(50, 0));
}

}  // namespace
}  // namespace dravik::commonline
