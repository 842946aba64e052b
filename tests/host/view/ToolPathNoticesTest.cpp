#include <gtest/gtest.h>

#include "host/kernel/VyNode.h"
#include "host/runtime/Text.h"
#include "host/view/ToolPathNotices.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::test {
namespace {

constexpr TCompensation kKerf{0.2, 0, TCompensationStyle::Inward};

/// A hole that notes its judgements: the side of its kerf is found from its winding.
class TCountedCircle : public TZorCircle {
 public:
  using TZorCircle::TZorCircle;
  bool IsClockwise() const override {
    Judged.insert(this);
    return TZorCircle::IsClockwise();
  }
  static inline std::unordered_set<const TZorCurve*> Judged;
};

template <class TCurve>
std::shared_ptr<TCurve> WithKerf(std::shared_ptr<TCurve> curve, const TCompensation& kerf = kKerf) {
  curve->SetCompensation(kerf);
  return curve;
}

/// A hole of two lobes that a kerf of 0.2 parts, at `x` along.
TPolylinePtr Lobes(double x, const TCompensation& kerf = kKerf) {
  const TPolylinePtr lobes = WithKerf(TwoLobes(), kerf);
  lobes->TranslateBy({x, 0});
  return lobes;
}

/// A plate with parted lobes and a sound hole, placed at `x`.
TInsertPtr Plate(double x) {
  const TInsertPtr part =
      Part(WithKerf(Outline(Rectangle({0, 0}, {100, 60}))), {Lobes(0), WithKerf(Circle({80, 50}, 5))});
  part->TranslateBy({x, 0});
  return part;
}

TEST(ToolPathNotices, AfterTheFirstCheckOnlyWhatHasChangedIsJudged) {
  TestDrawing drawing;
  std::vector<std::shared_ptr<TCountedCircle>> holes;
  for (int i = 0; i < 100; ++i)
    holes.push_back(drawing.Add(WithKerf(std::make_shared<TCountedCircle>(TPoint2D{10.0 * i, 0}, 2))));
  TToolPathNotices notices;
  // How many holes a check judges, and how many it tells of.
  using TJudged = std::pair<std::size_t, std::size_t>;
  const auto check = [&] {
    TCountedCircle::Judged.clear();
    const std::size_t told = notices.Check(drawing.Portion()).size();
    return TJudged{TCountedCircle::Judged.size(), told};
  };
  EXPECT_EQ(check(), TJudged(100, 0));
  EXPECT_EQ(check(), TJudged(0, 0));
  // Too small for the kerf: told once, and judged once more for each change.
  holes[7]->SetRadius(0.15);
  EXPECT_EQ(check(), TJudged(1, 1));
  holes[7]->SetColorIndex(3);
  holes[8]->Remove();
  EXPECT_EQ(check(), TJudged(1, 0));
}

/// A drawing of loose holes and parts, and two notices that have seen it: one judges what has changed, the other every
/// curve each time.
struct Notices : testing::Test {
  Notices() {
    for (const TShapePtr& shape : {TShapePtr(Lobes(0)), TShapePtr(Tiny), TShapePtr(Sound), TShapePtr(First),
                                   TShapePtr(Second), TShapePtr(Loose)})
      Drawing.Add(shape);
    EXPECT_EQ(Changed.Check(Drawing.Portion()).size(), 5U);
    EXPECT_EQ(Whole.CheckAll(Drawing.Portion()).size(), 5U);
  }

  /// The two answer alike.
  void ExpectAlike(const std::string& step, std::size_t count) {
    const std::vector<std::string> whole = Whole.CheckAll(Drawing.Portion());
    EXPECT_EQ(Changed.Check(Drawing.Portion()), whole) << step;
    EXPECT_EQ(whole.size(), count) << step;
  }

  TestDrawing Drawing;
  std::shared_ptr<TZorCircle> Tiny = WithKerf(Circle({-20, 0}, 0.15));
  std::shared_ptr<TZorCircle> Sound = WithKerf(Circle({-40, 0}, 5));
  TInsertPtr First = Plate(200);
  TInsertPtr Second = Plate(400);
  TPolylinePtr Loose = Lobes(600);
  TToolPathNotices Changed;
  TToolPathNotices Whole;
};

TEST_F(Notices, TellWhatAJudgementOfEveryCurveWouldTell) {
  const TCurvePtr firstLobes = First->GetLeafCurves()[0];
  TInsertPtr nested;
  const std::pair<std::string, std::function<void()>> steps[] = {
      // Gone and back: told of before, and unchanged.
      {"removed", [&] { Loose->Remove(); }},
      {"restored", [&] { Loose->Restore(); }},
      {"another kerf",
       [&] {
         Loose->SetCompensation({0.25, 0, TCompensationStyle::Inward});
       }},
      {"a tool path in between", [&] { Tiny->SetRadius(5); }},
      {"narrow again", [&] { Tiny->SetRadius(0.15); }},
      {"not cut", [&] { Tiny->SetChannelPort(kUncutPort); }},
      {"cut again", [&] { Tiny->SetChannelPort(1); }},
      {"changed while its part is deleted",
       [&] {
         First->Remove();
         firstLobes->SetCompensation({0.22, 0, TCompensationStyle::Inward});
       }},
      {"its part restored", [&] { First->Restore(); }},
      // The shapes of a moved insert are new ones.
      {"a part moved",
       [&] {
         Second->TranslateBy({0, 100});
       }},
      {"a hole moved into a block",
       [&] {
         Drawing.Portion().GetShapes().Remove(*Loose);
         Drawing.Add(Block({Loose})->NewInsert({0, 200}));
       }},
      {"a part given another block", [&] { First->SetBlock(Plate(0)->GetBlock()); }},
      {"a part placed in a part",
       [&] {
         nested = Drawing.Add(Block({Plate(0)})->NewInsert({0, 400}));
       }},
      {"a sound hole made narrow inside a part",
       [&] { OfClass<TZorCircle>(First->GetLeafCurves()).front()->SetRadius(0.15); }},
      // Two messages of one step, the later contour changed first.
      {"two at once",
       [&] {
         nested->GetLeafCurves().front()->SetCompensation({0.3, 0, TCompensationStyle::Inward});
         Tiny->SetCompensation({0.3, 0, TCompensationStyle::Inward});
       }},
      {"a common-line path, which is not the drawing's",
       [&] { Drawing.Portion().GetTopNode().AddGroup({Sound}, {Lobes(800)}); }},
      {"a new portion of the document", [&] { Drawing.Document().AddPortion(std::make_shared<TZorDocPortion>()); }},
      // Met first among the loose shapes and again inside a part, after a hole that is told of with it.
      {"a hole listed in two places",
       [&] {
         First->GetShapes().Add(Tiny);
         Tiny->SetCompensation({0.25, 0, TCompensationStyle::Inward});
         Sound->SetRadius(0.15);
       }},
  };
  const std::size_t counts[] = {0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1, 1, 2, 0, 0, 2};
  static_assert(std::size(counts) == std::size(steps));
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    steps[i].second();
    ExpectAlike(steps[i].first, counts[i]);
  }
}

TEST(ToolPathNotices, TellWhatAJudgementOfEveryCurveWouldTellAfterRandomSteps) {
  const TCompensation kerfs[] = {kKerf, {0.25, 0, TCompensationStyle::Inward}, {0.3, 0, TCompensationStyle::Outward}};
  std::size_t told = 0;
  for (const unsigned seed : {1U, 2U, 3U, 4U, 5U}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const auto below = [&](std::size_t count) {
      return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const auto oneIn = [&](std::size_t count) { return below(count) == 0; };
    TestDrawing drawing;
    std::vector<TBlockPtr> blocks;
    // The loose shapes and the placements that were added, deleted ones too, and every curve that has been met:
    // changes to curves that have left the drawing must tell nothing.
    std::vector<TShapePtr> placed;
    std::vector<TCurvePtr> met;
    const auto place = [&](const TShapePtr& shape) { placed.push_back(drawing.Add(shape)); };
    const auto inserts = [&] { return OfClass<TZorInsert>(placed); };
    // Mostly a curve of the drawing as it is now.
    const auto anyCurve = [&]() -> TCurvePtr {
      TCurveList curves;
      for (const TShapePtr& shape : placed) {
        if (const auto curve = std::dynamic_pointer_cast<TZorCurve>(shape)) curves.push_back(curve);
        if (const auto insert = std::dynamic_pointer_cast<TZorInsert>(shape)) {
          const TCurveList leaves = insert->GetLeafCurves();
          curves.insert(curves.end(), leaves.begin(), leaves.end());
        }
      }
      met.insert(met.end(), curves.begin(), curves.end());
      return oneIn(4) || curves.empty() ? met[below(met.size())] : curves[below(curves.size())];
    };
    for (int i = 0; i < 3; ++i) blocks.push_back(Plate(0)->GetBlock());
    for (int i = 0; i < 6; ++i) place(blocks[below(blocks.size())]->NewInsert({200.0 * i, 100}));
    for (int i = 0; i < 6; ++i) place(WithKerf(Circle({20.0 * i, -20}, 5)));
    place(Lobes(0));

    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a hole made narrow or sound",
         [&] {
           if (const auto circle = std::dynamic_pointer_cast<TZorCircle>(anyCurve()))
             circle->SetRadius(oneIn(2) ? 0.15 : 5);
         }},
        {"another kerf", [&] { anyCurve()->SetCompensation(kerfs[below(std::size(kerfs))]); }},
        {"cut or not", [&] { anyCurve()->SetChannelPort(oneIn(2) ? kUncutPort : 1); }},
        {"removed or restored",
         [&] {
           const TShapePtr& shape = placed[below(placed.size())];
           shape->IsDeleted() ? shape->Restore() : shape->Remove();
         }},
        {"a curve removed or restored",
         [&] {
           const TCurvePtr curve = anyCurve();
           curve->IsDeleted() ? curve->Restore() : curve->Remove();
         }},
        {"taken out of the drawing",
         [&] {
           const TShapePtr shape = placed[below(placed.size())];
           if (drawing.Portion().GetShapes().Remove(*shape)) std::erase(placed, shape);
         }},
        // The shapes of a moved placement are new ones.
        {"moved",
         [&] {
           placed[below(placed.size())]->TranslateBy({1, 0});
         }},
        {"a new loose hole", [&] { place(Lobes(50.0 * static_cast<double>(below(20)))); }},
        {"a new placement",
         [&] {
           place(blocks[below(blocks.size())]->NewInsert({0, 300}));
         }},
        {"a hole added to a placement",
         [&] {
           const auto all = inserts();
           if (!all.empty()) all[below(all.size())]->GetShapes().Add(WithKerf(Circle({60, 10}, oneIn(2) ? 0.15 : 3)));
         }},
        {"a curve listed in a placement too",
         [&] {
           const auto all = inserts();
           if (!all.empty()) all[below(all.size())]->GetShapes().Add(anyCurve());
         }},
        {"a part placed in a placement",
         [&] {
           const auto all = inserts();
           if (!all.empty()) all[below(all.size())]->GetShapes().Add(Plate(0));
         }},
        {"another block",
         [&] {
           const auto all = inserts();
           if (oneIn(3)) blocks.push_back(Plate(0)->GetBlock());
           if (!all.empty()) all[below(all.size())]->SetBlock(blocks[below(blocks.size())]);
         }},
    };
    TToolPathNotices changed;
    TToolPathNotices whole;
    EXPECT_EQ(changed.Check(drawing.Portion()), whole.CheckAll(drawing.Portion()));
    for (int round = 0; round < 150; ++round) {
      // A step may change several things before the check.
      std::string done;
      for (std::size_t count = 1 + below(3); count > 0; --count) {
        const auto& [name, step] = steps[below(std::size(steps))];
        step();
        done += Format("{}; ", name);
      }
      const std::vector<std::string> expected = whole.CheckAll(drawing.Portion());
      ASSERT_EQ(changed.Check(drawing.Portion()), expected) << "after round " << round << ": " << done;
      told += expected.size();
    }
  }
  // The steps tell of contours often enough for the comparison to mean something.
  EXPECT_GT(told, 100U);
}

}  // namespace
}  // namespace dravik::test
