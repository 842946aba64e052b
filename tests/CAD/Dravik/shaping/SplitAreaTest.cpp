#include <random>

#include "CAD/Dravik/DravikStrs.h"
#include "CAD/Dravik/shaping/SnipCmd.h"
#include "tests/CAD/Dravik/shaping/Contours.h"

namespace dravik::test {
namespace {

using shaping::TCADSnipParam;

constexpr TLine2D kAcross{{-10, 30}, {110, 30}};
constexpr double kHole = 100 * kPi;

void Split(TestDrawing& drawing, const TLine2D& line = kAcross, const TCADSnipParam& param = {}) {
  drawing.RunWith("SplitArea", param).Click(line.StartPt).Click(line.EndPt);
}

/// The rectangle with a notch of 20 by 40 from above.
TCurvePtr Fork() { return Polygon({{0, 0}, {100, 0}, {100, 60}, {60, 60}, {60, 20}, {40, 20}, {40, 60}, {0, 60}}); }

TEST(SplitArea, CutsAPartThroughItsHole) {
  for (const bool addBlock : {false, true}) {
    TestDrawing drawing{Rectangle(100, 60), Circle({50, 30}, 10)};
    Split(drawing, kAcross, {.AddBlock = addBlock});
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
  EXPECT_EQ(drawing.Shapes().size(), 3U);
  EXPECT_EQ(drawing.Curves().size(), 4U);
  EXPECT_FALSE(apart->IsDeleted());
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(SplitArea, CutsEveryChordAndNothingElse) {
  const auto plate = [] { return Rectangle(100, 60); };
  const auto hole = [] { return Circle({50, 30}, 10); };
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

TEST(SplitArea, CutsAcrossTheSlitOfAnEarlierLine) {
  for (const TLine2D across : {TLine2D{{20, -10}, {20, 70}}, TLine2D{{20, 70}, {20, -10}}}) {
    TestDrawing drawing{Rectangle(100, 60), Circle({50, 30}, 10)};
    Split(drawing, {{-10, 30}, {50, 30}});
    Split(drawing, across);
    ExpectAreas(drawing, {600, 600, 4800 - kHole});
  }
}

TEST(SplitArea, KeepsTheMaterialAndItsSideOnAnyLine) {
  std::mt19937 random(1);
  for (int i = 0; i < 60; ++i) {
    const TCurvePtr outline = Outline(i % 2 ? TCurvePtr(Circle({50, 30}, 70)) : Fork());
    TestDrawing drawing{outline, Circle({20, 30}, 12), AsPolyBezier(*Circle({80, 35}, 12)),
                        Rectangle({30, 5}, {70, 15})};
    const auto material = [&] {
      double sum = 0;
      for (const TCurvePtr& curve : drawing.Curves()) sum += std::abs(curve->Area()) * (curve->GetIsFill() ? 1 : -1);
      return sum;
    };
    const double before = material();
    const auto height = [&] { return 1 + static_cast<double>(random() % 5800) / 100; };
    Split(drawing, {{-30, height()}, {130, height()}});
    EXPECT_NEAR(material(), before, 0.05) << i;
    EXPECT_GE(std::ranges::count_if(drawing.Curves(), &TZorCurve::GetIsFill), 2) << i;
  }
}

TEST(SplitArea, LabelsBothSidesAndCountsOn) {
  TestDrawing drawing{Rectangle(100, 60)};
  Split(drawing, kAcross.Reversed(), {true, true, "L", 7, 4, 3});
  ASSERT_EQ(CountOfClass<TZorInsert>(drawing), 2);
  for (const TInsertPtr& piece : OfClass<TZorInsert>(drawing.Shapes())) {
    TRect2D label;
    for (const TCurvePtr& curve : piece->GetLeafCurves()) {
      if (curve->GetChannelPort() == kMarkPort) label.Extend(curve->GetBoundBox());
    }
    EXPECT_NEAR(label.Width(), 4, 0.01);
    EXPECT_NEAR(label.DistanceTo({50, 30}), 3, 0.6);
  }
  drawing.Click({20, -5}).Click({20, 28}).Click({80, -5}).Click({80, 70});
  EXPECT_EQ(shaping::TCADSnipCmd::Params.Num, 10);
  EXPECT_THAT(drawing.Command().GetCmdParamToStr(), testing::HasSubstr(R"("Mark":"L","Num":10)"));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(SplitArea, RefusesLabelSizesBeyondTheBound) {
  TestDrawing drawing{Rectangle(100, 60)};
  const std::string before = drawing.Xml();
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
    const TZorShapeList inner{Circle({80, 50}, 3), std::make_shared<TZorText>("A", TPoint2D{5, 5}, 5),
                              Block({Circle({20, 50}, 2)})->NewInsert({})};
    TestDrawing drawing{Part(Outline(Rectangle(100, 60)), inner), apart};
    Split(drawing, kAcross, {.AddBlock = addBlock});
    ExpectAreas(drawing, {3000, 3000, 9 * kPi, 4 * kPi, 100});
    EXPECT_EQ(CountOfClass<TZorText>(drawing), 1);
    EXPECT_EQ(CountOfClass<TZorInsert>(drawing), addBlock ? 4 : 2);
    EXPECT_FALSE(apart->IsDeleted());
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(SplitArea, ShiftSnapsThePreviewAndTheCut) {
  TestDrawing drawing{Rectangle(100, 60)};
  drawing.RunWith("SplitArea", TCADSnipParam{}).Click({-10, 20}).Move({0, 50}, {.Shift = true});
  ASSERT_EQ(drawing.View().Canvas().Strokes().size(), 1U);
  EXPECT_EQ(drawing.View().Canvas().Strokes().front().Path.EndPoint(), (TPoint2D{-10, 50}));
  drawing.Click({110, 140}, {.Shift = true});
  ExpectAreas(drawing, {2000, 4000});
}

}  // namespace
}  // namespace dravik::test
