/*
 * Runs the Bridge2 command on a test drawing by clicking the two ends of a line, then checks the
 * areas, the messages and undo. The command takes the crossings of the line with the contours in
 * pairs: a pair across a gap joins two contours by a strip, a pair across material cuts the strip
 * out. Expected areas are therefore written as sums of the pieces and strips. Widths are given in
 * thousandths of a drawing unit, so 2000 is a strip 2 wide, reaching 1 to either side of the line.
 */
#include <random>

#include "CAD/Dravik/shaping/BridgeJointParam.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/Intersection.h"
#include "host/kernel/ZorBlock.h"
#include "tests/CAD/Dravik/shaping/Contours.h"

namespace dravik::test {
namespace {

using shaping::TBridgeJointParam;

// Runs from the middle of the square at 0 to that of the square at 20. The gap between them is 10
// long, so a strip 2 wide adds an area of 20.
constexpr TLine2D kGap{{5, 5}, {25, 5}};

TPolylinePtr Square(double left) { return Outline(Rectangle({left, 0}, {left + 10, 10})); }

void Bridge(TestDrawing& drawing, const TLine2D& line = kGap, const TBridgeJointParam& param = {2000}) {
  drawing.RunWith("Bridge2", param).Click(line.StartPt).Click(line.EndPt);
}

// The area is 100 + 100 + 20. The length is 40 + 40, less 2 on each joined side, plus two strip
// edges of 10: 96. The command then stands ready again with the same parameters.
TEST(Bridge2, JoinsTwoContoursAndStartsAgain) {
  TestDrawing drawing{Rectangle(10, 10), Rectangle({20, 0}, {30, 10})};
  Bridge(drawing);
  ExpectAreas(drawing, {220});
  EXPECT_NEAR(drawing.OnlyCurve().Length(), 96, 1e-9);
  EXPECT_EQ(drawing.OnlyCurve().GetKind(), kOutlineKind);
  EXPECT_EQ(drawing.View().CommandManager().Current()->GetCmdParamToStr(),
            R"({"BridgeWidth":2.0,"SupportInsert":true})");
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(Bridge2, BridgesPairByPair) {
  const auto ring = [] { return TZorShapeList{Outline(Rectangle(100, 100)), Rectangle({30, 30}, {70, 70})}; };
  // The disc with the strip filled up to x = 10, where its box ends. The strip from the centre to
  // there has the area 5 * 2 = 10, of which the disc already covers sqrt(24) + 25 * asin(0.2). The
  // gap from 10 to 20 adds the usual 20.
  const double discWithStub = 25 * kPi + 10 - std::sqrt(24) - 25 * std::asin(0.2);
  const struct {
    const char* Name;
    TZorShapeList Shapes;
    TLine2D Line;
    int Count;
    std::vector<double> Areas;
  } cases[] = {
      {"across a ring", ring(), {{-10, 50}, {110, 50}}, 2, {4140, 4140}},
      {"out of a hole", ring(), {{50, 50}, {110, 50}}, 1, {8340}},
      {"a row", {Square(0), Reversed(Square(20)), AsPolyBezier(*Square(40))}, {{5, 5}, {45, 5}}, 2, {340}},
      {"right through", {Square(0)}, {{-5, 5}, {15, 5}}, 1, {40, 40}},
      {"seams", {Outline(Circle({5, 5}, 5)), Square(20)}, kGap, 1, {120 + discWithStub}},
  };
  // The ring has 10000 - 1600 = 8400 of material. A line right across cuts two strips of 30 * 2
  // and leaves two halves of 4140; one that starts in the hole cuts a single strip, which opens
  // the ring into one contour of 8340.
  for (const auto& [name, shapes, line, count, areas] : cases) {
    SCOPED_TRACE(name);
    TestDrawing drawing(shapes);
    Bridge(drawing, line);
    ExpectAreas(drawing, areas);
    EXPECT_TRUE(drawing.Said("made: " + std::to_string(count)));
    EXPECT_TRUE(std::ranges::all_of(drawing.Curves(), &TZorCurve::GetIsFill));
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(Bridge2, MakesAHoleOfABayThatItCloses) {
  TestDrawing drawing{Outline(Dumbbell())};
  Bridge(drawing, {{15, 15}, {35, 15}});
  ExpectAreas(drawing, {1070, 30});
  // Tells the two contours apart by length: the long one is the outline and filled, the short one
  // is the closed bay and is not.
  for (const TCurvePtr& curve : drawing.Curves()) EXPECT_EQ(curve->GetIsFill(), curve->Length() > 100);
}

// The tip of the notch is at y = 20. The strip reaches from 19.5 to 21.5, so its upper edge
// crosses the notch and its lower edge passes beneath it. The part keeps its 6000 - 400 = 5600.
TEST(Bridge2, RefusesACornerThatOneEdgeMisses) {
  TestDrawing drawing{Outline(Polygon({{0, 0}, {100, 0}, {100, 60}, {60, 60}, {50, 20}, {40, 60}, {0, 60}}))};
  Bridge(drawing, {{-10, 20.5}, {110, 20.5}});
  EXPECT_TRUE(drawing.Said(Cadstrs::SBridgeFail));
  ExpectAreas(drawing, {5600});
}

TEST(Bridge2, RefusesAJoinThatWouldCrossItselfAndGoesOnWithTheOthers) {
  // The upper edge of the strip passes through the wedge's tip.
  const auto wedge = [] { return Polygon({{0, 0}, {10, 0}, {10, 7}, {15, 5.5}, {16, 10}, {0, 10}}); };
  TestDrawing alone{wedge(), Square(20)};
  Bridge(alone);
  EXPECT_TRUE(alone.Said(Cadstrs::SBridgeFail));
  EXPECT_FALSE(alone.Committed());
  ExpectAreas(alone, {121, 100});

  // The first pair, across the gap from -10 to 0, is joined before the pair at the tip is refused,
  // and that join is kept.
  TestDrawing after{Square(-20), wedge(), Square(20)};
  Bridge(after, {{-15, 5}, {25, 5}});
  EXPECT_TRUE(after.Said("made: 1"));
  ExpectAreas(after, {100 + 20 + 121, 100});
  ExpectSimplePieces(after);

  // Before the first bridge, the pass goes on past the refused pair and cuts the square that the line runs through.
  TestDrawing before{wedge(), Square(20)};
  // The line crosses at 10, 20 and 30. After the pair 10 and 20 is refused, 20 and 30 still make a
  // pair, and the strip between them splits the square into two pieces of 4 * 10.
  Bridge(before, {{5, 5}, {35, 5}});
  EXPECT_TRUE(before.Said("made: 1"));
  ExpectAreas(before, {121, 40, 40});
  ExpectSimplePieces(before);
}

/// A polygon round `center` whose vertices lie at random distances from it, every other one nearer.
TPolylinePtr Star(std::mt19937& random, TPoint2D center) {
  std::uniform_real_distribution<double> unit(0, 1);
  const int count = 5 + static_cast<int>(random() % 8);
  std::vector<TPoint2D> points;
  for (int i = 0; i < 2 * count; ++i) {
    const double radius = i % 2 ? 2 + 4 * unit(random) : 6 + 6 * unit(random);
    // The random share stays below one step, so the angles always increase and the polygon can't
    // cross itself.
    const double angle = (i + 0.8 * unit(random)) * kPi / count;
    points.push_back(center + TPoint2D{std::cos(angle), std::sin(angle)} * radius);
  }
  return Polygon(points);
}

TEST(Bridge2, MakesOnlySimpleContoursOfRandomStars) {
  std::mt19937 random(3);
  // A generator of its own for the test points keeps their number from changing which stars are
  // drawn.
  std::mt19937 sampling(5);
  std::uniform_real_distribution<double> unit(0, 1);
  int refused = 0;
  for (int i = 0; i < 1000; ++i) {
    // Apart, though the points of one may reach between those of the other.
    TPoint2D second;
    TCurvePtr a;
    TCurvePtr b;
    // Draws both stars again until their contours don't cross.
    do {
      second = {14 + 14 * unit(random), 10 * unit(random) - 5};
      a = Outline(Star(random, {0, 0}));
      b = Outline(Star(random, second));
    } while (!TZorCurveIntersects::CheckIntersect(*a, *b).empty());
    // Moves a point by up to 6 in each direction, so the line seldom runs through the centres.
    const auto near = [&](TPoint2D point) { return point + TPoint2D{unit(random) - 0.5, unit(random) - 0.5} * 12; };
    const TLine2D line{near({0, 0}), near(second)};
    const int width = 500 + static_cast<int>(random() % 3500);
    TestDrawing drawing{a, b};
    Bridge(drawing, line, {width});
    if (!drawing.Committed()) {
      ++refused;
      EXPECT_TRUE(drawing.Said(Cadstrs::SBridgeFail)) << i;
      continue;
    }
    ExpectSimplePieces(drawing);
    // A bridge adds, and a cut takes, only what lies in its strip along the line. A bay that it closes is a hole.
    TRect2D box = a->GetBoundBox();
    box.Extend(b->GetBoundBox());
    for (int k = 0; k < 200; ++k) {
      const TPoint2D point = box.Min + TPoint2D{box.Width() * unit(sampling), box.Height() * unit(sampling)};
      // Half the width in drawing units, with a small margin, so that points on the very edge of
      // the strip aren't judged.
      if (line.DistanceDirect(point) <= width / 2000.0 + 0.01) continue;
      EXPECT_EQ(InMaterial(drawing.Curves(), point), InMaterial({a, b}, point)) << i << " at " << point.ToString();
    }
  }
  // About a fifth give no bridge: an edge of the strip misses a point, or would cut through one.
  EXPECT_LT(refused, 300);
}

// Compensation by 1 outward makes the path 12 by 12 = 144 and shortens the gap to 9, so the strip
// adds 18. The result is already the tool path, and must not be compensated a second time.
TEST(Bridge2, WorksOnToolPaths) {
  const TCurvePtr compensated = Square(0);
  compensated->SetCompensation({1, 0, TCompensationStyle::Outward});
  TestDrawing drawing{compensated, Square(20)};
  Bridge(drawing);
  ExpectAreas(drawing, {144 + 18 + 100});
  EXPECT_FALSE(drawing.OnlyCurve().CompensationPath());
}

TEST(Bridge2, CutsAContourThatIsCutAsDrawnAsDrawn) {
  // A notch 0.3 wide into the square is too narrow for a kerf of 0.2 outward: the square has no tool path.
  const TCurvePtr notched =
      Outline(Polygon({{0, 0}, {10, 0}, {10, 10}, {5.15, 10}, {5.15, 7}, {4.85, 7}, {4.85, 10}, {0, 10}}));
  notched->SetCompensation({0.2, 0, TCompensationStyle::Outward});
  ASSERT_FALSE(notched->CompensationPath());
  TestDrawing drawing{notched, Square(20)};
  Bridge(drawing);
  // The notch takes 0.3 * 3 and lies above y = 7, clear of the strip from 4 to 6, so the full 20
  // is added.
  ExpectAreas(drawing, {200 - 0.3 * 3 + 20});
  EXPECT_FALSE(drawing.OnlyCurve().CompensationPath());
}

TEST(Bridge2, WaitsForAnotherLineWhenThereIsNoBridge) {
  TestDrawing drawing{Square(0), Square(20)};
  // The first crosses once; an edge of the second misses the squares.
  for (const TLine2D line : {TLine2D{{5, 5}, {15, 5}}, TLine2D{{5, 9.5}, {25, 9.5}}}) {
    Bridge(drawing, line);
    EXPECT_TRUE(drawing.Said(Cadstrs::SBridgeFail));
    ExpectAreas(drawing, {100, 100});
  }
  // The command is still waiting after both failures. The preview shows the strip's upper edge at
  // 5 + 1 = 6, drawn 10 beyond either end of the line.
  drawing.Click(kGap.StartPt).Move(kGap.EndPt);
  const auto& strokes = drawing.View().Canvas().Strokes();
  ASSERT_EQ(strokes.size(), 5U);
  EXPECT_EQ(strokes[1].Path.BoundBox(), (TRect2D{{-5, 6}, {35, 6}}));
  EXPECT_TRUE(drawing.Click(kGap.EndPt).Committed());
}

TEST(Bridge2, CancelsWithoutAWidthOrOnALoneFlyCut) {
  TestDrawing drawing{std::make_shared<TZorText>("A", TPoint2D{}, 10)};
  const std::string before = drawing.Xml();
  EXPECT_TRUE(drawing.Run("Bridge2").Cancelled());
  // The width has to be positive and below 9'999'000; one thousandth less is accepted further
  // down.
  for (const int width : {0, -1, 9'999'000})
    EXPECT_TRUE(drawing.RunWith("Bridge2", TBridgeJointParam{width}).Cancelled());
  EXPECT_EQ(drawing.Xml(), before);
  EXPECT_FALSE(drawing.RunWith("Bridge2", TBridgeJointParam{9'998'999}).Cancelled());

  const TBlockPtr flyCut = Block({std::make_shared<TZorPoint>()});
  flyCut->SetFlagBit(TZorBlock::kFlyScanBit, true);
  drawing.Add(flyCut->NewInsert({}));
  EXPECT_TRUE(drawing.RunWith("Bridge2", TBridgeJointParam{2000}).Cancelled());
  EXPECT_TRUE(drawing.Said("Such FlyScan No Support Bridge!"));
}

TEST(Bridge2, KeepsOnlyTheCrossedTextAsOutlines) {
  const auto crossed = std::make_shared<TZorText>("OI", TPoint2D{0, 0}, 20);
  const auto other = std::make_shared<TZorText>("O", TPoint2D{0, 50}, 20);
  // The line is placed from the measured left edge of the text, so it begins outside the first
  // letter wherever the font puts it.
  const double left = crossed->GetBoundBox().Min.X;
  TestDrawing drawing{crossed, other};
  Bridge(drawing, {{left - 1, 10}, {left + 8, 10}});
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
  EXPECT_EQ(OfClass<TZorText>(drawing.Shapes()), std::vector{other});
  EXPECT_EQ(drawing.Curves().size(), 2U);
}

// With SupportInsert off, contours within inserts are not bridged and nothing is committed. With
// it on, the circle and the point of the first part must survive the join, and the lettered part,
// which the line doesn't reach, must stay the same object.
TEST(Bridge2, RegroupsTheInsertsAndLosesNothingOfThem) {
  for (const bool supportInsert : {true, false}) {
    const TInsertPtr lettered = Part(Square(60), {std::make_shared<TZorText>("A", TPoint2D{62, 2}, 3)});
    const TZorShapeList inner{Circle({2, 2}, 1), std::make_shared<TZorPoint>(TPoint2D{8, 8})};
    TestDrawing drawing{Part(Square(0), inner), Part(Square(20)), Part(Square(40)), lettered};
    Bridge(drawing, kGap, {2000, supportInsert});
    ASSERT_EQ(drawing.Committed(), supportInsert);
    if (!supportInsert) continue;
    ExpectAreas(drawing, {220, kPi, 100, 100});
    EXPECT_EQ(CountOfClass<TZorInsert>(drawing), 3);
    EXPECT_EQ(CountOfClass<TZorPoint>(drawing), 1);
    EXPECT_EQ(drawing.Shapes().size(), 4U);
    EXPECT_FALSE(lettered->IsDeleted());
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

// The joined contour of 220 lies inside the large outline but far from the insert's square at 80.
// All of it has to end up in one shape, with each area present once.
TEST(Bridge2, PacksANewHoleThatLiesFarFromTheInsertsOnlyOnce) {
  TestDrawing drawing{Outline(Rectangle({-10, -10}, {100, 100})), Rectangle(10, 10), Rectangle({20, 0}, {30, 10}),
                      Block({Rectangle({80, 80}, {90, 90})})->NewInsert({})};
  Bridge(drawing);
  ExpectAreas(drawing, {12100, 220, 100});
  EXPECT_EQ(drawing.Shapes().size(), 1U);
}

}  // namespace
}  // namespace dravik::test
