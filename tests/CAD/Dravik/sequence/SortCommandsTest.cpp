#include "CAD/Dravik/sequence/SortParam.h"
#include "host/app/Settings.h"
#include "host/kernel/VyCoedgeNode.h"
#include "tests/CAD/Dravik/sequence/SortFixture.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::sequence {
namespace {

using testing::StartsWith;

TInsertPtr PartWithRowOfHoles() {
  return Part(Square("outline", {0, 0}, 100),
              {Square("70", {70, 5}, 5), Square("10", {10, 5}, 5), Square("50", {50, 5}, 5), Square("30", {30, 5}, 5)});
}

TEST(SortParam, DefaultsTurningAndText) {
  std::vector<TPortionPtr> plates;
  TSortParam param{.SortPlates = &plates, .OuterSortType = 3};
  param.SetDefault();
  EXPECT_EQ(param.SortPlates, &plates);
  EXPECT_THAT(RecordToText(param),
              StartsWith(R"({"ApplyAll":false,"SortPlates":null,"CheckNum":3,"OuterSortType":15)"));

  for (const auto& [style, turned] : {std::pair{5, 8}, {6, 7}, {7, 5}, {8, 6}, {15, 15}}) {
    param = {.OuterSortType = style,
             .InterSortType = style,
             .OuterAIFixDir = 1,
             .HeatDistributedRowNum = 4,
             .TinyMaxWidth = 3};
    param.Rotate90();
    EXPECT_EQ(RecordToText(param), RecordToText(TSortParam{.OuterSortType = turned,
                                                           .InterSortType = turned,
                                                           .OuterAIFixDir = 2,
                                                           .GridIsVertical = true,
                                                           .InnerGridIsVertical = true,
                                                           .HeatDistributedColNum = 4,
                                                           .TinyMaxHeight = 3}));
  }
}

TEST(SortCommand, UndoRestoresEveryOrderStartDirectionAndFill) {
  for (const int style : {1, 17, 100, 16}) {
    const TCurvePtr jointed = Arc({50, 50}, 20, 10, 130);
    jointed->AddMicroConnect(0.3, 1);
    const TBlockPtr block = Block({Outline(Rectangle(100, 80)), Circle({80, 20}, 5), jointed, Line({90, 70}, {10, 75}),
                                   Line({12, 5}, {88, 5}), Circle({20, 20}, 5)});
    TestDrawing drawing{block->NewInsert({400, 10}, 0.3),
                        Line({150, -20}, {5, -20}),
                        Line({160, -20}, {300, -25}),
                        Square("", {-200, 0}, 90),
                        Circle({-150, 50}, 10),
                        block->NewInsert({200, 30}),
                        Line({0, 0}, {9, 9})};
    drawing.Shapes().back()->Remove();
    drawing.Portion().Settings.HomeRef = {-1, -3};
    const double length = TotalLength(drawing.Curves());
    const TCurvePtr loose = As<TZorCurve>(drawing.Shapes()[4]);

    drawing.RunWith("sort", TSortParam{.OuterSortType = style,
                                       .OuterSortStartPt = true,
                                       .OuterCanReverse = true,
                                       .ChangeFill = true,
                                       .OutmostDemand = true});
    EXPECT_TRUE(drawing.Said("Sorted in"));
    EXPECT_NEAR(TotalLength(drawing.Curves()), length, 1e-9);
    EXPECT_EQ(loose->GetIsFill(), style != 16);
    EXPECT_EQ(block->GetOutSide() == TZorDemandSide::Hole, style != 16);
    EXPECT_TRUE(drawing.UndoAndRedoRestore()) << style;
    EXPECT_EQ(drawing.Undo().Portion().GetShapes().OutermostDemand, TZorDemandSide::Hole);
    EXPECT_EQ(block->GetOutSide(), TZorDemandSide::Outline);
  }
}

TEST(SortCommand, ReversesOpenCurvesOnlyWithBothOptionsAlsoInsideParts) {
  for (const auto& [moves, reverses] : {std::pair{true, true}, {true, false}, {false, true}}) {
    TestDrawing drawing{Line({50, 0}, {5, 0}), Block({Line({90, 0}, {60, 0})})->NewInsert({0, 0})};
    const TCurveList lines = drawing.Curves();
    drawing.RunWith("DrawSortFromNest", TSortParam{.OuterSortStartPt = moves, .OuterCanReverse = reverses});
    for (const TCurvePtr& line : lines) EXPECT_EQ(line->GetStartPoint().X < line->GetEndPoint().X, moves && reverses);
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(SortCommand, SortsWithinPartsButNotFlyCutsOrOnAPlate) {
  const auto innerOrder = [](TEnvironmentKind kind, bool isFlyCut) {
    const TInsertPtr part = PartWithRowOfHoles();
    part->GetBlock()->SetFlagBit(TZorBlock::kFlyScanBit, isFlyCut);
    TestDrawing drawing{part};
    drawing.View().EnvironmentKind = kind;
    drawing.Run("sort");
    return Names(part->GetLeaves());
  };
  EXPECT_EQ(innerOrder(TEnvironmentKind::Drawing, false), "10 30 50 70 outline");
  EXPECT_EQ(innerOrder(TEnvironmentKind::Drawing, true), "70 10 50 30 outline");
  EXPECT_EQ(innerOrder(TEnvironmentKind::Plate, false), "70 10 50 30 outline");
}

TEST(SortCommand, MovesACommonLineGroupAsOneAndLeavesItsMembersAlone) {
  const TInsertPtr first = Named("first", PartWithRowOfHoles());
  const TInsertPtr second = Named("second", first->GetBlock()->NewInsert({100, 0}));
  TestDrawing drawing{Square("far", {500, 0}, 10), second, first};
  drawing.Portion().GetTopNode().AddGroup({second, first}, {Rectangle(200, 100), Line({100, 0}, {100, 100})});
  drawing.RunWith("sort", TSortParam{.OuterSortStartPt = true, .OuterCanReverse = true});
  EXPECT_EQ(Names(drawing.Shapes()), "second first far");
  EXPECT_EQ(Names(first->GetLeaves()), "70 10 50 30 outline");
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(SortCommand, AnOutlineDrawnWithTabsFollowsItsHolesAndTheyStayHoles) {
  const auto half = [](std::vector<TZorPolyPoint> points) {
    const auto piece = Named("half", std::make_shared<TZorLwPolyline>(std::move(points)));
    piece->SetChannelPort(1);
    return piece;
  };
  for (const int style : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 17, 18, 100, 1000}) {
    for (const bool moves : {false, true}) {
      const TCurveList rib{half({{{0, 0}}, {{90, 0}}, {{90, 39.5}}}), Square("hole", {60, 10}, 20),
                           half({{{0, 0.5}}, {{0, 40}}, {{90, 40}}}), Square("hole", {10, 10}, 9)};
      TestDrawing drawing{rib[0], rib[1], rib[2], rib[3]};
      drawing.RunWith(
          "sort",
          TSortParam{.OuterSortType = style, .OuterSortStartPt = moves, .OuterCanReverse = true, .ChangeFill = true});
      EXPECT_EQ(Names(drawing.Shapes()), "hole hole half half") << style;
      for (const TCurvePtr& curve : rib) EXPECT_EQ(curve->GetIsFill(), !curve->GetIsClosed()) << style;
      if (style == 1) {
        const TCurveList cut = drawing.Curves();
        EXPECT_EQ(cut[2]->GetEndPoint().Equals(cut[3]->GetStartPoint(), 1), moves);
      }
      EXPECT_TRUE(drawing.UndoAndRedoRestore()) << style;
    }
  }
}

TEST(SortCommand, FollowsThePortionAndTheDialog) {
  TestDrawing drawing{Square("low", {0, 0}, 50), Square("mark", {5, 5}, 9, kMarkPort), Square("high", {60, 90}, 50),
                      Square("tiny", {200, 50}, 5)};
  const auto order = [&](const TSortParam& param) { return Names(drawing.RunWith("sort", param).Shapes()); };
  EXPECT_EQ(order({.OuterSortType = 6}), "mark tiny high low");
  EXPECT_EQ(order({.OuterSortType = 5, .TinyFirst = true, .FindTinyStyle = 1}), "mark tiny low high");
  DialogSettings().GetDialogSettings("TdlgSequence2").SetInteger("MarkGroupStyle", 1);
  EXPECT_EQ(order({.OuterSortType = 6}), "tiny high mark low");
  drawing.Portion().Settings = {.Extent = {}, .HomeRef = {300, 50}, .State = 17};
  EXPECT_EQ(order({}), "tiny high mark low");
  EXPECT_EQ(drawing.Portion().Settings.State, 1);
  drawing.Portion().Settings.IsAxisSwapped = true;
  EXPECT_EQ(order({.OuterSortType = 5}), "high tiny mark low");
}

TEST(SortCommand, ChecksTheLeadsOnRequestAndUndoesThatToo) {
  for (const bool checks : {false, true}) {
    const TCurvePtr hole = Circle({50, 50}, 2);
    hole->SetLeadIn({.Kind = TLeadKind::Line, .Angle = kHalfPi, .Length = 30});
    TestDrawing drawing{Outline(Rectangle(100, 100)), hole};
    drawing.RunWith("sort", TSortParam{.OuterSortStartPt = true, .CheckLeadline = checks, .AutoTest = true});
    EXPECT_EQ(hole->GetLeadInInvalid(), checks);
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(SortCommand, CancelsOnAnEmptyDrawingAndRefusesAnUnknownStyle) {
  TestDrawing drawing;
  EXPECT_TRUE(drawing.Run("sort").Cancelled());
  drawing.Add(Rectangle(10, 10));
  EXPECT_THROW(drawing.RunWith("sort", TSortParam{.OuterSortType = 2}), EAssertionFailed);
  EXPECT_FALSE(drawing.View().IsProgressOpen());
}

TEST(SortBlockCommand, SortsTheOneSelectedInsertAlsoInTheHeatStyle) {
  const std::vector<std::pair<TSortParam, std::string>> cases{
      {{.OuterSortType = 6, .OuterSortStartPt = true}, "70 50 30 10 outline"},
      {{.OuterSortType = 17}, "10 30 50 70 outline"},
      {{.OuterSortType = 17, .HeatSkipDist = 30}, "10 50"},
      {{.OuterSortType = 17, .HeatType = 1, .HeatDistributedColNum = 2}, "10 50"}};
  for (const auto& [param, order] : cases) {
    const TInsertPtr part = PartWithRowOfHoles();
    const TInsertPtr other = part->GetBlock()->NewInsert({200, 0});
    TestDrawing drawing{other, part, Rectangle(5, 5)};
    EXPECT_TRUE(drawing.Select({part, other}).RunWith("sortblock", param).Cancelled());
    EXPECT_TRUE(drawing.Select({drawing.Shapes().back()}).RunWith("sortblock", param).Cancelled());
    drawing.Select({part}).RunWith("sortblock", param);
    EXPECT_THAT(Names(part->GetLeaves()), StartsWith(order));
    EXPECT_EQ(Names(other->GetLeaves()), "70 10 50 30 outline");
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(SortTour, AdvancesAlongTheFixedAxis) {
  for (const int fixedDir : {1, 2}) {
    TestDrawing drawing;
    for (int cell = 0; cell < 25; ++cell) drawing.Add(Circle({cell % 5 * 20.0, cell / 5 * 20.0}, 3));
    const TCurveList order = drawing.SelectAll().RunWith("sort", TSortParam{.OuterAIFixDir = fixedDir}).Curves();
    double front = 0;
    for (const TCurvePtr& hole : order) {
      const double reached = fixedDir == 1 ? hole->GetStartPoint().X : hole->GetStartPoint().Y;
      EXPECT_GT(reached, front - 21) << "direction " << fixedDir << " goes back more than one row";
      front = std::max(front, reached);
    }
  }
}

}  // namespace
}  // namespace dravik::sequence
