/*
 * Runs the CircularArray command on small drawings and checks where the copies land, which inputs
 * cancel it and how much it may add. A run selects shapes, passes a parameter record and then gets
 * its centre from a click, from typed text or from the record itself. Positions are read back from
 * the curves or bounding boxes of the drawing and compared with values worked out by hand from the
 * source shape.
 */
#include "CAD/Dravik/shaping/CirArrayParam.h"
#include "host/kernel/Cadstrs.h"
#include "host/runtime/Text.h"
#include "tests/CAD/Dravik/shaping/Contours.h"

namespace dravik::shaping {
namespace {

using namespace test;
using enum TCirArrayStyle;

TEST(CircularArray, PlacesCopiesByStepOrOverARange) {
  // Degrees holds the directions seen from the centre in drawing order, the source first at 0. By
  // step, the copies stop short of a full turn whatever ArrayNum asks: at 100 a fifth item would
  // stand at 400, so four remain. By range, the step is the range over one less than the number,
  // 180 / 2 = 90, but a full turn is divided by the number itself, 360 / 3 = 120, or the last copy
  // would cover the first.
  const struct {
    TCADCirArrayParam Param;
    std::vector<double> Degrees;
  } cases[] = {{{}, {0, 90, 180, 270}},
               {{.ArrayAngle = 100, .ArrayNum = 10}, {0, 100, 200, 300}},
               {{.ArrayAngle = -120, .ArrayNum = 10}, {0, 240, 120}},
               {{.ArrayAngle = 120 - 1e-13, .ArrayNum = 10}, {0, 120, 240}},
               {{.ArrayAngle = 45, .ArrayNum = 3}, {0, 45, 90}},
               {{.ArrayAngle = 1e-300, .ArrayNum = 2}, {0, 0}},
               {{.ArrayNum = 3, .ArrayRange = 180, .Style = ByRange}, {0, 90, 180}},
               {{.ArrayNum = 3, .Style = ByRange}, {0, 120, 240}}};
  // A step a hair below 120 must still give three items, as a fourth would miss the source by only
  // 3e-13 degrees. A step of 1e-300 is not zero, so its copy is made, on top of the source.
  for (const auto& [param, degrees] : cases) {
    TestDrawing drawing{Part(Outline(Circle({60, 5}, 3)))};
    drawing.SelectAll().RunWith("CircularArray", param).Click({10, 5});
    std::vector<double> found;
    for (const TCurvePtr& curve : drawing.Curves())
      found.push_back(RadToDeg((As<TZorCircle>(curve)->GetCenterPoint() - TPoint2D{10, 5}).Angle()));
    EXPECT_THAT(found, testing::Pointwise(testing::DoubleNear(1e-9), degrees));
    EXPECT_EQ(drawing.View().Selection().size(), 1U);
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(CircularArray, TakesATypedOrAGivenCentre) {
  TestDrawing drawing{Circle({10, 0}, 3)};
  const auto lastCentre = [&] { return drawing.Shapes().back()->GetBoundBox().CenterPoint(); };
  // Half a turn takes a point to twice the centre less that point, so the centre (20, 5) sends
  // (10, 0) to (30, 10).
  TCADCirArrayParam param{.ArrayAngle = 180};
  // Text that is no point leaves the command waiting, and the next typed text can still give the
  // centre.
  EXPECT_FALSE(drawing.SelectAll().RunWith("CircularArray", param).Type("far").Committed());
  drawing.Type("20,5");
  EXPECT_TRUE(lastCentre().Equals({30, 10}));

  // The given centre is placed so that the source stands at the radius and angle from it. Without
  // an angle it is (10 - 50, 0) = (-40, 0), which sends the copy to (-90, 0); at 270 it is (10,
  // 50), and the copy goes to (10, 100).
  param.IsSetArrayCenter = true;
  param.ArrayCenterRadius = 50;
  drawing.RunWith("CircularArray", param);
  EXPECT_TRUE(lastCentre().Equals({-90, 0}));
  param.ArrayCenterAngle = 270;
  drawing.RunWith("CircularArray", param);
  EXPECT_TRUE(lastCentre().Equals({10, 100}));
}

TEST(CircularArray, AddsNothingWithoutAStepACentreOrASelection) {
  TestDrawing drawing{Circle({10, 0}, 3)};
  drawing.Run("CircularArray").Click({0, 0});
  EXPECT_TRUE(drawing.Said(Cadstrs::SCancel));
  // These records are refused as the command starts, before a centre is clicked. The first element
  // names its type because the type of the list is deduced from it.
  for (const TCADCirArrayParam param : {TCADCirArrayParam{.ArrayAngle = 0},
                                        {.Style = static_cast<TCirArrayStyle>(3)},
                                        {.ArrayRange = 0, .Style = ByRange},
                                        {.ArrayNum = 0, .Style = ByRange},
                                        {.ArrayNum = 1, .ArrayRange = 90, .Style = ByRange},
                                        {.IsSetArrayCenter = true}}) {
    EXPECT_TRUE(drawing.SelectAll().RunWith("CircularArray", param).Cancelled());
  }
  EXPECT_TRUE(drawing.Run("CircularArray").Confirm().Cancelled());
  // The number is checked once the centre is known, so the run itself passes and the click throws.
  drawing.RunWith("CircularArray", TCADCirArrayParam{.ArrayNum = 2'000'000'000, .Style = ByRange});
  EXPECT_THROW(drawing.Click({0, 0}), ERangeError);
  EXPECT_EQ(drawing.Shapes().size(), 1U);
}

TEST(CircularArray, AddsAtMostWhatTheLimitsAllow) {
  const auto star = [] {
    std::vector<TPoint2D> points;
    for (int i = 0; i < 100; ++i) points.push_back(TPoint2D::Polar(i % 2 ? 20 : 25, i * kTwoPi / 100));
    return Polygon(points);
  };
  const auto circles = [](int count) {
    TZorShapeList shapes;
    for (int i = 0; i < count; ++i) shapes.push_back(Circle({i * 10.0, 100}, 3));
    return shapes;
  };
  // A placement of nine placements of a circle: 19 shapes, each of the inner placements among them.
  const auto nested = [] {
    TZorShapeList inner;
    for (int i = 0; i < 9; ++i) inner.push_back(Block({Circle({0, 0}, 3)})->NewInsert({i * 10.0, 100}));
    return Block(inner)->NewInsert({0, 0});
  };
  // At most 100,000 segments and 20,000 shapes; an insert weighs what it holds.
  const struct {
    // Items counts the source, so Items - 1 copies are weighed: 1000 stars of 100 segments just
    // fit, 1001 do not. The nested placement passes with 1052 * 19 = 19988 shapes and fails with
    // 1053 * 19 = 20007.
    TZorShapeList Shapes;
    int Items;
    bool IsRefused;
    const char* Added = "";
  } cases[] = {
      {{star()}, 1001, false},
      {{star()}, 1002, true, "1001 shapes and 100100 segments"},
      {{Part(Outline(star()))}, 1002, true, "2002 shapes and 100100 segments"},
      {circles(20), 1001, false},
      {circles(25), 1000, true, "24975 shapes and 24975 segments"},
      {circles(1), 1'000'000, true, "999999 shapes and 999999 segments"},
      {{nested()}, 1053, false},
      {{nested()}, 1054, true, "20007 shapes and 9477 segments"},
  };
  for (const auto& [shapes, items, isRefused, added] : cases) {
    TestDrawing drawing{shapes};
    drawing.SelectAll().RunWith("CircularArray", TCADCirArrayParam{.ArrayNum = items, .Style = ByRange});
    if (!isRefused) {
      drawing.Click({-100, 0});
      EXPECT_EQ(drawing.Shapes().size(), shapes.size() * items);
      continue;
    }
    ASSERT_THAT(
        [&] {
          drawing.Click({-100, 0});
        },
        testing::ThrowsMessage<ERangeError>(
            testing::StrEq(Format("A circular array of {} items would add {}; it can add at most 20000 shapes and "
                                  "100000 segments in all.",
                                  items, added))))
        << items;
    EXPECT_EQ(drawing.Shapes().size(), shapes.size());
  }
}

}  // namespace
}  // namespace dravik::shaping
