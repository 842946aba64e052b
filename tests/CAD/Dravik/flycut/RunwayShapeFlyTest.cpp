/*
 * Checks the RunwayShapeFly command, which cuts rows of slots in one flying pass, and the
 * TRunwayShape that reads a slot's corners from a curve. The path runs along one row, turns, and
 * comes back along the next. Slots too far apart are not joined, and a curve that is no slot makes
 * the command throw and leaves the drawing as it was.
 */
#include "CAD/Dravik/flycut/runway/RunwayShape.h"
#include "tests/CAD/Dravik/flycut/FlyCutChecks.h"

namespace dravik::flycut {
namespace {

using namespace test;

/// Sides of 20 and caps of radius 2.5.
TPolylinePtr Slot(TPoint2D center, double angle = 0) {
  // A bulge of 1 makes a half circle of the segment after its vertex, so the slot is 25 long and 5
  // wide.
  const auto slot = std::make_shared<TZorLwPolyline>(
      std::vector<TZorPolyPoint>{{{-10, -2.5}}, {{10, -2.5}, 1}, {{10, 2.5}}, {{-10, 2.5}, 1}}, true);
  slot->TransformBy(TMatrix2D::Rotation(angle).Then(TMatrix2D::Translation(center)));
  return slot;
}

TZorShapeList SixSlots() {
  return {Slot({0, 0}), Slot({30, 0}), Slot({60, 0}), Slot({0, 10}), Slot({30, 10}), Slot({60, 10})};
}

TEST(RunwayShapeFly, SnakesThroughTwoRows) {
  TestDrawing drawing(SixSlots());
  const TCurveList sources = drawing.Curves();
  sources[0]->SetLeadIn({.Kind = TLeadKind::Line, .Length = 2});
  sources[0]->AddMicroConnect(0.5, 1);
  drawing.SelectAll().Run("RunwayShapeFly", 3);

  ASSERT_EQ(drawing.Shapes().size(), 1u);
  EXPECT_TRUE(As<TZorInsert>(drawing.Shapes()[0])->IsFlyScan());
  const TCurveList cuts = CutsOf(drawing);
  // The first row is left to the right along the top, so its slots start at the right end of their
  // top side and run clockwise; the way back mirrors this.
  ExpectPoints(StartsOf(cuts), {{10, 2.5}, {40, 2.5}, {70, 2.5}, {50, 12.5}, {20, 12.5}, {-10, 12.5}});
  // The row change takes two gaps: the turn to (70, 12.5), then a straight run along the top side
  // to (50, 12.5).
  ExpectPoints(StartsOf(GapsOf(drawing)), {{10, 2.5}, {40, 2.5}, {70, 2.5}, {70, 12.5}, {50, 12.5}, {20, 12.5}});
  EXPECT_EQ(BreaksIn(drawing.Curves()), 0);
  for (int i = 0; i < CountOf(cuts); ++i) EXPECT_EQ(cuts[i]->IsClockwise(), i < 3);
  EXPECT_EQ(cuts[0]->GetLeadInCurve(), nullptr);
  EXPECT_EQ(cuts[0]->GetMiconList().size(), 1u);
  ExpectFaithfulResult(drawing, sources);
}

TEST(RunwayShapeFly, StartsInTheChosenCornerAndNeverTurnsSharply) {
  // Positions 1, 3, 7 and 9 are the corners left top, left bottom, right top and right bottom; 5
  // gives the same start as 3 for lying slots and as 1 for upright ones.
  const struct {
    bool IsUpright;
    int Position;
    TPoint2D FirstStart;
  } cases[] = {{false, 1, {10, 7.5}}, {false, 7, {50, 7.5}}, {false, 9, {50, 2.5}},
               {false, 5, {10, 2.5}}, {true, 1, {-7.5, 50}}, {true, 3, {-7.5, 10}},
               {true, 7, {-2.5, 50}}, {true, 9, {-2.5, 10}}, {true, 5, {-7.5, 50}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.FirstStart.ToString());
    TestDrawing drawing(SixSlots());
    for (const TShapePtr& slot : drawing.Shapes()) slot->RotateBy(c.IsUpright ? kHalfPi : 0, {});
    const TCurveList path = drawing.SelectAll().Run("RunwayShapeFly", c.Position).Curves();
    ASSERT_EQ(path.size(), 12u);
    ExpectPoints({path[0]->GetPathStart()}, {c.FirstStart});
    for (int i = 1; i < CountOf(path); ++i) {
      const TLABPolyline before = path[i - 1]->GeometryFromCutStart();
      ExpectPoints({before[before.Count() - 1].TangentVector(1)},
                   {path[i]->GeometryFromCutStart()[0].TangentVector(0)});
    }
  }
}

TEST(RunwayShapeFly, AStaggeredRowChangeTurnsBeyondTheFartherSlot) {
  for (const double stagger : {-8, 8}) {
    TestDrawing drawing{Slot({0, 0}), Slot({stagger, 10})};
    const TCurvePtr turn = GapsOf(drawing.SelectAll().Run("RunwayShapeFly", 3)).at(0);
    // The turn runs 0.5 past the farther side end: x is 10.5 for a stagger of -8 and 18.5 for 8.
    const double x = std::max(stagger, 0.0) + 10.5;
    ExpectPoints({turn->PointAtParam(1), turn->PointAtParam(2)}, {{x, 2.5}, {x, 12.5}});
  }
}

TEST(RunwayShapeFly, DistanceBreaksARunAndWithoutAnyJoinItCancels) {
  TestDrawing drawing{Slot({110, 0}), Slot({80, 0}), Slot({0, 0})};
  const TZorShapeList slots = drawing.Shapes();
  // The slots at 80 and 0 are too far apart to join, while those at 110 and 80 are near enough.
  EXPECT_TRUE(drawing.Select({slots[1], slots[2]}).Run("RunwayShapeFly", 3).Cancelled());

  const TZorShapeList result = drawing.SelectAll().Run("RunwayShapeFly", 3).Shapes();
  ASSERT_EQ(result.size(), 2u);
  EXPECT_TRUE(Is<TZorLwPolyline>(result[0]) && Is<TZorInsert>(result[1]));
  ExpectFaithfulResult(drawing, OfClass<TZorCurve>(slots));
}

TEST(RunwayShapeFly, RefusesWhatIsNoSlotAndChangesNothing) {
  // Square corners, caps made of cubics, a doubled point and a start in the middle of a side are
  // all accepted. With round caps the corners are the ends of the straight sides.
  const TCurveList slots{Rectangle(20, 5), Rectangle(5, 5), AsPolyBezier(*Slot({10, 2.5})),
                         Polygon({{8, 5}, {0, 5}, {0, 0}, {9, 0}, {9, 0}, {20, 0}, {20, 5}})};
  for (const TCurvePtr& curve : slots) {
    const TRunwayShape slot(*curve);
    ExpectPoints({slot.LeftTop, slot.LeftBottom}, {{0, 5}, {0, 0}});
  }
  for (const TCurvePtr& curve : TCurveList{Polygon({{0, 0}, {10, 0}, {5, std::sqrt(75)}}), Circle({0, 0}, 3),
                                           Polygon({{0, 0}, {20, 0}, {23, 5}, {3, 5}})}) {
    TestDrawing drawing(SixSlots());
    drawing.Add(curve);
    const std::string before = drawing.Xml();
    EXPECT_THROW(drawing.SelectAll().Run("RunwayShapeFly", 3), EInvalidShape);
    EXPECT_EQ(drawing.Xml(), before);
    EXPECT_FALSE(drawing.View().IsProgressOpen());
  }
}

}  // namespace
}  // namespace dravik::flycut
