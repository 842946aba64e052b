/*
 * Checks which idle moves between cuts are reported as running back, and how the result is kept on
 * the portion. Single drawings go through CheckOnePortion, which returns the moves and sets
 * HasBadMovePath; lists of portions go through CheckPortions, which returns the portions at fault.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/commonline/variants/CheckMovePath.h"
#include "host/app/AppSystem.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::commonline {
namespace {

using namespace test;

constexpr TRect2D kSheet{{0, 0}, {3000, 1500}};

TEST(CheckMovePath, FindsTheMoveThatRunsBack) {
  TestDrawing drawing{Line({500, 10}, {600, 10}), Line({500, 20}, {700, 20}), Line({300, 30}, {400, 30})};
  ICheckMovePath* check = AppSys().Supports<ICheckMovePath>();
  ASSERT_NE(check, nullptr);
  // The move from X = 600 to 500 goes back by 100 and is not reported; the one from 700 to 300
  // goes back by 400 and is.
  const std::vector<TLine2D> moves = check->CheckOnePortion(drawing.Portion(), kSheet);
  ASSERT_EQ(moves.size(), 1U);
  EXPECT_EQ(moves[0].StartPt, (TPoint2D{700, 20}));
  EXPECT_EQ(moves[0].EndPt, (TPoint2D{300, 30}));
  EXPECT_TRUE(drawing.Portion().Settings.HasBadMovePath);

  drawing.Shapes().back()->Remove();
  EXPECT_TRUE(check->CheckOnePortion(drawing.Portion(), kSheet).empty());
  // The flag is written on every check, so a good result clears an earlier bad one.
  EXPECT_FALSE(drawing.Portion().Settings.HasBadMovePath);
}

TEST(CheckMovePath, LooksIntoPartsAndPassesOverWhatIsNotCut) {
  const auto uncut = Line({0, 0}, {10, 0});
  uncut->SetChannelPort(kUncutPort);
  TestDrawing drawing{Polyline({}), Line({0, 0}, {500, 0}), Polyline({}), uncut,
                      Part(Outline(Rectangle({450, 10}, {900, 60})), {Circle({800, 30}, 5)})};
  const std::vector<TLine2D> moves = TCheckMovePath().CheckOnePortion(drawing.Portion(), kSheet);
  ASSERT_EQ(moves.size(), 1U);
  // The hole is cut before the outline, so the move goes from about X = 800 back to 450. Had the
  // uncut line counted, the move from 500 to 0 would be reported too.
  EXPECT_EQ(moves[0].EndPt, (TPoint2D{450, 10}));
}

TEST(CheckMovePath, JudgesEachPortionOnItsOwnSheetFromItsHome) {
  const TestDrawing withDefaultSettings;
  // Equal sides do not count as wide: the way back lies along X on the 3000 by 1500 sheet and
  // along Y on this one.
  constexpr TRect2D kSquare{{0, 0}, {1500, 1500}};
  // The way back for each home, on a wide and on a square sheet.
  const std::tuple<int, TRect2D, TPoint2D> cases[] = {{1, kSheet, {-1, 0}}, {1, kSquare, {0, 1}}, {7, kSheet, {1, 0}},
                                                      {7, kSquare, {0, 1}}, {9, kSheet, {1, 0}},  {9, kSquare, {0, -1}},
                                                      {3, kSheet, {-1, 0}}, {5, kSquare, {0, -1}}};
  for (const auto& [homeType, sheet, back] : cases) {
    std::vector<TPortionPtr> portions;
    // Only the first is at fault: the second moves forward, the third sideways, and the last, a
    // copy of the first, is removed before the check.
    for (const TPoint2D move : {back * 101, back * -101, back.RotateCcw90() * 101, back * 101}) {
      const auto portion = portions.emplace_back(std::make_shared<TZorDocPortion>());
      portion->Settings = {.Extent = sheet, .HomeRef = {700, 700}, .HomeRefType = homeType};
      portion->GetShapes().Add(Line(TPoint2D{700, 700} + move, {0, 0}));
    }
    portions.back()->Remove();
    EXPECT_EQ(TCheckMovePath::CheckPortions(portions), std::vector{portions.front()}) << homeType;
  }
}

}  // namespace
}  // namespace dravik::commonline
