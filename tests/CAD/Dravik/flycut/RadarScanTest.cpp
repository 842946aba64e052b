/*
 * Checks the JudgeRadarScan command, which joins spokes and arcs around a common centre into one
 * flying path held by an insert. The tests read the path back as a run of cuts and gaps and
 * compare it with the source curves. Shapes that it cannot sweep cancel the command with a message
 * that names the reason.
 */
#include "host/kernel/ZorPoint.h"
#include "tests/CAD/Dravik/flycut/FlyCutChecks.h"

namespace dravik::flycut {
namespace {

using namespace test;

TPoint2D At(double radius, double degrees) { return TPoint2D::Polar(radius, DegToRad(degrees)); }

TZorShapeList RadarShapes() {
  TZorShapeList shapes;
  for (const double angle : {0, 90, 180, 270}) shapes.push_back(Line(At(5, angle), At(20, angle)));
  // The arc from 170 runs back to 100 degrees and the larger radius comes first, so the ascending
  // path expected for order 0 cannot come from the input order.
  for (const double radius : {30, 25})
    shapes.insert(shapes.end(), {Arc({}, radius, 170, -70), Arc({}, radius, 10, 70)});
  return shapes;
}

TEST(RadarScan, SweepsTheSpokesAndThenCutsRingByRing) {
  for (const auto& [order, first, second] : {std::tuple{0, 25, 30}, {1, 30, 25}}) {
    TestDrawing drawing(RadarShapes());
    const TCurveList sources = drawing.Curves();
    const TCurveList path = drawing.SelectAll().Run("JudgeRadarScan", order).Curves();
    // Opposite spokes are cut in one straight pass: in from (20, 0), over the gap from (5, 0) to
    // (-5, 0), and out to (-20, 0).
    ExpectPoints(StartsOf(path), {{20, 0},
                                  {5, 0},
                                  {-5, 0},
                                  {-20, 0},
                                  {0, -20},
                                  {0, -5},
                                  {0, 5},
                                  At(first, 10),
                                  At(first, 80),
                                  At(first, 100),
                                  At(first, 170),
                                  At(second, 10),
                                  At(second, 80),
                                  At(second, 100)});
    // The one break lies between the end of the last spoke, (0, 20), and the first ring.
    EXPECT_EQ(BreaksIn(path), 1);
    EXPECT_EQ(As<TZorInsert>(drawing.Shapes().at(0))->GetBlock()->GetName(), "RadarScan");
    ExpectFaithfulResult(drawing, sources);

    // Its gaps stay uncut when the result is taken apart again, and the two blocks stay distinct.
    EXPECT_TRUE(drawing.SelectAll().Run("JudgeRadarScan", 1 - order).Committed());
    ExpectFaithfulResult(drawing, sources);
  }
}

TEST(RadarScan, OpensInsertsAndCountsTheirAreaOnce) {
  TZorShapeList sectors;
  for (const double angle : {0, 180}) {
    // A bulge is the tangent of a quarter of the arc's angle, so tan(pi / 8) gives 90 degrees.
    const double bulge = std::tan(kPi / 8);
    sectors.push_back(std::make_shared<TZorLwPolyline>(
        std::vector<TZorPolyPoint>{
            {At(10, angle)}, {At(20, angle), bulge}, {At(20, angle + 90)}, {At(10, angle + 90), -bulge}},
        true));
    sectors.back()->SetChannelPort(3);
  }
  TestDrawing drawing{Block({sectors[0], Block({sectors[1]})->NewInsert({})})->NewInsert({100, 50})};
  const TCurveList sources = drawing.Curves();
  const auto result = As<TZorInsert>(drawing.SelectAll().Run("JudgeRadarScan").Shapes().at(0));
  // Each sector is a quarter ring between radii 10 and 20, with an area of pi / 4 * (400 - 100) =
  // 75 pi.
  EXPECT_NEAR(result->GetBlock()->GetFlyScanArea(), 150 * kPi, 0.5);
  for (const TCurvePtr& curve : drawing.Curves()) EXPECT_EQ(curve->GetChannelPort(), Is<TZorPolyBezier>(curve) ? 1 : 3);
  ExpectFaithfulResult(drawing, sources);
}

TEST(RadarScan, JoinsNearRadiiTouchingArcsAndARingThatEndsAtTheOrigin) {
  const TPoint2D center{-10, 0};
  TestDrawing drawing{Arc(center, 10, 270, 90), Arc(center, 10.0004, 200, 70 + 1e-9), Arc(center, 10.002, 0, 90),
                      Arc(center, 15, 0, 1e-5)};
  const TCurveList gaps = GapsOf(drawing.SelectAll().Run("JudgeRadarScan"));
  // The arc at radius 15 is about 2.6e-6 long and gives no cut.
  EXPECT_EQ(CutsOf(drawing).size(), 3u);
  ASSERT_EQ(gaps.size(), 2u);
  // Radii 10 and 10.0004 count as one ring, in which one arc ends at 270 degrees and the next
  // starts there. 10.002 is a ring of its own; otherwise its arc from 0 degrees would come first.
  EXPECT_EQ(gaps[0]->Length(), 0);
  ExpectPoints({gaps[1]->GetStartPoint()}, {{0, 0}});
  EXPECT_EQ(TestDrawing(drawing.Xml()).Xml(), drawing.Xml());
}

TEST(RadarScan, RefusesWithItsReason) {
  const std::pair<TShapePtr, std::string> cases[] = {
      {Circle({}, 40), Cadstrs::SAddRadarErrorShapes},
      {Arc({}, 40, 0, 360), Cadstrs::SAddRadarErrorShapes},
      {Arc({0.2, 0}, 40, 0, 90), Cadstrs::SAddRadarErrorLocation},
      {Block({Arc({}, 40, 0, 90), std::make_shared<TZorPoint>()})->NewInsert({}), Cadstrs::SAddRadarErrorLocation},
      {Line(At(5, 45), At(20, 45)), Cadstrs::SAddRadarErrorLine}};
  for (const auto& [extra, message] : cases) {
    TestDrawing drawing(RadarShapes());
    drawing.Add(extra);
    EXPECT_TRUE(drawing.SelectAll().Run("JudgeRadarScan").Cancelled());
    EXPECT_TRUE(drawing.Said(message)) << message;
  }
  TestDrawing linesOnly{Line({5, 0}, {20, 0}), Line({-5, 0}, {-20, 0})};
  // Nothing is selected here, which gives another message than a selection of lines without an
  // arc.
  EXPECT_TRUE(linesOnly.Run("JudgeRadarScan").Said(Cadstrs::SAddRadarErrorShapes));
  EXPECT_TRUE(linesOnly.SelectAll().Run("JudgeRadarScan").Said(Cadstrs::SAddRadarErrorLocation));
}

}  // namespace
}  // namespace dravik::flycut
