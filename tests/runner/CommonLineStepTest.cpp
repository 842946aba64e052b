#include <gmock/gmock.h>

#include "CAD/Dravik/package.h"
#include "host/kernel/VyNode.h"
#include "host/runtime/Text.h"
#include "runner/job/Job.h"
#include "runner/job/Session.h"
#include "tests/kit/CommonLines.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::runner {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Refuses groups of three.
struct TFussyGenerator : IPathGenerator {
  TFields Settings() override { return {}; }
  TCommonLinePath Run(const TCommonLineGroup& group) const override {
    if (group.Parts.size() == 3) return {4, "CpFailed"};
    return NewPathGenerator("TSinglePartChecker")->Run(group);
  }
};

TStep StepOf(const std::string& call) { return ReadJob(R"({"steps": [{"commonLine": )" + call + "}]}").Steps.front(); }

TEST(CommonLineStep, GroupsTheSelectedPartsAndNamesAGroupThatIsRefused) {
  const TZorShapeList parts = test::RectangleGrid(6, 1);
  test::TestDrawing drawing(parts);
  RegisterPathGenerator("Fussy", [] { return std::make_unique<TFussyGenerator>(); });
  TSession session(drawing.Document(), TEnvironmentKind::Drawing, {});
  const TStep fussy = StepOf(R"({"generator": "Fussy"})");
  EXPECT_EQ(session.Run(fussy).Status, TStepStatus::Cancelled);

  drawing.Select({parts[1], parts[0], parts[3], parts[4], parts[5]});
  const TStepResult result = session.Run(fussy);
  EXPECT_EQ(result.Status, TStepStatus::Committed);
  EXPECT_THAT(result.Messages, ElementsAre("The group of 3 parts at [300, 0] keeps its own contours: CpFailed."));
  EXPECT_EQ(drawing.Portion().GetTopNode().GetSubNodes().size(), 5U);
  EXPECT_EQ(parts[1]->GetNode()->NodeStart(), TPoint2D{});

  session.View().CommandManager().Undo();
  session.Run(StepOf(R"({"generator": "TSinglePartChecker", "param": {"Cuts": {"FOverCutLength": 2}}})"));
  EXPECT_NEAR(test::TotalLength(parts[0]->GetNode()->GetCurves()), 554, 1e-6);
}

TEST(CommonLineStep, IsCheckedWithTheJob) {
  InitializePackage();
  const auto refusal = [](const char* text) { return testing::ThrowsMessage<EConvertError>(HasSubstr(text)); };
  EXPECT_THAT([] { StepOf(R"({"generator": "Nobody"})"); }, refusal("TSinglePartChecker"));
  EXPECT_THAT([] { StepOf(R"({"generator": "TSinglePartChecker", "param": {"Cuts": {"Gap": 1}}})"); }, refusal("Gap"));
  for (const int style : {-1, 17}) {
    EXPECT_THAT(
        [&] {
          StepOf(Format(R"({{"generator": "TSnakePathGenerator", "param": {{"InnerSorts": {{"SortType": {}}}}}}})",
                        style));
        },
        refusal("InnerSorts.SortType: expected a sort style, one of 0, 1, 3,"));
  }
}

}  // namespace
}  // namespace dravik::runner
