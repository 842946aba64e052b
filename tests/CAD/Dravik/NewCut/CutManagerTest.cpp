/*
 * Runs the common-line generator through its adapter, from source shapes to a finished block. A
 * test fills the fixture's parameters, sources and iso parts, calls Execute once they are
 * complete, and then reads the shapes from the result block. The sources are checked too, since
 * the generator has to work on copies.
 */
#include <gmock/gmock.h>

#include "CAD/Dravik/NewCut/cutManager.h"
#include "host/app/AppSystem.h"
#include "host/cutpath/CutPathEngine.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorText.h"
#include "tests/kit/Shapes.h"

namespace dravik::newcut {
namespace {

using namespace test;
using commonline::TCoedgePathType;

/// A prepared group, which a test fills by hand.
class Adapter : public testing::Test {
 protected:
  // The engine is registered before the generator runs. The empty braces stand for inputs that
  // these tests leave out.
  TEngineStatus Execute(TCoedgePathType pathType = TCoedgePathType::SinglePart) {
    RegisterCutPathEngine();
    return TCoedgeGeneratorEx(pathType, Param, {*Result, Sources, {}, {}, IsoParts, {}, {}, {}, {}, {}, {}}).Execute();
  }

  commonline::TCoedgeParam Param;
  TBlockPtr Result = std::make_shared<TZorBlock>();
  TZorShapeList Sources;
  commonline::TCurveLoops IsoParts;
};

TEST_F(Adapter, PassesOtherShapesThroughAndPutsTheUncutOnesLast) {
  const auto uncut = Line({1, 1}, {2, 2});
  uncut->SetChannelPort(kUncutPort);
  const auto cutup = Line({0, 80}, {100, 80});
  cutup->SetIsCutupLine(true);
  cutup->SetFastPierce(true);
  const auto text = std::make_shared<TZorText>("A", TPoint2D{5, 5}, 3);
  const TInsertPtr part = Part(Outline(Rectangle(100, 50)), {Circle({9, 9}, 1), uncut, text});
  // The hole is deleted before the run, so only one circle may turn up in the result.
  part->GetShapes().GetShape(0)->Remove();
  Sources = {part, cutup, Circle({0, 99}, 1)};
  Param.LeadIns.LeadInType = 1;

  ASSERT_EQ(Execute(), TEngineStatus::Success);
  std::vector<std::string> classes;
  for (const TShapePtr& shape : Result->GetShapes()) classes.push_back(shape->GetFilerName());
  ASSERT_THAT(classes, testing::ElementsAre("Text", "LwPolyline", "Line", "Circle", "Line"));
  EXPECT_EQ(Result->GetName(), Cadstrs::SCommonSidedPart);
  // The text is no curve, so indices here are one lower than in the class list: 0 is the outline,
  // 1 the cutup line, 3 the uncut line.
  const TCurveList curves = Result->GetShapes().LiveCurves();
  EXPECT_EQ(curves[0]->GetLeadIn().Kind, TLeadKind::Line);
  // The lead-in belongs to the copy in the block; the part's own outline stays as it was.
  EXPECT_EQ(part->GetBound()->GetLeadIn().Kind, TLeadKind::None);
  EXPECT_TRUE(curves[1]->GetFastPierce() && curves[1] != cutup);
  EXPECT_EQ(curves[3]->GetChannelPort(), kUncutPort);
}

TEST_F(Adapter, LeavesTheBlockEmptyWhenTheEngineFails) {
  Sources = {Part(Outline(Rectangle(100, 50)))};
  EXPECT_EQ(Execute(TCoedgePathType::CType), TEngineStatus::Failure);
  EXPECT_EQ(Result->GetShapes().GetCount(), 0);
}

TEST_F(Adapter, CutsTheSidesOfAnIsoPartSinglyUnlessAllAreCutAndJoin) {
  Param.Cuts.FIsoFirst = true;
  const auto lengthsWith = [&](const TCurvePtr& thirdSide, int port) {
    // Each call starts from a new block and empty sources, so the lengths come from one run.
    Result = std::make_shared<TZorBlock>();
    Sources.clear();
    IsoParts = {{}};
    thirdSide->SetChannelPort(port);
    for (const TCurvePtr& side : TCurveList{Line({0, 0}, {30, 0}), Line({30, 0}, {30, 40}), thirdSide}) {
      const TInsertPtr part = Part(Outline(side));
      // The second value is the part's index in Sources, so it must be taken before the part is
      // pushed.
      IsoParts[0].emplace_back(part->GetLeafCurves().front(), CountOf(Sources));
      Sources.push_back(part);
    }
    EXPECT_EQ(Execute(), TEngineStatus::Success);
    std::vector<double> lengths;
    for (const TCurvePtr& curve : Result->GetShapes().LiveCurves()) lengths.push_back(curve->Length());
    return lengths;
  };
  // Three cut sides that meet become one curve of 30 + 40 + 50 = 120.
  EXPECT_THAT(lengthsWith(Line({30, 40}, {0, 0}), 1), testing::ElementsAre(120));
  EXPECT_THAT(lengthsWith(Line({30, 40}, {0, 0}), kUncutPort), testing::ElementsAre(30, 40, 50));
  // The third side is still 50 long, but it is shifted by 1 and meets neither neighbour, so the
  // sides stay single.
  EXPECT_THAT(lengthsWith(Line({30, 41}, {0, 1}), 1), testing::ElementsAre(30, 40, 50));
}

}  // namespace
}  // namespace dravik::newcut
