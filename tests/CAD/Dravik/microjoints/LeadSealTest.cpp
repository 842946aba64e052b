/*
 * Runs the two lead seal commands on small drawings and checks the lead-out that each leaves on
 * the curves. SealAll builds the parameter for a run, and Seals reads OffsetPos back in curve
 * order, so an expectation is a plain list of signed offsets. Gap and RoundCut give a negative
 * offset, OverCut a positive one, and 0 stands for no seal. UndoAndRedoRestore leaves the drawing
 * in its redone state, so a later run in the same test starts from the seals of the earlier one.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/microjoints/LeadSealParams.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/VyCoedgeNode.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::microjoints {
namespace {

using namespace test;

// The size goes into FOnlyOneLeadGapParam and the class is left at its defaults. The class is
// still needed: a parameter with an empty class list is what the tests use to clear seals.
TNewSetLeadSealParam SealAll(TLeadSealType type, double size = 0.5) {
  TNewSetLeadSealParam param;
  param.FAutoLeadGapParamList.FLeadType = type;
  param.FAutoLeadGapParamList.FOnlyOneLeadGapParam.LeadGapSize = size;
  param.FAutoLeadGapParamList.Classes.emplace_back();
  return param;
}

std::vector<double> Seals(const TCurveList& curves) {
  std::vector<double> seals;
  for (const TCurvePtr& curve : curves) seals.push_back(curve->GetLeadOut().OffsetPos);
  return seals;
}

// The 100 square fits the class up to {200, 200} and gets -0.5, while the 300 square is too large
// and the circle is an inner contour, so both stay at 0.
TEST(LeadSeal, FillInOutSealsEachSideByItsOwnList) {
  TestDrawing drawing{Outline(Rectangle(100, 100)), Outline(Rectangle({200, 0}, {500, 300})), Circle({50, 50}, 10)};
  TNewSetLeadSealFillInOutParam param;
  param.FAutoLeadGapParamList.FLeadType = TLeadSealType::Gap;
  param.FAutoLeadGapParamList.Classes = {{{{0, 0}, {200, 200}}}};
  drawing.RunWith("NewSetLeadSealFillInOutCmd", param);
  EXPECT_EQ(Seals(drawing.Curves()), (std::vector{-0.5, 0.0, 0.0}));
  EXPECT_EQ(drawing.Command().GetCommandDesc(), Cadstrs::SCmdSetLeadSeal);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());

  // With adding and clearing both off for outer contours, the -0.5 of the first run has to survive
  // while the circle alone gets its overcut of 2.
  param.FIsAddLeadGap = param.FAutoLeadGapParamList.FClearLeadGap = false;
  param.FIsAddInnerLeadGap = param.FIsFillInOut = true;
  param.FInnerLeadGapParamList = SealAll(TLeadSealType::OverCut, 2).FAutoLeadGapParamList;
  drawing.RunWith("NewSetLeadSealFillInOutCmd", param);
  EXPECT_EQ(Seals(drawing.Curves()), (std::vector{-0.5, 0.0, 2.0}));
}

TEST(LeadSeal, WritesEachTypeAndClearsItAgain) {
  const struct {
    TLeadSealType Type;
    double Size;
    double Seal;
  } cases[] = {{TLeadSealType::Gap, 1, -1},
               {TLeadSealType::Gap, -1, -1},
               {TLeadSealType::OverCut, -1, 1},
               {TLeadSealType::RoundCut, -1, -1},
               {TLeadSealType::Clear, 1, 0}};
  // The sign comes from the type and not from the size: Gap turns both 1 and -1 into -1, and
  // OverCut turns -1 into 1. The hole comes first in the curve list and the outline last.
  for (const auto& c : cases) {
    TestDrawing drawing{Part(Rectangle(100, 100), {Circle({50, 50}, 10)})};
    drawing.RunWith("NewSetLeadSeal", SealAll(c.Type, c.Size));
    const TCurvePtr outline = drawing.Curves().back();
    EXPECT_EQ(Seals(drawing.Curves()), (std::vector{0.0, c.Seal}));
    EXPECT_EQ(outline->GetLeadOut().Kind, TLeadKind::Line);
    EXPECT_EQ(outline->GetLeadOut().IsRoundCut, c.Type == TLeadSealType::RoundCut);
    EXPECT_TRUE(drawing.UndoAndRedoRestore());

    // The outline pointer was taken before the undo and redo, so both must edit the curve in place
    // for this check to see the cleared lead-out.
    drawing.RunWith("NewSetLeadSeal", TNewSetLeadSealParam{});
    EXPECT_EQ(outline->GetLeadOut(), TZorLeadParam{});
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

// A lead-out with a length or radius of its own must come back unchanged after sealing and
// clearing, so clearing may not simply reset it to the default.
TEST(LeadSeal, ClearingKeepsARealLeadOut) {
  TZorLeadParam line, arc;
  line.Kind = TLeadKind::Line;
  line.Length = 3;
  arc.Kind = TLeadKind::Arc;
  arc.ArcRadius = arc.Angle = 1;
  for (const TZorLeadParam& lead : {line, arc}) {
    TestDrawing drawing{Outline(Rectangle(100, 100))};
    drawing.OnlyCurve().SetLeadOut(lead);
    drawing.RunWith("NewSetLeadSeal", SealAll(TLeadSealType::Gap)).RunWith("NewSetLeadSeal", TNewSetLeadSealParam{});
    EXPECT_EQ(drawing.OnlyCurve().GetLeadOut(), lead);
  }
}

// The open shared line takes the 0.25 and the closed path the 0.5. A 0.0 here means that the seal
// of the previous call was removed, not just that none was added. Without FIsApplyCoedge even the
// closed path stays unsealed.
TEST(LeadSeal, TreatsGroupPathsAndOpenCurvesOnlyWhenAsked) {
  TestDrawing drawing{Part(Rectangle(100, 100)), Part(Rectangle({100, 0}, {200, 100}))};
  const TCurveList path{Line({100, 0}, {100, 100}), Rectangle(200, 100)};
  path[1]->SetIsFill(true);
  drawing.Portion().GetTopNode().AddGroup(drawing.Shapes(), {path[0], path[1]});
  TNewSetLeadSealParam param = SealAll(TLeadSealType::Gap);
  param.FIsNest = true;
  TAutoLeadGapParamList& list = param.FAutoLeadGapParamList;
  list.FOnlyOneLeadGapParam = {0.5, true, 0.25};
  const auto seals = [&](bool coedge, bool unclosed) {
    list.FIsApplyCoedge = coedge;
    list.FIsApplyUnclosed = unclosed;
    EXPECT_TRUE(drawing.RunWith("NewSetLeadSeal", param).UndoAndRedoRestore());
    return Seals(path);
  };
  EXPECT_EQ(seals(true, true), (std::vector{-0.25, -0.5}));
  EXPECT_EQ(seals(true, false), (std::vector{0.0, -0.5}));
  EXPECT_EQ(seals(false, true), (std::vector{0.0, 0.0}));
}

TEST(LeadSeal, AppliesToEveryPortionOfANestAndNamesTheUnchanged) {
  TestDrawing drawing{Outline(Rectangle(10, 200))};
  drawing.Portion().SetName("First");
  TZorDocPortion& turned = drawing.Document().AddPortion(std::make_shared<TZorDocPortion>());
  turned.Settings.IsAxisSwapped = true;
  turned.GetShapes().Add(Outline(Rectangle(10, 200)));
  TNewSetLeadSealParam param = SealAll(TLeadSealType::OverCut);
  // The class wants about 200 by 10, but both outlines are 10 by 200. Only the portion with
  // swapped axes matches, so nothing changes until FIsNest lets the command reach it.
  param.FAutoLeadGapParamList.Classes = {{{{150, 0}, {250, 20}}}};
  param.FAutoLeadGapParamList.FClearLeadGap = false;
  EXPECT_TRUE(drawing.Run("NewSetLeadSeal").Cancelled());
  EXPECT_TRUE(drawing.RunWith("NewSetLeadSeal", param).Cancelled());
  param.FIsApplyAll = true;
  EXPECT_TRUE(drawing.RunWith("NewSetLeadSeal", param).Cancelled());

  param.FIsNest = true;
  drawing.RunWith("NewSetLeadSeal", param);
  EXPECT_EQ(Seals(turned.GetShapes().LiveCurves()), std::vector{0.5});
  EXPECT_TRUE(drawing.Said("First" + Cadstrs::SNoChanged));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

}  // namespace
}  // namespace dravik::microjoints
