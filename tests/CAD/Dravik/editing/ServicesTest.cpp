/*
 * Checks three editing services: snapping to key points of drawn paths, resizing parts with undo
 * and redo, and adding haunch tabs to the corners of a rectangular beam. Snapping and haunches are
 * reached through their interfaces in the application system, while most resizing tests create
 * TChangeShapeSize themselves, so that each has its own undo history. Refusals matter as much as
 * results: a refused call has to leave the drawing or block as it was.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/editing/ChangeShapeSize.h"
#include "host/app/AppSystem.h"
#include "host/kernel/BeamHaunchIntf.h"
#include "host/kernel/MetaSnapIntf.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::editing {
namespace {

using namespace test;

// The temporary drawing ends with this function, while the returned reference is used after it.
// The result of Supports is dereferenced unchecked, so the interface has to be registered by then.
template <class I>
I& Service() {
  const TestDrawing loadsThePackage;
  return *AppSys().Supports<I>();
}

TEST(MetaSnap, FindsEachKindInItsTurn) {
  using enum TZorKeyPointType;
  // The parabola y = x (6 - x) / 3, two lines that cross near its top, and a point on the first.
  const std::vector<TGeoWorldMeta> metas{
      {TPathKind::Cut, TLABPolyline({TLABSegline(TBezierSegment2D{{0, 0}, {2, 4}, {4, 4}, {6, 0}})})},
      {TPathKind::Cut, Line({3.5, 4}, {3.5, 9})->Geometry()},
      {TPathKind::Cut, Line({0, 5}, {9, 5})->Geometry()},
      {TPathKind::Point, Line({3.5, 8}, {3.5, 8})->Geometry()}};
  // When all kinds are asked for, the kind decides before the distance. In the first case the
  // crossing (3.5, 5) is only 0.5 from the cursor, yet the perpendicular foot (3, 3), about 1.58
  // away, is taken.
  const std::set all{Perpendicular, Tangent, Intersection, Nearest};
  const struct {
    TSnapRequest Request;
    TZorKeyPointType Kind;
    TPoint2D Point;
  } cases[] = {
      {{all, {3.5, 4.5}, {3, 20}, 2, 9999}, Perpendicular, {3, 3}},
      {{all, {3.2, 3}, {-9, 3}, 0.5, 9999}, Tangent, {3, 3}},
      {{all, {6, 0.1}, {8, 1}, 0.2, 9999}, Perpendicular, {6, 0}},
      {{all, {3.6, 5.2}, {0, 5.5}, 0.5, 9999}, Intersection, {3.5, 5}},
      {{all, {3.5, 5.5}, {}, 0.5, 9999}, Nearest, {3.5, 5.5}},
      {{all, {8, 5.5}, {8, 9}, 0.5, 9999}, Nearest, {8, 5}},
      {{{Nearest}, {3, 3.9}, {}, 1, 0}, Nearest, {3, 3}},
      {{{Intersection}, {3.5, 8}, {}, 1, 9999}, None, {}},
      {{{}, {3, 3}, {}, 1, 9999}, None, {}},
      {{{Nearest}, {8, 5}, {}, 1, -1}, None, {}},
  };
  // The last number of a request limits the paths looked at. With 0 only the parabola counts, so
  // (3, 3) at 0.9 is found although the upright line is nearer at about 0.51; with -1 nothing is
  // found. The point path at (3.5, 8) lies on the upright line but makes no intersection.
  for (const auto& snap : cases) {
    const auto found = Service<IMetaSnap>().CheckSnap(metas, snap.Request).value_or(TZorKeyPoint{None, {}});
    EXPECT_EQ(found.Type, snap.Kind) << &snap - cases;
    EXPECT_TRUE(found.Point.Equals(snap.Point)) << &snap - cases;
  }
}

void ExpectBox(const TZorShape& shape, TPoint2D min, TPoint2D max) {
  const TRect2D box = shape.GetBoundBox();
  EXPECT_TRUE(box.Min.Equals(min, 1e-3) && box.Max.Equals(max, 1e-3)) << box.Min.ToString() << box.Max.ToString();
}

TEST(ChangeParts, ScalesOnlyTheOutlineAndUndoesAllCalls) {
  TestDrawing drawing{Outline(Rectangle(200, 100)), Circle({20, 20}, 5)};
  const std::string before = drawing.Xml();
  auto& service = dynamic_cast<TChangeShapeSize&>(*AppSys().Supports<IScaleShape>());
  const auto& portions = drawing.Document().Portions();
  // Three calls that must change nothing: position 9 is not accepted, an increment of -200 would
  // leave no width, and a width of 1e308 is too large.
  service.ChangeParts(portions, TSizeType::Target, 9, {100, 50}, false);
  service.ChangeParts(portions, TSizeType::Increment, 4, {-200, 0}, false);
  service.ChangeParts(portions, TSizeType::Target, 4, {1e308, 50}, false);
  EXPECT_EQ(drawing.Xml(), before);

  // Position 2 holds the lower left corner, giving (0, 0) to (100, 50). Position 6 then holds the
  // right side, so the extra 10 moves the left side to -10.
  service.ChangeParts(portions, TSizeType::Target, 2, {100, 50}, false);
  service.ChangeParts(portions, TSizeType::Increment, 6, {10, 0}, false);
  ExpectBox(*drawing.Curves()[0], {-10, 0}, {100, 50});
  ExpectBox(*drawing.Curves()[1], {15, 15}, {25, 25});
  const std::string after = drawing.Xml();
  // One Undo takes back both accepted calls, and one Redo repeats both.
  service.Undo();
  EXPECT_EQ(drawing.Xml(), before);
  service.Redo();
  EXPECT_EQ(drawing.Xml(), after);
}

TEST(ChangeParts, UndoKeepsLaterTechnologyAndTakesNoCallBackTwice) {
  const TCurvePtr plate = Outline(Rectangle(200, 100));
  const TBlockPtr block = Block({plate});
  TChangeShapeSize service;
  for (const int joints : {1, 2}) {
    service.ChangeParts({block}, TSizeType::Target, 2, {110, 70}, false);
    // The joint is added after the resize and is no part of it, so Undo restores the size and
    // keeps the joint. If the second round also undid the first call again, the plate would not
    // come back to 200 by 100.
    plate->AddMicroConnect(joints + 0.5, 1);
    service.Undo();
    ExpectBox(*plate, {0, 0}, {200, 100});
    EXPECT_EQ(CountOf(plate->GetMiconList()), joints);
  }
}

TEST(ChangeParts, ReplacesWhatCannotBeStretched) {
  for (const bool outlineOnly : {false, true}) {
    const TCurvePtr disc = Outline(Circle({0, 0}, 10));
    const TCurvePtr island = Outline(Rectangle(2, 2));
    const TCurvePtr outline = Circle({0, 0}, 10);
    const TBlockPtr block = Block({island, disc});
    block->SetOutLineB(outline);
    TChangeShapeSize service;
    // The target is 40 by 20 for a disc 20 wide, so the disc cannot remain a circle and a new
    // curve takes its place. Position 4 holds the centre.
    service.ChangeParts({block}, TSizeType::Target, 4, {40, 20}, outlineOnly);
    service.Undo();
    // Compares pointers: Undo has to put back the same curve objects, not equal copies.
    EXPECT_TRUE(block->GetBound() == disc && block->GetOutlineB() == outline);
    service.Redo();
    ExpectBox(*block->GetBound(), {-20, -10}, {20, 10});
    // The width doubles with everything else, 20 to 40 and 2 to 4 for the island, unless only the
    // outline is to change.
    EXPECT_NEAR(block->GetOutlineB()->GetBoundBox().Width(), outlineOnly ? 20 : 40, 1e-3);
    EXPECT_NEAR(island->GetBoundBox().Width(), outlineOnly ? 2 : 4, 1e-9);
    // A replaced curve no longer counts as active, so the number stays at 2.
    EXPECT_EQ(block->GetShapes().GetCountActive(), 2);
  }
}

TEST(ChangeParts, LetsTheDocumentJudgeTheOutlineOfABlock) {
  // The members are stretched within the bound and the outline far beyond it: a rectangle in place, a circle replaced
  // by a curve that can hold the stretch.
  for (const TCurvePtr& outline : TCurveList{Outline(Rectangle(20, 10)), Circle({10, 5}, 5)}) {
    TCADDocument document;
    const TBlockPtr block = Block({Outline(Rectangle(2, 2))});
    block->SetOutLineB(outline);
    document.AddBlock(block);
    const TDocumentChanges changes(document);
    // A member 2 wide is stretched by 2.5e8. The same factor makes the rectangle 5e9 wide and the
    // circle 2.5e9.
    TChangeShapeSize().ChangeParts({block}, TSizeType::Target, 2, {5e8, 2}, false);
    EXPECT_FALSE(changes.AreWithinBound()) << outline->ToString();
  }
}

// The sizes are X, Y, B and A: each tab is 50 (B) long along the beam and stands out 20 (A), with
// a chamfer of 5 (X) outwards by 10 (Y) along.
THaunchResult AddHaunch(const TBlockPtr& block, int addType) {
  return Service<IBeamHaunch>().AddBeamHaunch({block}, {5, 10, 50, 20, addType}).at(0);
}

TEST(BeamHaunch, AddsTabsInAnyPositionAndKeepsJointsOffVertices) {
  for (const double degrees : {0, 30, 90, 270}) {
    for (const bool reversed : {false, true}) {
      const TCurvePtr beam = Outline(Rectangle(1000, 100));
      // Of the three joints only the one in the middle of the first side remains. The one at 1
      // sits on a corner, and the one at 2.999 is 1 away from a corner, where a tab begins.
      beam->AddMicroConnect(0.5, 2);
      beam->AddMicroConnect(1, 2);
      beam->AddMicroConnect(2.999, 2);
      beam->RotateBy(DegToRad(degrees), {7, 3});
      if (reversed) beam->ReverseDir();
      const TBlockPtr block = Block({beam});
      ASSERT_EQ(AddHaunch(block, 0), THaunchResult::hrSuccess);
      const TCurvePtr haunched = block->GetBound();
      // Each of the four corners gives way to the four vertices of a chamfered tab.
      EXPECT_EQ(haunched->Geometry().Count(), 16);
      // Each tab adds 20 * 50 less the chamfer 5 * 10 / 2, which is 975, so four add 3900. The
      // sign follows the direction of the outline.
      EXPECT_NEAR(haunched->Area(), reversed ? -103900 : 103900, 1e-6);
      EXPECT_TRUE(haunched->IsOn(TPoint2D{960, 120}.RotateBy(DegToRad(degrees), {7, 3})));
      ASSERT_EQ(haunched->GetMiconList().size(), 1U);
      EXPECT_TRUE(beam->IsOn(haunched->PointAtParam(haunched->GetMiconList()[0].StartParam)));
    }
  }
}

TEST(BeamHaunch, ChoosesEndsAndRefusesWhatDoesNotFit) {
  for (const int addType : {1, 2}) {
    // The extra point on the lower side and the doubled corner still leave a rectangle. At 80 long
    // it has no room for two tabs of 50, but one end fits: 4 vertices plus 3 for each of two tabs
    // make 10.
    const TBlockPtr block = Block({Outline(Polygon({{0, 0}, {30, 0}, {80, 0}, {80, 20}, {80, 20}, {0, 20}}))});
    // Any type below 0 gives tabs at both ends, as 0 does.
    for (const int both : {0, -1}) EXPECT_EQ(AddHaunch(block, both), THaunchResult::hrParamIllegal);
    EXPECT_EQ(AddHaunch(block, addType), THaunchResult::hrSuccess);
    EXPECT_EQ(block->GetBound()->Geometry().Count(), 10);
    EXPECT_TRUE(block->GetBound()->IsOn({addType == 1 ? 0.0 : 80.0, 40}));
  }
  // None of these is a rectangle: one side is an arc, there are no straight sides, or the top is
  // not parallel to the bottom.
  const auto bowed = Rectangle(500, 100);
  bowed->SetBulge(1, 0.2);
  for (const TCurvePtr& other : TCurveList{bowed, Circle({0, 0}, 99), Polygon({{0, 0}, {500, 0}, {500, 90}, {0, 99}})})
    EXPECT_EQ(AddHaunch(Block({Outline(other)}), 0), THaunchResult::hrNotRect);
}

TEST(BeamHaunch, RefusesSizesThatContradictEachOther) {
  // X, Y, B, A: chamfers wider than their tab, tabs of no or negative size, chamfers of no size.
  const TBeamHaunchParam contradictions[] = {{30, 10, 50, 20}, {5, 60, 50, 20}, {5, 10, -50, -20}, {0, 0, 50, 0},
                                             {5, 10, 0, 20},   {0, 10, 50, 20}, {5, 0, 50, 20}};
  for (const TBeamHaunchParam& param : contradictions) {
    const TCurvePtr beam = Outline(Rectangle(1000, 100));
    const TBlockPtr block = Block({beam});
    EXPECT_EQ(Service<IBeamHaunch>().AddBeamHaunch({block}, param).at(0), THaunchResult::hrParamIllegal)
        << param.X << ' ' << param.Y << ' ' << param.B << ' ' << param.A;
    // A refusal keeps the same outline object in the block, not a rebuilt one.
    EXPECT_TRUE(block->GetBound() == beam && !beam->IsDeleted());
    EXPECT_EQ(beam->Geometry().Count(), 4);
  }
}

TEST(BeamHaunch, AChamferAsLargeAsItsTabRunsFromCornerToCorner) {
  // X, Y, B, A, and the vertices of the outline: the chamfer takes the whole depth, the whole width, or both.
  const std::pair<TBeamHaunchParam, int> cases[] = {
      {{20, 10, 50, 20}, 12}, {{5, 50, 50, 20}, 12}, {{20, 50, 50, 20}, 8}};
  for (const auto& [param, vertices] : cases) {
    const TBlockPtr block = Block({Outline(Rectangle(1000, 100))});
    ASSERT_EQ(Service<IBeamHaunch>().AddBeamHaunch({block}, param).at(0), THaunchResult::hrSuccess);
    const TLABPolyline& sides = block->GetBound()->Geometry();
    EXPECT_EQ(sides.Count(), vertices) << param.X << ' ' << param.Y;
    // Where the chamfer ends on a corner of the tab, the two vertices have to become one. A side
    // of no length would show here.
    for (int i = 0; i < sides.Count(); ++i) EXPECT_GT(sides[i].Length(), 1) << i;
    // Four tabs of A by B, each less the triangle of its chamfer.
    EXPECT_NEAR(std::abs(block->GetBound()->Area()), 100000 + 4 * (param.A * param.B - param.X * param.Y / 2), 1e-6);
  }
}

}  // namespace
}  // namespace dravik::editing
