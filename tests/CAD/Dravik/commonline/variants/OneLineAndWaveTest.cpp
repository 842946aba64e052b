/*
 * Checks two generators that either cut a whole layout in their own pattern or refuse it: one lays
 * a single path through a chain of parts, the other sweeps an array of cells in a wave. RunOneLine
 * and RunWave start them by name, Rows builds the arrays, and ExpectWave holds the conditions that
 * a wave has to meet. A refusal must leave no curves behind, and the last test accepts nothing
 * between that and a complete cut.
 */
#include <gmock/gmock.h>

#include "CAD/Dravik/commonline/generator/FastPierce.h"
#include "CAD/Dravik/commonline/variants/WavePathGenerator.h"
#include "host/nesting/CommonLinePlan.h"
#include "tests/kit/CommonLines.h"

namespace dravik::commonline {
namespace {

using namespace test;

// Both halves matter: a failed status with curves left over would be half a route.
bool IsRefused(const TGeneratorRun& run) { return run.Status == TCoedgeStatus::CpFailed && run.Curves.empty(); }

TGeneratorRun RunOneLine(const TZorShapeList& parts, const TCoedgeParam& param = {}) {
  return RunGenerator("TOneLinePathGenerator", parts, param);
}

TGeneratorRun RunWave(const TZorShapeList& parts, int direction = 1, int leadInPosType = 0) {
  TCoedgeParam param;
  param.AlgParams.FArrayDirection = direction;
  // ExpectWave asks for a line as lead-in on the first curve, so a lead-in type has to be set
  // here.
  param.LeadIns.LeadInType = 1;
  param.LeadIns.LeadInPosType = leadInPosType;
  return RunGenerator("TWavePathGenerator", parts, param);
}

/// Cells of 100 by 50 from the origin on, with that many in each row. `way` mirrors the axes.
TZorShapeList Rows(const std::vector<int>& counts, TPoint2D way = {1, 1}) {
  std::vector<TRect2D> boxes;
  for (int y = 0; y < CountOf(counts); ++y) {
    for (int x = 0; x < counts[y]; ++x) {
      // The centre is mirrored, not the corners, so each box keeps its minimum below its maximum.
      // With way.X = -1 the first cell has its centre at -50 and spans -100 to 0.
      const TPoint2D center{way.X * (100 * x + 50), way.Y * (50 * y + 25)};
      boxes.push_back({center - TPoint2D{50, 25}, center + TPoint2D{50, 25}});
    }
  }
  return RectangleParts(boxes);
}

void ExpectWave(const TGeneratorRun& run) {
  // A failed ASSERT leaves only this helper; the calling test goes on and must guard its own
  // access to Curves.
  ASSERT_TRUE(run.IsOk());
  EXPECT_EQ(run.Coverage().FirstFault(), "");
  EXPECT_TRUE(CheckFastPierce({run.Curves.begin(), run.Curves.end()}));
  EXPECT_EQ(run.Curves[0]->GetLeadIn().Kind, TLeadKind::Line);
  for (const TCurvePtr& curve : run.Curves) EXPECT_EQ(curve->GetFastPierce(), curve != run.Curves[0]);
}

TEST(OneLinePath, CutsAChainOfPartsWithOnePierce) {
  // The third part fills the corner that the first two leave, so its path starts where the second one's may end.
  const TZorShapeList stair = RectangleParts({{{0, 0}, {100, 50}}, {{100, 0}, {200, 50}}, {{0, 50}, {100, 100}}});
  // Two cells take 300 + 250 = 550. The third part of the stair shares its lower side of 100 with
  // the first and adds the other 200, which makes 750.
  for (const auto& [parts, total] : {std::pair{RectangleGrid(2, 1), 550}, {stair, 750}}) {
    const TGeneratorRun run = RunOneLine(parts);
    ASSERT_EQ(run.Curves.size(), 1U);
    EXPECT_TRUE(run.IsOk());
    EXPECT_NEAR(run.Total(), total, 1e-6);
    EXPECT_EQ(run.Coverage().FirstFault(), "");
    EXPECT_FALSE(run.Curves[0]->GetFastPierce());
  }
}

TEST(OneLinePath, RefusesWhatIsNoChain) {
  EXPECT_TRUE(IsRefused(RunOneLine(RectangleGrid(1, 1))));
  EXPECT_TRUE(IsRefused(RunOneLine(RectangleGrid(3, 1))));

  // The second part has another outline, which joins nothing.
  const TShapePtr first = RectangleGrid(1, 1).front();
  const TCurvePtr apart = Outline(Rectangle({300, 0}, {320, 20}));
  EXPECT_TRUE(IsRefused(RunOneLine({first, Part(Outline(Rectangle({100, 0}, {200, 50})), {apart})})));
  // The second loop would have to start at the first and at the third part.
  EXPECT_TRUE(
      IsRefused(RunOneLine(RectangleParts({{{0, 0}, {100, 50}}, {{100, 50}, {200, 100}}, {{200, 50}, {300, 100}}}))));
}

TEST(OneLinePath, CutsCopiesOfTheInnerContoursFirstAndListsUncutShapesLast) {
  const auto uncut = Line({110, 40}, {120, 40});
  uncut->SetChannelPort(kUncutPort);
  const TZorShapeList parts{Part(Outline(Rectangle(100, 50)), {Circle({10, 25}, 1), Circle({50, 25}, 2)}),
                            Part(Outline(Rectangle({100, 0}, {200, 50})), {Circle({110, 25}, 3), uncut})};
  TOneLinePathGenerator generator(TCoedgeParam{});
  const TCommonLineGroup group = CloneAsGroup(parts);
  AddGroup(generator, group);
  const TBlockPtr block = generator.GeneratePath();
  std::vector<double> lengths;
  for (const TCurvePtr& curve : block->GetShapes().LiveCurves()) lengths.push_back(curve->Length());
  // The circles of radius 1, 2 and 3 come first, then the inner line of 10, the common path of
  // 550, and the uncut line once more at the end.
  const std::vector<double> expected{kTwoPi, 2 * kTwoPi, 3 * kTwoPi, 10, 550, 10};
  EXPECT_THAT(lengths, testing::Pointwise(testing::DoubleNear(1e-6), expected));
  // The generator was given the clones in the group, so the comparison has to be with those and
  // not with parts.
  for (const TShapePtr& member : MembersOf(group.Parts[1])) EXPECT_FALSE(block->GetShapes().Contains(*member));

  TCoedgeParam sorted;
  sorted.InnerSorts.InnerSort = true;
  sorted.InnerSorts.SortType = 1;
  // Unsorted, the circle at x = 10 would come first; sorted, the cut begins in the second part,
  // beyond x = 100.
  EXPECT_GT(RunOneLine(parts, sorted).Curves[0]->GetPathStart().X, 100);
}

TEST(WavePath, CutsEachSideOfEveryArrayOnce) {
  for (int columns = 1; columns <= 8; ++columns) {
    for (int rows = 1; rows <= 7; ++rows) {
      // A last row that is shorter than the others is tried only for an odd number of rows above
      // one. With an even number the loop runs once, with a full row; Rows({3, 1}) is among the
      // refused cases below.
      for (int inLastRow = rows > 1 && rows % 2 == 1 ? 1 : columns; inLastRow <= columns; ++inLastRow) {
        std::vector<int> counts(rows, columns);
        counts.back() = inLastRow;
        const TZorShapeList parts = Rows(counts);
        for (const int leadInPosType : {0, 1}) {
          SCOPED_TRACE(testing::PrintToString(counts) + " " + std::to_string(leadInPosType));
          ExpectWave(RunWave(parts, 1, leadInPosType));
        }
      }
    }
  }
  // Three horizontal lines of 300 and four vertical ones of 100 give 900 + 400.
  EXPECT_NEAR(RunWave(RectangleGrid(3, 2)).Total(), 1300, 1e-6);
}

TEST(WavePath, CutsAColumnInThreePasses) {
  std::vector<TPoint2D> points;
  for (const TCurvePtr& curve : RunWave(RectangleGrid(1, 3), 1, 1).Curves) {
    for (int i = 0; i <= curve->EndParam(); ++i) points.push_back(curve->PointAtParam(i));
  }
  // The first ten points are one curve that starts halfway up the left side of the lowest cell and
  // winds through all three. The next two close the half side left at the start, from (0, 50) to
  // (0, 25), and the last two cut the right side of the middle cell, which the winding passed by.
  const std::vector<TPoint2D> expected{{0, 25},    {0, 0},   {100, 0}, {100, 50}, {0, 50}, {0, 100},  {100, 100},
                                       {100, 150}, {0, 150}, {0, 100}, {0, 50},   {0, 25}, {100, 50}, {100, 100}};
  EXPECT_EQ(points, expected);
}

TEST(WavePath, StartsFromEachCornerWhereverTheArrayLies) {
  const std::array<TPoint2D, 4> ways{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  for (int direction = 1; direction <= 4; ++direction) {
    const TPoint2D way = ways[direction - 1];
    const TGeneratorRun run = RunWave(Rows({3, 3, 1}, way), direction, 1);
    ExpectWave(run);
    // In all four mirrored arrays the first cell has its outer side at x = 0, so the start is the
    // middle of that side, and the lead-in comes from 2 outside the array. The checked at() throws
    // if the run was refused and has no curves.
    EXPECT_EQ(run.Curves.at(0)->GetPathStart(), (TPoint2D{0, 25 * way.Y}));
    EXPECT_NEAR(run.Curves.at(0)->GetLeadInStart().X, -2 * way.X, 1e-6);
  }
}

TEST(WavePath, TakesSlantedCellsAndKeepsTheirJoints) {
  TZorShapeList parts;
  for (const double x : {0, 100}) {
    TCurvePtr outline = Outline(Polygon({{x, 0}, {x + 100, 0}, {x + 120, 50}, {x + 20, 50}}));
    if (x > 0) outline = AsPolyBezier(*outline);
    // Parameter 2.3 lies on the third side, the top one, which the two cells do not share. Each
    // cell therefore brings a joint of its own, and the single curve must carry both.
    outline->AddMicroConnect(2.3, 1);
    parts.push_back(Part(outline));
  }
  const TGeneratorRun run = RunWave(parts);
  ExpectWave(run);
  ASSERT_EQ(run.Curves.size(), 1U);
  EXPECT_EQ(run.Curves[0]->GetMiconList().size(), 2U);
}

TEST(WavePath, RefusesWhatItsPatternDoesNotFit) {
  const auto rounded = Outline(Rectangle(100, 50));
  rounded->SetBulge(0, 0.2);
  const std::pair<TZorShapeList, int> cases[] = {
      {Rows({2, 2}), 0},
      {Rows({2, 2}), 3},
      {Rows({3, 1}), 1},
      {Rows({1, 3}), 1},
      {Rows({2, 2, 3}), 1},
      {Rows({3, 2, 4}), 1},
      {{}, 1},
      {{Part(Outline(Polygon({{0, 0}, {100, 0}, {100, 50}})))}, 1},
      {{Part(Outline(Polygon({{0, 0}, {50, -30}, {100, 0}, {50, 30}})))}, 1},
      {{Part(Outline(Circle({0, 0}, 10)))}, 1},
      {{Part(rounded)}, 1},
      {RectangleParts({{{0, 0}, {100, 50}}, {{110, 0}, {210, 50}}}), 1},
      {OctagonGrid(2, 2), 1},
      // Out of order: every side would be cut, but the second piece would be pierced fast in whole sheet.
      {RectangleParts({{{200, 0}, {300, 50}}, {{0, 0}, {100, 50}}, {{100, 0}, {200, 50}}}), 2},
  };
  // The difference of the addresses is the index of the case that failed.
  for (const auto& entry : cases) EXPECT_TRUE(IsRefused(RunWave(entry.first, entry.second))) << &entry - cases;
}

TEST(OneLinePath, AndTheWaveCutEverythingOrRefuse) {
  for (int seed = 0; seed < 16; ++seed) {
    TZorShapeList parts = RandomLayout(seed);
    // Leaves two to four parts. A layout with fewer would be padded with empty entries instead.
    parts.resize(2 + seed % 3);
    for (const TGeneratorRun& run : {RunOneLine(parts), RunWave(parts)}) {
      EXPECT_TRUE(IsRefused(run) || run.Coverage().Never.Length < 0.01) << seed;
    }
  }
}

}  // namespace
}  // namespace dravik::commonline
