/*
 * Exercises inserts, which place a block in a drawing by holding their own copies of its shapes,
 * each linked to the block member it came from. Edits to a copy stay in that insert, and the links
 * let one insert find the counterpart of a curve in another. The tests follow this through
 * nesting, scaling, exploding and the outline that makes an insert a part. They also cover how a
 * document finds blocks by name and inserts by block, and how fill changes are undone.
 */
#include <gmock/gmock.h>

#include "host/kernel/CurveFillDictionary.h"
#include "host/kernel/ZorPolyBezier.h"
#include "tests/host/kernel/DocumentSamples.h"

namespace dravik {
namespace {

using namespace document_samples;

TEST(Insert, HoldsLinkedCopiesInDrawingCoordinatesThatNoOtherEditReaches) {
  const TBlockPtr block = Plate();
  block->SetBasePoint({100, 0});
  const TInsertPtr turned = block->NewInsert({200, 200}, kHalfPi);
  const TInsertPtr mirrored = block->NewInsert({0, 0}, 0, 1, -1);
  // The plate spans 100 by 60 from the origin. With base point {100, 0} and a quarter turn, a
  // point {x, y} lands at {200 - y, 100 + x}, hence X from 140 to 200 and Y from 100 to 200.
  EXPECT_TRUE(SameBox(turned->GetBoundBox(), {{140, 100}, {200, 200}}));
  EXPECT_TRUE(turned->GetStartPoint().Equals({200, 200}));
  EXPECT_NEAR(turned->GetRotation(), kHalfPi, 1e-12);
  EXPECT_EQ(mirrored->GetScale(), (TPoint2D{1, -1}));
  EXPECT_TRUE(mirrored->GetBound()->IsClockwise());

  const TCurvePtr hole = turned->GetNearestCurve({170, 120})->Curve;
  const TCurvePtr relative = mirrored->GetRelativeCurve(*hole);
  EXPECT_EQ(hole->Link(), block->GetShapes().GetShape(1));
  // The hole is centred at {20, 30} in the block; less the base point and with Y flipped that
  // gives {-80, -30}.
  EXPECT_TRUE(relative->GetBoundBox().CenterPoint().Equals({-80, -30}));

  hole->SetChannelPort(3);
  block->GetShapes().GetShape(1)->Remove();
  // Neither setting the same block again nor refreshing rebuilds the copies, so the hole keeps its
  // port and outlives the deletion of its block member. Only an insert made afterwards lacks the
  // hole.
  turned->SetBlock(block);
  turned->Refresh();
  EXPECT_EQ(turned->GetLeafCurves().back(), hole);
  EXPECT_THAT(turned->GetUsedChannels(), testing::ElementsAre(1, 3));
  EXPECT_THAT(mirrored->GetUsedChannels(), testing::ElementsAre(1));
  EXPECT_EQ(block->NewInsert({})->GetShapeCount(), 1);
  relative->Remove();
  EXPECT_EQ(mirrored->GetRelativeCurve(*hole), nullptr);
}

TEST(Insert, TellsTheCopiesOfOneInnerBlockApart) {
  const TBlockPtr plate = Plate();
  const TBlockPtr pair = BlockOf({plate->NewInsert({0, 0}), plate->NewInsert({200, 0})});
  const TInsertPtr lower = pair->NewInsert({0, 0});
  const TInsertPtr upper = pair->NewInsert({0, 100});
  ASSERT_EQ(lower->GetLeafCurves().size(), 4U);
  // The four leaves link to just two plate members, so the link alone can't tell the pairs apart;
  // the way through the inner inserts must count too.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(upper->GetRelativeCurve(*lower->GetLeafCurves()[i]), upper->GetLeafCurves()[i]);
  EXPECT_EQ(plate->NewInsert({})->GetRelativeCurve(*lower->GetLeafCurves()[3])->Link(), plate->GetShapes().GetShape(1));

  upper->GetLeafCurves()[3]->TranslateBy({1000, 0});
  // The hole of the second plate reaches X = 200 + 20 + 5 = 225 before the shift by 1000. The box
  // of the outer insert has to notice a change two levels down.
  EXPECT_DOUBLE_EQ(upper->GetBoundBox().Max.X, 1225);
}

TEST(Insert, FindsItsOutlineAnewAfterEveryChangeThatBearsOnIt) {
  const TBlockPtr block = Plate();
  const TInsertPtr part = block->NewInsert({10, 0});
  const TCurvePtr outline = part->GetLeafCurves()[0];
  EXPECT_EQ(part->GetBound(), outline);
  outline->SetPathStart({110, 60});
  EXPECT_TRUE(part->NodeStart().Equals({110, 60}));
  part->NodeReverse();
  EXPECT_TRUE(outline->IsClockwise());
  EXPECT_FALSE(part->GetLeafCurves()[1]->IsClockwise());

  const TCurvePtr neighbour = Outline({200, 0}, {210, 10});
  part->GetShapes().Add(neighbour);
  // With two outlines side by side no single one bounds the insert, so it is no part. Setting the
  // neighbour's kind to 0 takes it out of the running.
  EXPECT_FALSE(part->IsPart());
  neighbour->SetKind(0);
  EXPECT_TRUE(part->IsPart());
  outline->Remove();
  EXPECT_FALSE(part->IsPart());
  outline->Restore();
  EXPECT_TRUE(part->NodeIsClosed());

  block->SetFlagBit(TZorBlock::kFlyScanBit, true);
  EXPECT_FALSE(part->NodeIsClosed());
  // In this mode the extent comes from the bounding box, X from 10 to 210 and Y from 0 to 60, and
  // the end from the neighbour, the last shape.
  EXPECT_DOUBLE_EQ(part->NodeArea(), 200 * 60);
  EXPECT_TRUE(part->NodeEnd().Equals({200, 0}));
  // The outline is given in block coordinates, so the insert at {10, 0} shows it shifted by 10. It
  // takes effect although the flag is still set.
  block->SetOutLineB(Outline({0, 0}, {5, 5}));
  EXPECT_TRUE(part->NodeIsClosed());
  EXPECT_TRUE(SameBox(part->NodeLoop().BoundBox(), {{10, 0}, {15, 5}}));
}

TEST(Insert, UnequalScalingReplacesACircleInItsPlaceWithItsLinkAndMarks) {
  const TInsertPtr part = Plate()->NewInsert({});
  const TShapePtr member = part->GetShapes().GetShape(1)->Link();
  part->GetShapes().GetShape(1)->Remove();
  part->TransformBy(TMatrix2D::Scaling(2, 1));
  // Fetched anew after the transform, since a circle can't hold an ellipse and another object now
  // sits in slot 1.
  const TShapePtr hole = part->GetShapes().GetShape(1);
  EXPECT_EQ(part->GetShapeCount(), 2);
  EXPECT_TRUE(Is<TZorPolyBezier>(hole) && hole->IsDeleted());
  EXPECT_EQ(hole->Link(), member);
  // The circle was 10 wide and X is doubled. The tolerance is coarse because Bezier curves only
  // approximate a circle.
  EXPECT_NEAR(hole->GetBoundBox().Width(), 20, 1e-3);
}

TEST(Insert, ExplodesIntoClonesInItsPlaceWithTheOutlineLast) {
  TZorDocPortion portion;
  const TInsertPtr nested = AddTo(portion, BlockOf({Plate()->NewInsert({0, 0}), LineAt(7)})->NewInsert({100, 0}));
  AddTo(portion, LineAt(9));
  portion.GetShapes().ExplodeAllInserts();
  // The numbers are start points in X: the hole at 100 + 20 + 5, then its outline at 100, the line
  // at 100 + 7 and the untouched 9. The outline comes after the hole of its own plate, not at the
  // end of everything.
  EXPECT_THAT(Order(TZorShapes(portion.GetShapes().Live())), testing::ElementsAre(125, 100, 107, 9));
  EXPECT_TRUE(nested->IsDeleted());
  EXPECT_EQ(nested->GetLeaves().size(), 3U);
  EXPECT_EQ(nested->GetLeaves()[2]->ParentInsert(), nested.get());
}

TEST(Insert, TakesCornerRingsFromItsBlockAlsoWhenNested) {
  TCADDocument document;
  const TBlockPtr plate = Plate();
  const TInsertPtr nested = AddTo(document.Drawing(), BlockOf({plate->NewInsert({})})->NewInsert({}));
  plate->GetBound()->SetCornerRing({.RingSize = 2, .Kind = 1});
  plate->GetBound()->SetChannelPort(5);
  plate->UpdateReferencingInserts();
  EXPECT_EQ(nested->GetLeafCurves()[0]->GetCornerRing().RingSize, 2);
  // The port stays at 1: the update carries over the corner ring of the block member but not its
  // channel port.
  EXPECT_EQ(nested->GetLeafCurves()[0]->GetChannelPort(), 1);
  EXPECT_EQ(nested->GetLeafCurves()[1]->GetCornerRing().Kind, 0);
}

TEST(Insert, IsFoundAsAPlacementWhileItLiesInTheDocument) {
  TCADDocument document;
  const TBlockPtr plate = Plate();
  const TInsertPtr first = AddTo(document.Drawing(), plate->NewInsert({}));
  const TInsertPtr other = AddTo(document.Drawing(), Plate()->NewInsert({0, 100}));
  const TBlockPtr pair = BlockOf({plate->NewInsert({})});
  const TInsertPtr assembly = pair->NewInsert({0, 200});
  document.AddPortion(std::make_shared<TZorDocPortion>()).GetShapes().Add(assembly);
  const TInsertPtr member = OfClass<TZorInsert>(pair->GetShapes().All()).at(0);
  const TInsertPtr nested = OfClass<TZorInsert>(assembly->GetShapes().All()).at(0);
  // Places the same block but lies in no document, so it must not be found.
  const TInsertPtr loose = plate->NewInsert({0, 300});
  ASSERT_FALSE(loose->GetDocument());
  TCADDocument elsewhere;
  AddTo(elsewhere.Drawing(), plate->NewInsert({0, 400}));
  const auto placing = [&] { return InsertsPlacing(document, {plate}); };
  // The member counts although it lies in a block, as the assembly brings that block into the
  // document.
  EXPECT_THAT(placing(), testing::ElementsAre(first, member, nested));
  EXPECT_THAT(InsertsPlacing(elsewhere, {plate}), testing::SizeIs(1));

  // A deleted one counts, as a removal undone brings it back; one taken out, or placing another block, does not.
  first->Remove();
  EXPECT_THAT(placing(), testing::ElementsAre(first, member, nested));
  first->Restore();
  document.Drawing().GetShapes().Remove(*first);
  EXPECT_THAT(placing(), testing::ElementsAre(member, nested));
  document.Drawing().GetShapes().Add(first);
  other->SetBlock(plate);
  // The insert added again now lies behind the other one in the drawing, yet it still leads the
  // result.
  EXPECT_THAT(placing(), testing::ElementsAre(first, member, nested, other));
  assembly->GetShapes().Clear();
  EXPECT_THAT(placing(), testing::ElementsAre(first, member, other));
}

TEST(Insert, FindsItsBlockByANameThatTheDocumentKeepsUnique) {
  TCADDocument document;
  std::set<std::string> names;
  for (const char* name : {"Plate", "Plate_1", "Plate", "Plate", "", ""}) {
    const TBlockPtr block = BlockOf({LineAt(CountOf(names))}, name);
    document.AddBlock(block);
    // Adding the same block a second time is harmless: it is neither listed twice nor renamed, as
    // the count of 6 below confirms.
    document.AddBlock(block);
    const auto insert = std::make_shared<TZorCADInsert>();
    insert->SetRefBlockName(block->GetName());
    // Each block holds a line numbered by its turn, so the copied shape tells which block the name
    // led to.
    EXPECT_THAT(Order(AddTo(document.Drawing(), insert)->GetShapes()), testing::ElementsAre(CountOf(names)));
    EXPECT_TRUE(names.insert(block->GetName()).second);
  }
  EXPECT_EQ(document.Blocks().size(), 6U);
  // A rename goes through the same check as an addition, so the first block keeps the name and
  // this one gets another.
  document.Blocks()[5]->SetName("Plate");
  EXPECT_EQ(document.BlockByName("Plate"), document.Blocks()[0]);
  EXPECT_EQ(document.BlockByName(document.Blocks()[5]->GetName()), document.Blocks()[5]);

  const auto lost = std::make_shared<TZorCADInsert>();
  lost->SetRefBlockName("Nowhere");
  EXPECT_THROW(document.Drawing().GetShapes().Add(lost), Exception);
  // The failed Add left nothing behind in the list.
  EXPECT_EQ(document.Drawing().GetShapes().GetCount(), 6);
}

TEST(Insert, CannotComeToHoldItself) {
  const TBlockPtr inner = Plate();
  const TInsertPtr member = inner->NewInsert({});
  const TBlockPtr outer = BlockOf({member});
  // The four attempts close a loop directly, through a second block, by switching the block of an
  // existing insert, and by adding an insert to its own shapes.
  EXPECT_THROW(inner->GetShapes().Add(inner->NewInsert({})), Exception);
  EXPECT_THROW(inner->GetShapes().Add(outer->NewInsert({})), Exception);
  EXPECT_THROW(member->SetBlock(outer), Exception);
  EXPECT_THROW(member->GetShapes().Add(member), Exception);
}

TEST(CurveFillDictionary, WritesBackOnlyWhatChanged) {
  const TInsertPtr part = Plate()->NewInsert({});
  const TCurvePtr hole = part->GetLeafCurves()[1];
  TCurveFillDictionary fills;
  fills.SaveFill(TZorShapes({part}));
  hole->SetIsFill(true);
  part->GetBlock()->SetOutSide(TZorDemandSide::Hole);
  // Has to follow the edits and precede Undo, as Redo later returns to the state found after them.
  fills.Compress();
  fills.Undo();
  EXPECT_FALSE(hole->GetIsFill());
  EXPECT_EQ(part->GetBlock()->GetOutSide(), TZorDemandSide::Outline);
  fills.Redo();
  EXPECT_TRUE(hole->GetIsFill() && part->GetBound()->GetIsFill());
  EXPECT_EQ(part->GetBlock()->GetOutSide(), TZorDemandSide::Hole);
}

}  // namespace
}  // namespace dravik
