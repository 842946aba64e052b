/*
 * Checks the curves that join two cuts and the places of micro joints around a cut start.
 * ConnectCurve chooses the kind of curve from both ends, their directions and the shared
 * FlyScanParams(), so these are set before each call. CopyMicroConnects changes the outline it is
 * given, and the test reads the joints back from there.
 */
#include "CAD/Dravik/flycut/Connectors.h"
#include "CAD/Dravik/flycut/FlyScanParams.h"
#include "CAD/Dravik/flycut/FlyTechnology.h"
#include "tests/CAD/Dravik/flycut/FlyCutChecks.h"

namespace dravik::flycut {
namespace {

using namespace test;

TEST(Connectors, TheKindFollowsTheTurnAndEachJoinsItsCutsWithoutAKink) {
  // The chord to (10, 17) lies 59.5 degrees off the start direction and gets one segment; the one
  // to (10, 18) lies 60.9 degrees off and gets three.
  const struct {
    TPoint2D End, Direction;
    int Style;
    const char* Class;
    int Segments;
  } cases[] = {
      {{2, 0}, {1, 0}, 0, "PolyBezier", 1},   {{10, 17}, {1, 0}, 1, "PolyBezier", 1},
      {{10, 18}, {1, 0}, 0, "PolyBezier", 3}, {{0, -5}, {-1, 0}, 0, "PolyBezier", 3},
      {{0, -5}, {-1, 0}, 1, "LwPolyline", 3}, {{-10, -1}, {1, 0}, 0, "LwPolyline", 3},
      {{0.2, 0}, {1, 0}, 0, "LwPolyline", 3},
  };
  const auto style = Line({-5, 0}, {0, 0});
  style->SetChannelPort(4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.End.ToString());
    FlyScanParams() = {.ConnectStyle = c.Style};
    const TCurvePtr connector = ConnectCurve({style, {0, 0}, c.End, {1, 0}, c.Direction});
    EXPECT_EQ(connector->GetFilerName(), c.Class);
    EXPECT_EQ(connector->EndParam(), c.Segments);
    EXPECT_EQ(connector->GetChannelPort(), 4);
    ExpectPoints({connector->GetStartPoint(), connector->TangentAfter(0), connector->GetEndPoint(),
                  connector->TangentBefore(c.Segments)},
                 {{0, 0}, {1, 0}, c.End, c.Direction});
  }
}

TEST(Connectors, ControlPointsLieAtAQuarterOfTheChordAndCollinearEndsSwerveLeft) {
  FlyScanParams() = {};
  // The directions have length 3, which must not stretch the curve. On a chord of 1 the control
  // point lies 0.25 before the end, at 0.75. A chord of 8 gives 0.5 instead of 2, so the distance
  // is capped.
  EXPECT_NEAR(CreateSmoothBezier({0, 0}, {3, 0}, {1, 0}, {3, 0})->Control2.X, 0.75, 1e-9);
  EXPECT_NEAR(CreateSmoothBezier({0, 0}, {3, 0}, {8, 0}, {3, 0})->Control1.X, 0.5, 1e-9);

  const TPolyBezierPtr swerve = CreateBezierConnector({0, 0}, {1, 0}, {10, 0}, {1, 0}, 0.5);
  ASSERT_EQ(swerve->GetSegCount(), 4);
  ExpectPoints({swerve->GetSegment(1).EndPt, swerve->GetSegment(2).Control1}, {{5, 0.5}, {6.75, 0.5}});
}

TEST(CopyMicroConnects, MovesOnlyTheJointsBesideTheCutStartAndKeepsTheirSize) {
  // Places are lengths along an outline of 400.
  const struct {
    double CutStart;
    std::vector<double> Before, After;
  } cases[] = {{50, {51, 20, 47, 80}, {20, 45, 53, 80}}, {50, {40, 60}, {40, 60}}, {398, {399}, {1}}, {2, {1}, {397}}};
  for (const auto& c : cases) {
    const auto square = Rectangle(100, 100);
    square->SetPathStartParam(c.CutStart / 100);
    // The expected lists leave this stop point out, so it has to be dropped.
    square->AddMicroConnect(2, 0, TZorMicroConnect::kStopPoint);
    for (const double place : c.Before) square->AddMicroConnect(place / 100, 2);
    CopyMicroConnects(*square, true);
    ASSERT_EQ(square->GetMiconList().size(), c.After.size());
    for (int i = 0; i < CountOf(c.After); ++i) {
      EXPECT_NEAR(square->GetMiconList()[i].StartParam * 100, c.After[i], 1e-6);
      EXPECT_NEAR(square->GetMiconList()[i].EndParam * 100, c.After[i] + 2, 1e-6);
    }
    CopyMicroConnects(*square, false);
    EXPECT_TRUE(square->GetMiconList().empty());
  }
}

}  // namespace
}  // namespace dravik::flycut
