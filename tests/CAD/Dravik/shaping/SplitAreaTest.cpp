/*
 * Tests the SplitArea command, which cuts filled contours along a line given by two clicks,
 * through the holes it meets. Split runs one cut, and the tests then compare areas, lengths and
 * insert counts, or look at random points to see whether the material stayed in place. A line that
 * ends in a hole does not part the contour but joins the hole to the outline by a slit, and many
 * cases make a second cut through such a slit. Further tests cover cuts that must be refused,
 * labels, inserts and snapping.
 */
#include <functional>
#include <optional>
#include <random>

#include "CAD/Dravik/DravikStrs.h"
#include "CAD/Dravik/shaping/SnipCmd.h"
#include "host/kernel/Cadstrs.h"
#include "tests/CAD/Dravik/shaping/Contours.h"

namespace dravik::test {
namespace {

using shaping::TCADSnipParam;

// Runs past both sides of the usual plate of 100 by 60 and halves it at mid height.
constexpr TLine2D kAcross{{-10, 30}, {110, 30}};
constexpr double kHole = 100 * kPi;

// Nothing is selected first: the command looks for the contours that the line crosses. It stays
// active after the second click, so further clicks can make further cuts.
void Split(TestDrawing& drawing, const TLine2D& line = kAcross, const TCADSnipParam& param = {}) {
  drawing.RunWith("SplitArea", param).Click(line.StartPt).Click(line.EndPt);
}

/// The area of the outlines less that of the holes.
double Material(const TestDrawing& drawing) {
  // Areas are taken without their sign and the fill decides what counts, so the winding of the
  // pieces does not matter.
  double sum = 0;
  for (const TCurvePtr& curve : drawing.Curves()) sum += std::abs(curve->Area()) * (curve->GetIsFill() ? 1 : -1);
  return sum;
}

/// Every hole that is left lies in one piece, and the material is where it was, off the lines that cut it.
void ExpectHolesAndMaterialKept(const TestDrawing& drawing, const TCurveList& before,
                                const std::vector<TLine2D>& lines) {
  const TCurveList after = drawing.Curves();
  for (const TCurvePtr& hole : after) {
    if (hole->GetIsFill()) continue;
    // Containment is tested on polylines with a tolerance of 0.001, so a hole that touches the
    // border of its piece still counts as inside.
    const auto holds = [&](const TCurvePtr& piece) {
      return piece->GetIsFill() &&
             TPolygonBasicAlgo::PolyContains(piece->GetPolyline2D(0.001), hole->GetPolyline2D(0.001), 0.001);
    };
    EXPECT_EQ(std::ranges::count_if(after, holds), 1) << hole->GetBoundBox().CenterPoint().ToString();
  }
  // The fixed seed repeats the same points on each call. They reach 10 beyond the plate on each
  // side, so material that appears outside it is noticed too.
  std::mt19937 random(11);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int k = 0; k < 200; ++k) {
    const TPoint2D point{-10 + 120 * unit(random), -10 + 80 * unit(random)};
    // Close to a cut a point may fall on a border or in a slit, where inside and outside are not
    // reliable.
    if (std::ranges::any_of(lines, [&](const TLine2D& line) { return line.DistanceLimit(point) < 0.01; })) continue;
    EXPECT_EQ(InMaterial(after, point), InMaterial(before, point)) << point.ToString();
  }
}

/// The rectangle with a notch of 20 by 40 from above.
TCurvePtr Fork() { return Polygon({{0, 0}, {100, 0}, {100, 60}, {60, 60}, {60, 20}, {40, 20}, {40, 60}, {0, 60}}); }

TEST(SplitArea, CutsAPartThroughItsHole) {
  for (const bool addBlock : {false, true}) {
    TestDrawing drawing{Rectangle(100, 60), Circle({50, 30}, 10)};
    Split(drawing, kAcross, {.AddBlock = addBlock});
    // Each half is (6000 - 100 pi) / 2 = 2842.920. Its border is that of a rectangle of 100 by 30,
    // less the 20 across the hole and plus half the circle: 260 - 20 + 31.416 = 271.416.
    ExpectAreas(drawing, {2842.920, 2842.920}, 1e-3);
    EXPECT_NEAR(TotalLength(drawing.Curves()), 2 * 271.416, 1e-3);
    EXPECT_EQ(CountOfClass<TZorInsert>(drawing), addBlock ? 2 : 0);
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(SplitArea, PacksUncutHolesWithTheirPiecesAndLeavesOtherContours) {
  const TCurvePtr apart = Circle({200, 10}, 5);
  TestDrawing drawing{Rectangle(100, 60), Circle({50, 10}, 5), apart};
  Split(drawing, kAcross, {.AddBlock = true});
  // Two inserts and the circle apart make three shapes. Inside them are four curves, as the uncut
  // hole goes along with the lower piece.
  EXPECT_EQ(drawing.Shapes().size(), 3U);
  EXPECT_EQ(drawing.Curves().size(), 4U);
  EXPECT_FALSE(apart->IsDeleted());
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(SplitArea, CutsEveryChordAndNothingElse) {
  const auto plate = [] { return Rectangle(100, 60); };
  const auto hole = [] { return Circle({50, 30}, 10); };
  // The fork has 5200, and at height 30 it loses two prongs of 40 by 30, which leaves 2800. The
  // island keeps its 16, since the line meets it inside the hole, where there is no material to
  // cut. In the case with holes before the join both holes are only slit to the outline, so one
  // piece of 5200 - 200 = 5000 remains. A single crossing, an edge, a label and an uncut port
  // change nothing.
  const struct {
    const char* Name;
    TZorShapeList Shapes;
    std::vector<double> Areas;
    TLine2D Line = kAcross;
  } cases[] = {
      {"concave", {Fork()}, {1200, 1200, 2800}},
      {"concave with a hole", {Fork(), Rectangle({70, 25}, {80, 35})}, {1200, 1150, 2750}},
      {"two holes", {plate(), Circle({20, 30}, 10), hole()}, {3000 - kHole, 3000 - kHole}},
      {"island", {plate(), hole(), Rectangle({48, 28}, {52, 32})}, {3000 - kHole / 2, 3000 - kHole / 2, 16}},
      {"Bezier hole", {plate(), AsPolyBezier(*Rectangle({40, 20}, {60, 50}))}, {2800, 2600}},
      {"ends in the hole", {plate(), hole()}, {6000 - kHole}, {{-10, 30}, {50, 30}}},
      {"starts in the hole", {plate(), hole()}, {6000 - kHole}, {{50, 30}, {110, 30}}},
      {"holes before the join",
       {Fork(), Rectangle({10, 25}, {20, 35}), Rectangle({70, 25}, {80, 35})},
       {5000},
       {{5, 30}, {75, 30}}},
      {"touches a hole", {plate(), Circle({50, 40}, 10)}, {3000, 3000, kHole}},
      {"touches a notch at the join",
       {Polygon({{0, 0}, {100, 0}, {100, 60}, {60, 60}, {60, 30}, {50, 40}, {40, 30}, {40, 60}, {0, 60}}),
        Rectangle({70, 20}, {90, 40})},
       {5000, 100},
       {{80, 30}, {40, 30}}},
      {"along an edge", {plate()}, {6000}, {{-10, 0}, {110, 0}}},
      {"through corners", {plate()}, {3000, 3000}, {{-10, -6}, {110, 66}}},
      {"one crossing", {plate()}, {6000}, {{-10, 30}, {50, 30}}},
      {"label and uncut", {OnPort(plate(), kMarkPort), OnPort(hole(), kUncutPort)}, {6000, kHole}},
  };
  for (const auto& [name, shapes, areas, line] : cases) {
    SCOPED_TRACE(name);
    TestDrawing drawing(shapes);
    Split(drawing, line);
    ExpectAreas(drawing, areas);
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(SplitArea, CutsAcrossOrTangentToTheHoleThatAnEarlierLineJoinedBySlit) {
  // The first line ends in the hole, so a slit joins it to the outline; the second crosses the slit beside the hole,
  // or touches the hole where the slit meets it. Each is drawn both ways.
  const struct {
    double X;
    std::vector<double> Areas;
  } cases[] = {{20, {600, 600, 4800 - kHole}}, {40, {1200, 1200, 3600 - kHole}}};
  for (const auto& [x, areas] : cases) {
    for (const TLine2D across : {TLine2D{{x, -10}, {x, 70}}, TLine2D{{x, 70}, {x, -10}}}) {
      SCOPED_TRACE(testing::Message() << "x " << x << ", to y " << across.EndPt.Y);
      TestDrawing drawing{Rectangle(100, 60), Circle({50, 30}, 10)};
      Split(drawing, {{-10, 30}, {50, 30}});
      Split(drawing, across);
      ExpectAreas(drawing, areas);
      ExpectSimplePieces(drawing);
    }
  }
}

TEST(SplitArea, CutsTangentToArcsAndAlongEdgesThroughSlitsAndVertices) {
  // These helpers return functions that clone the shapes, because each case runs twice and the
  // first run changes the drawing it is given.
  const auto holed = [](TCurvePtr hole) {
    return [hole] { return TZorShapeList{Outline(Rectangle(100, 60)), CloneOf(hole)}; };
  };
  const auto circle = holed(Circle({50, 30}, 10));
  const auto alone = [](TCurvePtr outline) { return [outline] { return TZorShapeList{CloneOf(outline)}; }; };
  // A notch from above whose round end reaches down to (50, 50).
  const TCurvePtr notched = Outline(std::make_shared<TZorLwPolyline>(
      std::vector<TZorPolyPoint>{{{0, 0}}, {{100, 0}}, {{100, 60}}, {{60, 60}, -1}, {{40, 60}}, {{0, 60}}}, true));
  const std::optional<TLine2D> none;
  // Where the slit, the hole and the line close a way across, the pieces on either side touch at a point.
  const double halfRest = (3600 - kHole) / 2;
  // Slit is an optional first cut that joins the hole to the outline, and Line is the cut under
  // test. For the tangent opposite the slit, x = 60 takes off 40 * 60 = 2400. The slit and the
  // touching point then divide the remaining 3600 less the hole into equal halves.
  const struct {
    const char* Name;
    std::function<TZorShapeList()> Shapes;
    std::optional<TLine2D> Slit;
    TLine2D Line;
    std::vector<double> Areas;
  } cases[] = {
      {"tangent where a slit from above meets",
       circle,
       {{{50, 70}, {50, 30}}},
       {{-10, 40}, {110, 40}},
       {1000, 1000, 4000 - kHole}},
      {"tangent opposite the slit", circle, {{{-10, 30}, {50, 30}}}, {{60, 70}, {60, -10}}, {2400, halfRest, halfRest}},
      {"tangent to a hole without a slit", circle, none, {{40, -10}, {40, 70}}, {2400, 3600, kHole}},
      {"tangent where a slit meets a cubic hole",
       holed(AsPolyBezier(*Circle({50, 30}, 10))),
       {{{-10, 30}, {50, 30}}},
       {{40, 70}, {40, -10}},
       {1200, 1200, 3600 - kHole}},
      {"along the edge of a hole through its slit",
       holed(Rectangle({30, 20}, {70, 40})),
       {{{-10, 30}, {50, 30}}},
       {{30, -10}, {30, 70}},
       {900, 900, 3400}},
      {"through two vertices",
       alone(Outline(Polygon({{0, 30}, {50, 0}, {100, 30}, {50, 60}}))),
       none,
       {{-10, 30}, {110, 30}},
       {1500, 1500}},
      {"tangent to a round notch from below",
       alone(notched),
       none,
       {{-10, 50}, {110, 50}},
       {5000, 500 - 25 * kPi, 500 - 25 * kPi}},
  };
  for (const auto& [name, shapes, slit, line, areas] : cases) {
    // The result must not depend on the direction in which the line is drawn.
    for (const TLine2D way : {line, line.Reversed()}) {
      SCOPED_TRACE(std::string(name) + " from " + way.StartPt.ToString());
      TestDrawing drawing(shapes());
      if (slit) Split(drawing, *slit);
      Split(drawing, way);
      EXPECT_TRUE(drawing.Committed());
      ExpectAreas(drawing, areas, 0.01);
      ExpectSimplePieces(drawing);
    }
  }
}

TEST(SplitArea, CancelsACutThatItCannotMakeCleanly) {
  TestDrawing drawing{Outline(Rectangle(100, 60)), Circle({20, 30}, 12), AsPolyBezier(*Circle({80, 35}, 12)),
                      Rectangle({30, 5}, {70, 15})};
  // This cut ends at (20, 18), the lowest point of the first circle, and so prepares a drawing
  // that the next line cannot divide.
  Split(drawing, {{219.59973596273935, 30.646952344527037}, {20, 18}});
  const std::string before = drawing.Xml();
  const int undoCount = drawing.View().CommandManager().UndoCount();
  Split(drawing, {{240.40516314512189, 106.33641821723872}, {-120.40516314512189, -66.336418217238716}});
  // A refused cut has to leave no trace: the same drawing, no further undo step and no message of
  // success.
  EXPECT_TRUE(drawing.Cancelled());
  EXPECT_TRUE(drawing.Said(Cadstrs::SSnipFail));
  EXPECT_FALSE(drawing.Said(Cadstrs::SFinished));
  EXPECT_EQ(drawing.Xml(), before);
  EXPECT_EQ(drawing.View().CommandManager().UndoCount(), undoCount);
}

TEST(SplitArea, KeepsTheMaterialAndItsSideOnAnyLine) {
  std::mt19937 random(1);
  for (int i = 0; i < 60; ++i) {
    // The circle reaches from -20 to 120, so lines from x = -30 to 130 begin and end outside
    // either outline.
    const TCurvePtr outline = Outline(i % 2 ? TCurvePtr(Circle({50, 30}, 70)) : Fork());
    TestDrawing drawing{outline, Circle({20, 30}, 12), AsPolyBezier(*Circle({80, 35}, 12)),
                        Rectangle({30, 5}, {70, 15})};
    const double before = Material(drawing);
    // Gives heights from 1 to 58.99, inside the plate. The braces below evaluate the two calls
    // from left to right, and both the generator and the remainder are fixed by the standard, so
    // the lines are the same everywhere.
    const auto height = [&] { return 1 + static_cast<double>(random() % 5800) / 100; };
    Split(drawing, {{-30, height()}, {130, height()}});
    EXPECT_TRUE(drawing.Committed()) << i;
    EXPECT_NEAR(Material(drawing), before, 0.05) << i;
    EXPECT_GE(std::ranges::count_if(drawing.Curves(), &TZorCurve::GetIsFill), 2) << i;
    ExpectSimplePieces(drawing);
  }
}

TEST(SplitArea, LeavesOnlySimplePiecesAfterLinesThroughTouchingPoints) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(0, 1);
  // The centres, the points where lines along the axes touch them, and the corners of the holes.
  const TPoint2D notable[] = {{20, 30}, {8, 30},  {32, 30}, {20, 18}, {20, 42}, {80, 35}, {68, 35}, {92, 35}, {80, 23},
                              {30, 5},  {70, 15}, {30, 15}, {70, 5},  {40, 20}, {60, 20}, {50, 10}, {50, 30}};
  int refused = 0;
  for (int i = 0; i < 150; ++i) {
    TestDrawing drawing{Outline(i % 2 ? Rectangle(100, 60) : Fork()), Circle({20, 30}, 12),
                        AsPolyBezier(*Circle({80, 35}, 12)), Rectangle({30, 5}, {70, 15})};
    const double before = Material(drawing);
    const TCurveList source = drawing.Curves();
    std::vector<TLine2D> lines;
    for (int k = 0; k < 3; ++k) {
      const TPoint2D through = notable[random() % std::size(notable)];
      // Half of the lines run at a multiple of 45 degrees, which makes exact touches and shared
      // edges likely; the others take any direction.
      const double angle = random() % 2 ? static_cast<double>(random() % 4) * kPi / 4 : unit(random) * kPi;
      // A length of 200 exceeds the diagonal of the plate, so the line leaves it whichever notable
      // point it starts from.
      const TPoint2D way = TPoint2D{std::cos(angle), std::sin(angle)} * 200;
      // Half of them end there, and so join a hole that they end in.
      TLine2D line{through - (random() % 2 ? way : TPoint2D{}), through + way};
      Split(drawing, random() % 2 ? line : line.Reversed());
      // Kept unreversed, since only the distance to the line is used later.
      lines.push_back(line);
      EXPECT_NEAR(Material(drawing), before, 0.05) << i;
      ExpectSimplePieces(drawing);
      ExpectHolesAndMaterialKept(drawing, source, lines);
      // A refused cut must pass the checks above as well, but it ends the series for this drawing.
      if (drawing.Cancelled()) {
        ++refused;
        break;
      }
    }
  }
  // Refusing is allowed but must stay rare, or the checks above would pass without anything being
  // cut.
  EXPECT_LT(refused, 10);
}

TEST(SplitArea, LabelsBothSidesAndCountsOn) {
  TestDrawing drawing{Rectangle(100, 60)};
  // The record asks for labels and for inserts, with the text L, the number 7, a label width of 4
  // and a distance of 3 from the cut.
  Split(drawing, kAcross.Reversed(), {true, true, "L", 7, 4, 3});
  ASSERT_EQ(CountOfClass<TZorInsert>(drawing), 2);
  for (const TInsertPtr& piece : OfClass<TZorInsert>(drawing.Shapes())) {
    // Starts empty and grows over the curves on the mark port, so that it ends as the bounds of
    // the whole label.
    TRect2D label;
    for (const TCurvePtr& curve : piece->GetLeafCurves()) {
      if (curve->GetChannelPort() == kMarkPort) label.Extend(curve->GetBoundBox());
    }
    EXPECT_NEAR(label.Width(), 4, 0.01);
    EXPECT_NEAR(label.DistanceTo({50, 30}), 3, 0.6);
  }
  // The first line ends inside the lower piece, cuts nothing and uses no number. The second
  // crosses both halves and uses two, so after 7 for the first cut the counter goes over 8 and 9
  // to 10.
  drawing.Click({20, -5}).Click({20, 28}).Click({80, -5}).Click({80, 70});
  EXPECT_EQ(shaping::TCADSnipCmd::Params.Num, 10);
  EXPECT_THAT(drawing.Command().GetCmdParamToStr(), testing::HasSubstr(R"("Mark":"L","Num":10)"));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(SplitArea, RefusesLabelSizesBeyondTheBound) {
  TestDrawing drawing{Rectangle(100, 60)};
  const std::string before = drawing.Xml();
  // The width is refused when too large in either sign, and so is the distance. This happens as
  // the command starts, before a click, and the message names the offending value.
  const std::pair<TCADSnipParam, double> refused[] = {{{true, false, "L", 1, 1e300, 3}, 1e300},
                                                      {{true, false, "L", 1, -1e300, 3}, -1e300},
                                                      {{true, false, "L", 1, 4, 1e300}, 1e300}};
  for (const auto& [param, size] : refused) {
    EXPECT_TRUE(drawing.RunWith("SplitArea", param).Cancelled());
    EXPECT_TRUE(drawing.Said(DravikStrs::SizeBeyondBoundMessage(size)));
  }
  EXPECT_EQ(drawing.Xml(), before);
  // Without labels their sizes do not matter.
  Split(drawing, kAcross, {false, false, "L", 1, 1e300, 1e300});
  EXPECT_EQ(drawing.Shapes().size(), 2U);
}

TEST(SplitArea, OpensOnlyCrossedInsertsAndLosesNothingOfThem) {
  for (const bool addBlock : {false, true}) {
    const TInsertPtr apart = Part(Outline(Rectangle({0, 100}, {10, 110})));
    // These lie in the part but off the line. The nested insert is not crossed and must stay an
    // insert when the part around it is opened.
    const TZorShapeList inner{Circle({80, 50}, 3), std::make_shared<TZorText>("A", TPoint2D{5, 5}, 5),
                              Block({Circle({20, 50}, 2)})->NewInsert({})};
    TestDrawing drawing{Part(Outline(Rectangle(100, 60)), inner), apart};
    Split(drawing, kAcross, {.AddBlock = addBlock});
    ExpectAreas(drawing, {3000, 3000, 9 * kPi, 4 * kPi, 100});
    EXPECT_EQ(CountOfClass<TZorText>(drawing), 1);
    // The insert apart and the nested one remain in both runs; with AddBlock the two pieces add
    // two more.
    EXPECT_EQ(CountOfClass<TZorInsert>(drawing), addBlock ? 4 : 2);
    EXPECT_FALSE(apart->IsDeleted());
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(SplitArea, ShiftSnapsThePreviewAndTheCut) {
  TestDrawing drawing{Rectangle(100, 60)};
  // From (-10, 20) the pointer is 10 across and 30 up, so the preview turns vertical and ends at
  // (-10, 50).
  drawing.RunWith("SplitArea", TCADSnipParam{}).Click({-10, 20}).Move({0, 50}, {.Shift = true});
  ASSERT_EQ(drawing.View().Canvas().Strokes().size(), 1U);
  EXPECT_EQ(drawing.View().Canvas().Strokes().front().Path.EndPoint(), (TPoint2D{-10, 50}));
  // The distances are equal here, 120 each way, and the line turns horizontal: at height 20 it
  // leaves 100 * 20 = 2000 below and 4000 above.
  drawing.Click({110, 140}, {.Shift = true});
  ExpectAreas(drawing, {2000, 4000});
}

}  // namespace
}  // namespace dravik::test
