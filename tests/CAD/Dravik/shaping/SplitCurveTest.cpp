#include "CAD/Dravik/shaping/HoleCurves.h"
#include "CAD/Dravik/shaping/SplitCurve.h"
#include "tests/CAD/Dravik/shaping/Contours.h"

namespace dravik::test {
namespace {

using namespace shaping;

TEST(SplitCurve, RunsFromTheFirstParameterInTheCurvesDirection) {
  const TCurvePtr circle = Circle({0, 0}, 1 / kTwoPi);
  const TCurvePtr clockwise = Reversed(CloneOf(circle));
  const TCurvePtr rectangle = Rectangle(100, 60);
  const TCurvePtr bezier = AsPolyBezier(*rectangle);
  const struct {
    TCurvePtr Curve;
    double From, To, Length;
  } cases[] = {{circle, 0.1, 0.4, 0.3},    {circle, 0.4, 0.1, 0.7},    {circle, 0.3, 0.3, 1},
               {circle, 0.7, 1.2, 0.5},    {clockwise, 0.4, 0.1, 0.7}, {rectangle, 3, 0.5, 110},
               {rectangle, 1.5, 1.5, 320}, {rectangle, 2, 0, 160},     {rectangle, 4, 1, 100},
               {bezier, 2, 0, 160},        {bezier, 3, 0.5, 110}};
  for (const auto& [curve, from, to, length] : cases) {
    SCOPED_TRACE(testing::Message() << curve->GetFilerName() << ' ' << from << ' ' << to);
    const TCurvePtr piece = GetSplitCurve(*curve, from, to, false);
    EXPECT_FALSE(piece->GetIsClosed());
    EXPECT_NEAR(piece->Length(), length, 1e-9);
    EXPECT_TRUE(piece->GetStartPoint().Equals(curve->PointAtParam(from)));
    EXPECT_TRUE(piece->TangentAfter(0).Equals(curve->TangentAfter(from)));

    const TCurvePtr closed = GetSplitCurve(*curve, from, to, true);
    EXPECT_TRUE(closed->GetIsClosed());
    EXPECT_NEAR(closed->Length(), length + curve->PointAtParam(from).DistanceTo(curve->PointAtParam(to)), 1e-9);
  }
}

TEST(SplitCurve, HasOneWayOnAnOpenCurve) {
  const TCurvePtr line = Line({0, 0}, {10, 0});
  const TCurvePtr polyline = Polyline({{0, 0}, {10, 0}, {10, 10}});
  for (const TCurvePtr& curve : {line, polyline}) {
    EXPECT_TRUE(GetSplitCurve(*curve, 0.8, 0.2, false)->GetStartPoint().Equals({2, 0}));
    EXPECT_FALSE(GetSplitCurve(*curve, 0.5, 0.5 + 1e-7, false));
  }
  EXPECT_FALSE(GetSplitCurve(*line, 0, 1, true)->GetIsClosed());
}

TEST(HoleCurves, GroupsByDepthAndGivesTheDirectionsBack) {
  const TCurvePtr outline = Reversed(Rectangle(100, 60));
  const TCurvePtr hole = Circle({50, 30}, 20);
  const TCurvePtr island = Circle({50, 30}, 5);
  const TCurveList all{island, outline, hole};
  const auto groupsOf = [&](THoleCurvesSelector&& selector) {
    selector.CalcRelated(all, {outline});
    EXPECT_TRUE(!outline->IsClockwise() && hole->IsClockwise());
    std::vector<TCurveList> groups;
    for (auto [first, inside] : selector.Groups()) {
      inside.insert(inside.begin(), first);
      groups.push_back(inside);
    }
    return groups;
  };
  using TGroups = std::vector<TCurveList>;
  EXPECT_EQ(groupsOf(THoleCurvesSelector()), (TGroups{{outline, hole}}));
  EXPECT_EQ(groupsOf(TMulHoleCurvesSelector()), (TGroups{{outline, hole, island}}));
  EXPECT_EQ(groupsOf(TMulHoleCurvesSelectorAutoInOut()), (TGroups{{island}, {outline, hole}}));
  EXPECT_TRUE(outline->IsClockwise() && !hole->IsClockwise() && !island->IsClockwise());
}

}  // namespace
}  // namespace dravik::test
