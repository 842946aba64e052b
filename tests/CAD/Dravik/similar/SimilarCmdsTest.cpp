#include <gtest/gtest.h>

#include "CAD/Dravik/similar/BatchEditCmdParam.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::similar {
namespace {

using namespace test;

/// An L-shaped source, and its moved, turned, reversed and mirrored copies.
class SimilarCommands : public testing::Test {
 protected:
  SimilarCommands() {
    for (const TMatrix2D& placement : kPlacements)
      FDrawing.Add(Polygon({{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 20}, {0, 20}}))->TransformBy(placement);
    FShapes = FDrawing.Shapes();
    FShapes[3]->ReverseDir();
  }

  /// Which places in the drawing hold a circle, each at the image of (5, 5).
  std::vector<int> CirclePlaces() {
    std::vector<int> places;
    const TZorShapeList shapes = FDrawing.Shapes();
    EXPECT_EQ(shapes.size(), kPlacements.size());
    for (int i = 0; i < CountOf(shapes); ++i) {
      const TCirclePtr circle = As<TZorCircle>(shapes[i]);
      if (circle && circle->GetCenterPoint().Equals(kPlacements.at(i).Transform({5, 5}))) places.push_back(i);
    }
    return places;
  }

  const std::vector<TMatrix2D> kPlacements{{},
                                           TMatrix2D::Translation({50, 7}),
                                           TMatrix2D::Rotation(DegToRad(37), {-100, 40}),
                                           TMatrix2D::Translation({100, 0}),
                                           TMatrix2D::Scaling(-1, 1, {-20, 0})};
  TestDrawing FDrawing;
  TZorShapeList FShapes;
};

TEST_F(SimilarCommands, SelectSimilarAddsAllButTheMirrorImageOrOnlyTheUnturned) {
  TCADCommandManager& manager = FDrawing.View().CommandManager();
  EXPECT_FALSE(manager.ExecuteAction("SelectSimilar"));
  EXPECT_TRUE(FDrawing.Run("SelectSimilar").View().Selection().empty());

  FDrawing.Select({FShapes[0]});
  manager.ExecuteAction("SelectSimilar");
  EXPECT_EQ(FDrawing.View().Selection(), (TZorShapeList{FShapes[0], FShapes[1], FShapes[2], FShapes[3]}));
  EXPECT_TRUE(FDrawing.Run("SelectSimilar").Cancelled());

  FDrawing.Select({FShapes[0]});
  manager.ExecuteAction("SelectSimilar1");
  EXPECT_EQ(FDrawing.View().Selection(), (TZorShapeList{FShapes[0], FShapes[1], FShapes[3]}));
}

TEST_F(SimilarCommands, BatchEditPutsTheNewShapeAtItsImageInEachMatch) {
  const std::pair<TBatchEditCmdParam, std::vector<int>> cases[] = {
      {{.IsBatchEdit = true}, {0, 1, 2, 3}},
      {{.CoDir = true, .IsBatchEdit = true}, {0, 1, 3}},
      {{.IsBatchEdit = true, .coClockwise = true}, {0, 1, 2}},
      {{}, {0}}};
  for (auto [param, places] : cases) {
    param.ShapeOrg = FShapes[0];
    EXPECT_TRUE(FDrawing.RunWith("BatchEdit", param).Cancelled());
    param.ShapeNew = Circle({5, 5}, 2);
    FDrawing.RunWith("BatchEdit", param);
    EXPECT_EQ(CirclePlaces(), places);
    EXPECT_TRUE(FDrawing.UndoAndRedoRestore());
    FDrawing.Undo();
  }
}

TEST_F(SimilarCommands, BatchEditUsesUpANewShapeFromTheDrawingAndKeepsToThePort) {
  FShapes[1]->SetChannelPort(2);
  FDrawing.RunWith("BatchEdit", TBatchEditCmdParam{FShapes[0], FDrawing.Add(Circle({5, 5}, 2)), false, true});
  EXPECT_EQ(CirclePlaces(), (std::vector{0, 2, 3}));
  EXPECT_TRUE(FDrawing.UndoAndRedoRestore());
}

TEST_F(SimilarCommands, BatchEditCancelsForASourceThatIsNotInTheDrawing) {
  FShapes[0]->Remove();
  for (const TShapePtr& source : {FShapes[0], CloneOf(FShapes[1])})
    EXPECT_TRUE(FDrawing.RunWith("BatchEdit", TBatchEditCmdParam{source, Circle({5, 5}, 2), false, true}).Cancelled());
}

TEST_F(SimilarCommands, BatchEditChangesShapesOfTheSameClassInPlace) {
  const TPolylinePtr square = Rectangle(4, 4);
  FDrawing.RunWith("BatchEdit", TBatchEditCmdParam{FShapes[0], square, false, true});
  square->TranslateBy({1, 1});
  EXPECT_EQ(FDrawing.Shapes(), FShapes);
  EXPECT_TRUE(FShapes[2]->GetBoundBox().CenterPoint().Equals(kPlacements[2].Transform({2, 2})));
  EXPECT_TRUE(FDrawing.UndoAndRedoRestore());
}

TEST(BatchEdit, SwapsInsertsSoThatTheirOwnShapesOutlastAnUndo) {
  const TBlockPtr block = Block({Rectangle(10, 5)});
  TestDrawing drawing{block->NewInsert({0, 0}), block->NewInsert({50, 0}, kHalfPi)};
  const TCurveList before = drawing.Curves();
  drawing.RunWith("BatchEdit", TBatchEditCmdParam{drawing.Shapes()[0], Part(Circle({5, 0}, 2)), false, true});
  EXPECT_TRUE(drawing.Curves().at(1)->GetBoundBox().CenterPoint().Equals({50, 5}));
  EXPECT_EQ(drawing.Undo().Curves(), before);
}

}  // namespace
}  // namespace dravik::similar
