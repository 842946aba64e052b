/*
 * Checks the commonLine step of a job, which hands groups of selected parts to a path generator.
 * The tests read steps from JSON text, run them in a TSession on a document and look at the
 * messages, nodes, leads and cuts that come out. A selection made through the drawing or by a
 * select step is what the next step works on. The later tests sweep the generators over seeded
 * layouts or a folder of drawings, and two of them gather the faults so that one failure sums up
 * each generator.
 */
#include <gmock/gmock.h>

#include "CAD/Dravik/package.h"
#include "host/app/Environment.h"
#include "host/kernel/CADDocument.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/VyNode.h"
#include "host/kernel/ZorDocPortion.h"
#include "host/runtime/Files.h"
#include "host/runtime/Text.h"
#include "runner/Run.h"
#include "runner/job/Job.h"
#include "runner/job/Session.h"
#include "runner/output/CutPlan.h"
#include "tests/kit/CaseDrawings.h"
#include "tests/kit/CommonLines.h"
#include "tests/kit/LeadRoom.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::runner {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Refuses groups of three.
struct TFussyGenerator : IPathGenerator {
  TFields Settings() override { return {}; }
  TCommonLinePath Run(const TCommonLineGroup& group) const override {
    // Only the size of the group decides, so one run can hold a refused group beside one that is
    // joined.
    if (group.Parts.size() == 3) return {4, "CpFailed"};
    return NewPathGenerator("TSinglePartChecker")->Run(group);
  }
};

// Wraps one generator call in a job of a single step and reads it with ReadJob, so a bad name or
// setting throws here, before any session is involved.
TStep StepOf(const std::string& call) { return ReadJob(R"({"steps": [{"commonLine": )" + call + "}]}").Steps.front(); }

TEST(CommonLineStep, GroupsTheSelectedPartsAndNamesAGroupThatIsRefused) {
  const TZorShapeList parts = test::RectangleGrid(6, 1);
  test::TestDrawing drawing(parts);
  RegisterPathGenerator("Fussy", [] { return std::make_unique<TFussyGenerator>(); });
  TSession session(drawing.Document(), TEnvironmentKind::Drawing, {});
  const TStep fussy = StepOf(R"({"generator": "Fussy"})");
  // Nothing is selected yet, so the step has no parts to group.
  EXPECT_EQ(session.Run(fussy).Status, TStepStatus::Cancelled);

  // Without parts[2] the row falls into a pair and a group of three, and only the three are
  // refused.
  drawing.Select({parts[1], parts[0], parts[3], parts[4], parts[5]});
  const TStepResult result = session.Run(fussy);
  EXPECT_EQ(result.Status, TStepStatus::Committed);
  EXPECT_THAT(result.Messages, ElementsAre("The group of 3 parts at [300, 0] keeps its own contours: CpFailed."));
  // One node for the joined pair and one for each of the four other parts.
  EXPECT_EQ(drawing.Portion().GetTopNode().GetSubNodes().size(), 5U);
  EXPECT_EQ(parts[1]->GetNode()->NodeStart(), TPoint2D{});

  // Takes the first result back, so that the other generator starts from the parts' own contours
  // and not from the pair joined before.
  session.View().CommandManager().Undo();
  session.Run(StepOf(R"({"generator": "TSinglePartChecker", "param": {"Cuts": {"FOverCutLength": 2}}})"));
  EXPECT_NEAR(test::TotalLength(parts[0]->GetNode()->GetCurves()), 554, 1e-6);
}

TEST(CommonLineStep, IsCheckedWithTheJob) {
  // No TestDrawing is made here to load the package, so the test loads it itself.
  InitializePackage();
  const auto refusal = [](const char* text) { return testing::ThrowsMessage<EConvertError>(HasSubstr(text)); };
  // The refusal of an unknown name lists known ones, so one of those is looked for in the message.
  EXPECT_THAT([] { StepOf(R"({"generator": "Nobody"})"); }, refusal("TSinglePartChecker"));
  EXPECT_THAT([] { StepOf(R"({"generator": "TSinglePartChecker", "param": {"Cuts": {"Gap": 1}}})"); }, refusal("Gap"));
  // Neither value is in the list of styles, which is not a plain range: 2 is missing between 1 and
  // 3. The doubled braces below are how a format string writes a single brace.
  for (const int style : {-1, 17}) {
    EXPECT_THAT(
        [&] {
          StepOf(Format(R"({{"generator": "TSnakePathGenerator", "param": {{"InnerSorts": {{"SortType": {}}}}}}})",
                        style));
        },
        refusal("param: InnerSorts.SortType: expected a sort style, one of 0, 1, 3,"));
  }
}

TEST(CommonLineStep, LeavesTheLeadCheckToReportALeadThatHadNoRoom) {
  // One stroke starts on the shared edge at an end, where A's rounded corner leaves the scrap too narrow for a lead;
  // A is rounded at both, so running the cut the other way does not help.
  const double bulge = std::tan(kPi / 8);
  // A is 50 x 50 with quarter circles of radius 6 at its two right corners, so it shares only the
  // stretch from y = 6 to 44 of the line x = 50 with B.
  const auto rounded = std::make_shared<TZorLwPolyline>(
      std::vector<TZorPolyPoint>{{{0, 0}}, {{44, 0}, bulge}, {{50, 6}}, {{50, 44}, bulge}, {{44, 50}}, {{0, 50}}},
      true);
  const TZorShapeList parts{test::Part(test::Outline(rounded)),
                            test::Part(test::Outline(test::Rectangle({50, 0}, {100, 50})))};
  test::TestDrawing drawing(parts);
  TSession session(drawing.Document(), TEnvironmentKind::Drawing, {});
  drawing.SelectAll();
  session.Run(StepOf(
      R"({"generator": "TUnicursalPathGenerator", "param": {"LeadIns": {"LeadInType": 1, "LeadInLength": 3}}})"));
  const TCurvePtr first = parts[0]->GetNode()->GetCurves().front();
  // These guards make sure that the drawing still gives the case in question: a stroke that starts
  // at an end of the shared edge, with neither a lead nor a fast pierce. Without them the checks
  // of the mark could pass for another reason.
  ASSERT_THAT(first->GetPathStart(), testing::AnyOf(TPoint2D(50, 6), TPoint2D(50, 44)));
  ASSERT_EQ(first->GetLeadIn().Kind, TLeadKind::None);
  ASSERT_FALSE(first->GetFastPierce());
  EXPECT_TRUE(first->GetLeadInInvalid());
  const TStepResult checked = session.Run(ReadJob(R"({"steps": [{"command": "CheckLead"}]})").Steps[0]);
  EXPECT_THAT(checked.Messages, testing::Contains(HasSubstr(Cadstrs::SLeadModifyFail)));
  // Reporting the lead must not clear its mark.
  EXPECT_TRUE(first->GetLeadInInvalid());
}

TEST(CommonLineStep, KeepsAnArcThatLacksOnlyItsClearanceWholeAndMarked) {
  // Twelve plates, each with a hole of radius 6: an arc of radius 0.5 inside the hole ends less than the check's
  // clearance from its edge wherever it starts, but lies wholly in the scrap.
  TZorShapeList plates;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      const TPoint2D corner(50.0 * column, 30.0 * row);
      plates.push_back(test::Part(test::Outline(test::Rectangle(corner, corner + TPoint2D(50, 30))),
                                  {test::Circle(corner + TPoint2D(25, 15), 6)}));
    }
  }
  InitializePackage();
  const TStep locate = ReadJob(R"({"steps": [{"command": "setLeadParams", "param": {"AutoLocate": true}}]})").Steps[0];
  const TStep check = ReadJob(R"({"steps": [{"command": "CheckLead", "confirmDialogs": false}]})").Steps[0];
  for (const char* name : {"TSinglePartPathGenerator", "TCTypePathGenerator", "TSnakePathGenerator"}) {
    test::TestDrawing drawing(plates);
    // Set after the drawing is made, because its constructor puts the configuration back to the
    // defaults.
    CADConfig().LeadDefaults.LeadInKind = 2;
    CADConfig().LeadDefaults.LeadInRadius = 0.5;
    CADConfig().LeadDefaults.LeadInAngle = kHalfPi;
    TSession session(drawing.Document(), TEnvironmentKind::Drawing, {});
    drawing.SelectAll();
    session.Run(locate);
    session.Run(StepOf(Format(R"({{"generator": "{}", "param": {{"LeadIns": {{"LeadInType": 2}}}}}})", name)));
    const TCurveList cuts = TCutPlan(drawing.Portion()).Curves;
    int holes = 0;
    for (const TCurvePtr& cut : cuts) {
      // The plates are rectangles, so a cut that is a circle is one of the holes.
      if (!As<TZorCircle>(cut)) continue;
      ++holes;
      ASSERT_NE(cut->GetLeadInCurve(), nullptr) << name << " at " << cut->GetPathStart().ToString();
      // A quarter turn at radius 0.5, about 0.785, is the whole arc that was asked for; a
      // shortened one would measure less.
      EXPECT_NEAR(cut->GetLeadInCurve()->Length(), kHalfPi * 0.5, 1e-9) << name;
      EXPECT_TRUE(cut->GetLeadInInvalid()) << name;
    }
    // The loop says nothing about a hole that is missing from the plan or is no longer a circle,
    // so the count has to match the twelve plates.
    EXPECT_EQ(holes, 12) << name;
    const TStepResult checked = session.Run(check);
    EXPECT_THAT(checked.Messages, testing::Contains(HasSubstr(Cadstrs::SLeadModifyFail))) << name;
  }
}

/// Every generator with arc lead-ins whose radius equals the lead check's tolerance, and with straight ones, on
/// touching parts: a lead that the generator keeps valid is one that the lead check passes as it stands.
TEST(CommonLineStep, MarksNoLeadValidThatTheLeadCheckRejects) {
  InitializePackage();
  const TStep selectAll = ReadJob(R"({"steps": [{"select": "all"}]})").Steps[0];
  const TStep check = ReadJob(R"({"steps": [{"command": "CheckLead", "confirmDialogs": false}]})").Steps[0];
  const auto validLeads = [](const TCurveList& cuts) {
    std::vector<std::pair<TCurvePtr, bool>> valid;
    for (const TCurvePtr& cut : cuts) {
      // A cut with both leads valid gives two entries; the flag is true for the lead-in.
      if (cut->GetLeadInCurve() && !cut->GetLeadInInvalid()) valid.emplace_back(cut, true);
      if (cut->GetLeadOutCurve() && !cut->GetLeadOutInvalid()) valid.emplace_back(cut, false);
    }
    return valid;
  };
  std::map<std::string, int> rejected;
  std::map<std::string, std::string> first;
  for (const std::string& name : PathGeneratorNames()) {
    if (name == "Fussy") continue;  // The test's own generator, above, takes no settings.
    // Straight leads are turned where they do not fit as they are asked.
    for (const char* leads : {R"({"LeadInType": 2})", R"({"LeadInType": 1, "LeadInLength": 3})"}) {
      const TStep step = StepOf(R"({"generator": ")" + name + R"(", "param": {"LeadIns": )" + leads + "}}");
      for (int seed = 0; seed < 60; ++seed) {
        test::TestDrawing drawing(test::RandomLayout(seed));
        TSession session(drawing.Document(), TEnvironmentKind::Drawing, {});
        session.Run(selectAll);
        session.Run(step);
        // Collected before the check runs, since the check may set the very marks that are read
        // here and looked at again below.
        const auto valid = validLeads(TCutPlan(drawing.Portion()).Curves);
        session.Run(check);
        for (const auto& [cut, isLeadIn] : valid) {
          if (!(isLeadIn ? cut->GetLeadInInvalid() : cut->GetLeadOutInvalid())) continue;
          // The entry comes into being with a generator's first rejection, so an empty map means
          // that there was none, and only that first one is described.
          if (rejected[name]++ == 0)
            first[name] = Format("seed {}, {}, the lead-{} at ({:g}, {:g})", seed, leads, isLeadIn ? "in" : "out",
                                 cut->GetPathStart().X, cut->GetPathStart().Y);
        }
      }
    }
  }
  EXPECT_THAT(rejected, IsEmpty()) << "the first of each: " << testing::PrintToString(first);
}

/// Every generator that gives leads, with a straight lead of 3 mm and arcs of radius 0.5 and 2, on each drawing in
/// the folder that DRAVIK_CASES names: no lead enters a part, and a lead is left out only where the asked lead has no
/// room at its pierce by a search of the test's own.
TEST(CommonLineStep, LeavesOutALeadOfTheCasesOnlyWhereItHasNoRoom) {
  const std::optional<std::vector<fs::path>> drawings = test::CaseDrawings();
  if (!drawings) GTEST_SKIP() << "DRAVIK_CASES names no folder of drawings";
  InitializePackage();
  const fs::path folder = TBraxEnvironment::SettingsPath() / "lead-room";
  ForceDirectories(folder);
  const TStep selectAll = ReadJob(R"({"steps": [{"select": "all"}]})").Steps[0];
  for (const fs::path& path : *drawings) {
    const TRunFiles files{path, folder / "job.json", folder / "parts.xml", {}, {}};
    // A job without steps only imports the drawing. Its result is loaded afresh for each of three
    // leads and seven generators, 21 times a drawing, so that no run starts from the cuts of
    // another.
    WriteFile(files.Job, R"({"import": {"parts": true}, "steps": []})");
    ASSERT_EQ(RunDrawing(files, {.ShowLine = [](const std::string&) {}}).ExitCode, TExitCode::Success) << path;
    for (const commonline::TCodgeLeadlnParams& asked :
         {commonline::TCodgeLeadlnParams{.LeadInLength = 3, .LeadInType = 1},
          commonline::TCodgeLeadlnParams{.LeadInRadius = 0.5, .LeadInType = 2},
          commonline::TCodgeLeadlnParams{.LeadInRadius = 2, .LeadInType = 2}}) {
      const std::string leads = RecordToText(asked);
      for (const char* name :
           {"TSinglePartChecker", "TSinglePathWithMainAfter", "TSinglePathWithMainAfterForMulti", "TLadderPath",
            "TCTypePathGenerator", "TUnicursalPathGenerator", "TSinglePartPathGenerator"}) {
        const std::unique_ptr<TCADDocument> document = TCADDocument::LoadFromFile(files.Out.string());
        TZorDocPortion& portion = *document->Portions().front();
        // Taken from the parts before the step runs, so the leads are judged against the material
        // as it was imported.
        const test::TMaterial material(portion.GetShapes().Live());
        TSession session(*document, TEnvironmentKind::Drawing, {});
        session.Run(selectAll);
        const TStep step = StepOf(Format(R"({{"generator": "{}", "param": {{"LeadIns": {}}}}})", name, leads));
        session.Run(step);
        int leftOut = 0;
        int withRoom = 0;
        for (const TCurvePtr& cut : TCutPlan(portion).Curves) {
          const std::string where =
              Format("{}, {}, {}, at {}", path.filename().string(), name, leads, cut->GetPathStart().ToString());
          EXPECT_FALSE(material.Enters(cut->GetLeadInCurve()) || material.Enters(cut->GetLeadOutCurve())) << where;
          // A lead counts as left out only when the cut has none and bears the mark; a cut with
          // neither lead nor mark is passed over.
          if (cut->GetLeadIn().Kind != TLeadKind::None || !cut->GetLeadInInvalid()) continue;
          ++leftOut;
          const bool hasRoom = material.HasRoomForTheAskedLead(*cut, asked);
          withRoom += hasRoom;
          EXPECT_FALSE(hasRoom) << where;
        }
        std::cout << Format("{}, {}, {}: {} left out, {} with room\n", path.filename().string(), name, leads, leftOut,
                            withRoom);
      }
    }
  }
}

/// The command and every generator, on parts laid as bricks with a gap between them. Whatever each makes of a group,
/// every stretch of each outline is to be cut within half the gap. The generators find no common edges there.
TEST(CommonLineStep, CutsEveryStretchOfPartsSpacedApart) {
  InitializePackage();
  std::vector<std::pair<std::string, TStep>> ways{
      {"Coedge", ReadJob(R"({"steps": [{"command": "Coedge"}]})").Steps[0]}};
  for (const std::string& name : PathGeneratorNames())
    ways.emplace_back(name, StepOf(R"({"generator": ")" + name + "\"}"));
  const TStep selectAll = ReadJob(R"({"steps": [{"select": "all"}]})").Steps[0];

  std::map<std::string, int> faults;
  std::map<std::string, std::string> worst;
  std::map<std::string, double> longest;
  for (int seed = 0; seed < 300; ++seed) {
    for (const auto& [name, step] : ways) {
      // Made anew for each way, because the drawing holds the layout's own shapes and a step works
      // on those.
      const test::TBrickLayout layout = test::BrickLayout(seed);
      test::TestDrawing drawing(layout.Parts);
      const TCurveList outlines = drawing.Curves();
      TSession session(drawing.Document(), TEnvironmentKind::Drawing, {});
      session.Run(selectAll);
      const TStepStatus status = session.Run(step).Status;
      // Only the Coedge command has to commit. The status of a generator is left open, and the
      // coverage below judges its drawing either way.
      EXPECT_TRUE(name != "Coedge" || status == TStepStatus::Committed) << seed;
      TCurveList cuts = TCutPlan(drawing.Portion()).Curves;
      std::erase_if(cuts, [](const TCurvePtr& cut) { return !IsCuttingPort(cut->GetChannelPort()); });
      // With a gap of 0.4, a cut along the middle of a joint lies 0.2 from both outlines, within
      // the limit of 0.25; a stretch whose nearest cut is 0.3 away counts as uncut.
      const test::TCoverageClass uncut = test::FarFromCuts(outlines, cuts, layout.Gap / 2 + 0.05);
      if (uncut.Stretches.empty()) continue;
      // Counts layouts and not stretches. The longest length starts at 0 for each name, so the
      // first stretch of any length is recorded and later ones only where they are longer.
      ++faults[name];
      for (const test::TCoverageStretch& stretch : uncut.Stretches) {
        if (stretch.Length <= longest[name]) continue;
        longest[name] = stretch.Length;
        worst[name] =
            Format("seed {}: {:g} mm from ({:g}, {:g})", seed, stretch.Length, stretch.From.X, stretch.From.Y);
      }
    }
  }
  EXPECT_THAT(faults, IsEmpty()) << "the longest: " << testing::PrintToString(worst);
}

}  // namespace
}  // namespace dravik::runner
