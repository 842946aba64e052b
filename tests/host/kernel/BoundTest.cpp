#include <gtest/gtest.h>

#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/kernel/ZorText.h"
#include "tests/host/kernel/DocumentSamples.h"

namespace dravik {
namespace {

using namespace document_samples;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// A polyline whose middle vertex is `middle`: a box passes over it when it is no number.
TCurvePtr Zigzag(TPoint2D middle) {
  return std::make_shared<TZorLwPolyline>(std::vector<TZorPolyPoint>{{{0, 0}}, {middle}, {{10, 0}}});
}

/// A part at the edge of the bound with an outline of its block, a hole, a common-line group, and a deleted circle far
/// beyond the bound.
struct TSample {
  TSample() {
    Placed->GetBlock()->SetOutLineB(Outline({0, 0}, {100, 60}));
    Far->Remove();
  }

  TCADDocument Document;
  TZorDocPortion& Portion = Document.Drawing();
  TInsertPtr Placed = AddTo(Portion, Plate()->NewInsert({-kMaxCoordinate, 0}));
  std::shared_ptr<TZorCircle> Hole = AddTo(Portion, std::make_shared<TZorCircle>(TPoint2D{0, 0}, 5));
  std::shared_ptr<TVyCoedgeNode> Group = Portion.GetTopNode().AddGroup({AddTo(Portion, LineAt(20))}, {LineAt(20)});
  std::shared_ptr<TZorCircle> Far = AddTo(Portion, std::make_shared<TZorCircle>(TPoint2D{2e9, 0}, 5));
  TInsertPtr Empty = AddTo(Portion, BlockOf({}, "Empty")->NewInsert({0, 0}));
};

TEST(Bound, ADocumentHoldsOnlyFiniteShapesWithinTheBound) {
  const std::function<void(TSample&)> faults[] = {
      [](TSample& s) { s.Hole->SetRadius(std::numeric_limits<double>::infinity()); },
      [](TSample& s) { s.Hole->SetRadius(std::numeric_limits<double>::quiet_NaN()); },
      [](TSample& s) {
        AddTo(s.Portion, std::make_shared<TZorLine>(TPoint2D{0, 0}, TPoint2D{0, 1.01e9}));
      },
      [](TSample& s) {
        AddTo(s.Portion, std::make_shared<TZorLine>(TPoint2D{std::nan(""), 0}, TPoint2D{0, 1}));
      },
      [](TSample& s) { s.Hole->SetLeadInLength(1e300); },
      [](TSample& s) { s.Hole->SetLeadOut({.Kind = TLeadKind::Arc, .ArcRadius = -1e300}); },
      [](TSample& s) {
        AddTo(s.Portion, Plate()->NewInsert({-kMaxCoordinate - 1, 0}));
      },
      [](TSample& s) { s.Portion.GetTopNode().AddGroup({AddTo(s.Portion, LineAt(0))}, {LineAt(2e9)}); },
      // Every vertex and control point counts, not only the box and the ends.
      [](TSample& s) {
        AddTo(s.Portion, Zigzag({kNaN, 5}));
      },
      [](TSample& s) {
        AddTo(s.Portion, std::make_shared<TZorPolyBezier>(std::vector<TBezierSegment2D>{
                             {{0, 0}, {1, 1}, {2, 1}, {3, 0}}, {{3, 0}, {kNaN, 1}, {5, 1}, {6, 0}}}));
      },
      [](TSample& s) {
        AddTo(s.Portion, Plate()->NewInsert({0, 0}))->GetShapes().Add(Zigzag({kNaN, 5}));
      },
      [](TSample& s) {
        s.Portion.GetTopNode().AddGroup({AddTo(s.Portion, LineAt(0))}, {Zigzag({5, kNaN})});
      },
      // An arc near the origin whose centre and radius, which a file keeps, lie far beyond.
      [](TSample& s) {
        AddTo(s.Portion, std::make_shared<TZorArc>(TArc2D{{-1e300, 0}, 1e300, 0, 1e-300}));
      },
      [](TSample& s) {
        AddTo(s.Portion, std::make_shared<TZorText>("A", TPoint2D{0, 0}, kNaN));
      },
      [](TSample& s) { s.Hole->AssignMiconList({{.StartParam = 0.1, .EndParam = 0.2, .Size = 1e300}}); },
      [](TSample& s) { s.Hole->AssignMiconList({{.StartParam = kNaN, .EndParam = 0.2, .Size = 1}}); },
      [](TSample& s) {
        s.Hole->AssignMiconList({{.StartParam = 0.1, .EndParam = 0.2, .Size = 1, .LeadIn = {.Length = 1e300}}});
      },
      [](TSample& s) { s.Hole->SetCompensation({.Size = 1e300}); },
      [](TSample& s) { s.Hole->SetCornerRing({.RingSize = kNaN}); },
      [](TSample& s) {
        s.Document.AddBlock(BlockOf({Zigzag({kNaN, 5})}, "Loose"));
      },
      [](TSample& s) {
        const TBlockPtr block = Plate();
        block->SetOutLineB(Zigzag({kNaN, 5}));
        AddTo(s.Portion, block->NewInsert({}));
      },
      // What is there already, changed or brought back.
      [](TSample& s) { s.Far->Restore(); },
      [](TSample& s) {
        s.Placed->TranslateBy({-1, 0});
      },
      // A file holds the matrix of an insert, which may lie beyond the bound with the shapes within.
      [](TSample& s) {
        s.Empty->TranslateBy({2e9, 0});
      },
      [](TSample& s) {
        AddTo(s.Portion, BlockOf({}, "Far")->NewInsert({0, 0}, 0, 2e9));
      },
      [](TSample& s) {
        s.Placed->GetBlock()->GetShapes().Add(Zigzag({kNaN, 5}));
      },
      [](TSample& s) {
        s.Placed->GetBlock()->SetOutLineB(Zigzag({kNaN, 5}));
      },
      [](TSample& s) {
        s.Placed->GetBlock()->GetOutlineB()->TranslateBy({2e9, 0});
        s.Placed->GetBlock()->OutlineChanged();
      },
      [](TSample& s) {
        s.Group->Path().FirstLive()->TranslateBy({2e9, 0});
      },
      [](TSample& s) {
        s.Portion.GetTopNode().RemoveGroup(*s.Group);
        s.Group->Path().Add(LineAt(2e9));
        s.Portion.GetTopNode().RestoreGroup(s.Group);
      },
  };
  for (std::size_t i = 0; i < std::size(faults); ++i) {
    TSample sample;
    ASSERT_TRUE(sample.Document.IsWithinBound());
    // What the change touches is judged alike.
    const TDocumentChanges changes(sample.Document);
    faults[i](sample);
    EXPECT_FALSE(sample.Document.IsWithinBound()) << i;
    EXPECT_FALSE(changes.AreWithinBound()) << i;
  }

  // What is deleted is no longer in the drawing.
  TSample sample;
  AddTo(sample.Portion, std::make_shared<TZorCircle>(TPoint2D{0, 0}, 1e300))->Remove();
  EXPECT_TRUE(sample.Document.IsWithinBound());
}

}  // namespace
}  // namespace dravik
