#include <gtest/gtest.h>

#include "tests/host/kernel/DocumentSamples.h"

namespace dravik {
namespace {

using namespace document_samples;

/// A part at the edge of the bound, and a hole.
struct TSample {
  TSample() { AddTo(Portion, Plate()->NewInsert({-kMaxCoordinate, 0})); }

  TCADDocument Document;
  TZorDocPortion& Portion = Document.Drawing();
  std::shared_ptr<TZorCircle> Hole = AddTo(Portion, std::make_shared<TZorCircle>(TPoint2D{0, 0}, 5));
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
  };
  for (std::size_t i = 0; i < std::size(faults); ++i) {
    TSample sample;
    ASSERT_TRUE(sample.Document.IsWithinBound());
    faults[i](sample);
    EXPECT_FALSE(sample.Document.IsWithinBound()) << i;
  }

  // What is deleted is no longer in the drawing.
  TSample sample;
  AddTo(sample.Portion, std::make_shared<TZorCircle>(TPoint2D{0, 0}, 1e300))->Remove();
  EXPECT_TRUE(sample.Document.IsWithinBound());
}

}  // namespace
}  // namespace dravik
