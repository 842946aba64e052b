/*
 * Drives the command manager through its life cycle: start, commit, repeat, cancel, failure, undo
 * and redo. Small commands defined here commit at once or on a click, throw at a chosen stage, or
 * change shapes after their commit, and the fixture registers them by name. The tests run them
 * through a drawing and then compare the current command, the undo and redo counts and the
 * drawing's content. A result outside the coordinate bound must fail its command and leave drawing
 * and history as they were.
 */
#include <gtest/gtest.h>

#include "host/kernel/Cadstrs.h"
#include "host/runtime/Text.h"
#include "host/view/BatchPathEditCmd.h"
#include "host/view/CADCmds.h"
#include "host/view/CommandRegistry.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::test {
namespace {

/// Adds a circle at each left click and starts itself again; the right button cancels.
class TPlaceCircleCmd : public TCADNewShapeCmd {
 public:
  void Create(TCADView& view, const TCmdParam& param) override {
    TCADNewShapeCmd::Create(view, param);
    FCircle = *param.As<TCircle2D>();
  }
  // Hands back the circle as a parameter of the kind Create() reads, so that a repeated command
  // can keep the radius.
  TCmdParam GetCmdParam() const override { return TCmdParam::Of(FCircle); }
  void MouseDown(TMouseButton button, TShiftState, TPoint2D point) override {
    if (button == TMouseButton::Right) Cancel();
    FNewShape = Circle(point, FCircle.Radius);
    Commit();
  }

 protected:
  // The next circle's command starts only once this one has committed, so each click becomes an
  // undo entry of its own.
  void AfterCommit() override { View().CommandManager().RepeatLastCommand(); }

 private:
  TCircle2D FCircle;
};

/// Throws with a bracket and the progress display open: in InternalCommit, or with parameter 1 in AfterCommit.
class TThrowingCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override {
    TCADCommand::Create(view, param);
    FThrowsLate = param.AsInteger() == 1;
  }
  void BeginCommand() override { Commit(); }

 protected:
  void InternalCommit() override {
    if (!FThrowsLate) Throw();
  }
  void AfterCommit() override { Throw(); }

 private:
  void Throw() {
    // The bracket is a local that unwinding destroys. The progress display has no such owner here,
    // so closing it falls to the code that the exception passes through.
    const TViewUpdate update(View());
    View().ShowProgress("Working", 10, 0);
    throw ERangeError("Failed.");
  }

  bool FThrowsLate = false;
};

/// Adds a circle of radius 1 at the origin, and after its commit, as a check that follows a command would, sets the
/// radius that it is given. The second class first starts the next command, which waits, as a command that repeats
/// itself does.
class TGrowLateCmd : public TCADNewShapeCmd {
 public:
  void Create(TCADView& view, const TCmdParam& param) override {
    TCADNewShapeCmd::Create(view, param);
    FRadius = *param.As<double>();
    // Both pointers share one circle: the base class adds it through FNewShape, while FCircle
    // keeps it within reach of AfterCommit() and Undo().
    FNewShape = FCircle = Circle({0, 0}, 1);
  }
  void BeginCommand() override { Commit(); }
  void Undo() override {
    // Reverses the steps in opposite order: the radius was changed after the circle was added, so
    // it is set back before the base class takes the circle away.
    FCircle->SetRadius(1);
    TCADNewShapeCmd::Undo();
  }

 protected:
  void AfterCommit() override { FCircle->SetRadius(FRadius); }

 private:
  TCirclePtr FCircle;
  double FRadius = 1;
};

class TRestartThenGrowCmd : public TGrowLateCmd {
 protected:
  void AfterCommit() override {
    // The next command is already waiting when the radius grows, so a failure here must be taken
    // back with another command pending.
    View().CommandManager().BeginCommand("place", TCmdParam::Of(TCircle2D{{}, 1}));
    TGrowLateCmd::AfterCommit();
  }
};

struct TLeadChange {
  // Does not own the curve; the caller must keep it alive as long as the command can be undone.
  TZorCurve* Curve = nullptr;
  double Length = 0;
  bool AfterTheCommit = false;
};

/// Sets the length of one curve's lead-in: in its work, or after its commit as a check that follows a command would.
class TLeadLengthCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override {
    TCADCommand::Create(view, param);
    FChange = *param.As<TLeadChange>();
    // Read before any change, since Undo() needs the old length whichever stage sets the new one.
    FOldLength = FChange.Curve->GetLeadIn().Length;
  }
  void BeginCommand() override { Commit(); }
  void Undo() override { FChange.Curve->SetLeadInLength(FOldLength); }

 protected:
  void InternalCommit() override {
    if (!FChange.AfterTheCommit) FChange.Curve->SetLeadInLength(FChange.Length);
  }
  void AfterCommit() override {
    if (FChange.AfterTheCommit) FChange.Curve->SetLeadInLength(FChange.Length);
  }

 private:
  TLeadChange FChange;
  double FOldLength = 0;
};

/// Counts how often a line is judged against the bound.
class TCountedLine : public TZorLine {
 public:
  using TZorLine::TZorLine;
  bool IsWithinBound() const override {
    ++Judged;
    return TZorLine::IsWithinBound();
  }
  // Shared by all lines, so a test must reset it before each count.
  static inline int Judged = 0;
};

class TMoveFirstToEndCmd : public TCADShapeQueueCmd {
 public:
  void BeginCommand() override { Commit(); }

 protected:
  void InternalCommit() override {
    TCADShapeQueueCmd::InternalCommit();
    // Needs at least one shape. The list is fetched before the move, so front and back name the
    // old order: first, second, third becomes second, third, first.
    const TZorShapeList shapes = View().AllShapes();
    View().Portion().GetShapes().InsertAfter(shapes.front(), *shapes.back());
  }
};

// Adds no behaviour; the using-declarations only let a test read these two members.
struct TBatchProbeCmd : TCADBatchPathEditCmd {
  using TCADBatchPathEditCmd::FBatchShapes;
  using TCADBatchPathEditCmd::FHitInsert;
};

struct Commands : testing::Test {
  // Runs anew for each test, as gtest builds a fresh fixture every time, so registering a name
  // again must be allowed.
  Commands() {
    CommandRegistry().RegisterCommand<TPlaceCircleCmd>("place");
    CommandRegistry().RegisterCommand<TThrowingCmd>("throw");
    CommandRegistry().RegisterCommand<TGrowLateCmd>("grow late");
    CommandRegistry().RegisterCommand<TRestartThenGrowCmd>("restart, then grow");
    CommandRegistry().RegisterCommand<TMoveFirstToEndCmd>("rotate");
    CommandRegistry().RegisterCommand<TLeadLengthCmd>("lead length");
    CommandRegistry().RegisterCommand<TBatchProbeCmd>("batch");
    CommandRegistry().RegisterCommand<TCADGroupCmd>("plain group");
    CommandRegistry().RegisterCommand<TCADUngroupCmd>("plain ungroup");
  }

  TestDrawing Drawing;
  // Must follow Drawing, because members are initialized in the order of their declaration.
  TCADCommandManager& Manager = Drawing.View().CommandManager();
};

TEST_F(Commands, ARestartKeepsItsParameterAndACancelInTheHandlerEndsIt) {
  Drawing.RunWith("place", TCircle2D{{}, 3}).Click({0, 0}).Click({10, 0}).RightClick({20, 0});
  EXPECT_EQ(Manager.Current(), nullptr);
  // MouseDown() has no return after Cancel(), and the count shows that the right click still adds
  // no third circle. The two circles of radius 3 measure 2 * 6 pi = 12 pi together.
  EXPECT_EQ(Manager.UndoCount(), 2);
  EXPECT_NEAR(TotalLength(Drawing.Curves()), 12 * kPi, 1e-9);
  EXPECT_TRUE(Drawing.UndoAndRedoRestore());

  // The undo leaves one entry to redo, and the new commit must discard it.
  Drawing.Undo().RunWith("place", TCircle2D{{}, 1}).Click({0, 0});
  EXPECT_EQ(Manager.RedoCount(), 0);
}

TEST_F(Commands, EscapeCancelsTheWaitingCommandAndKeepsWhatItCommitted) {
  Drawing.RunWith("place", TCircle2D{{}, 3}).Click({0, 0});
  const std::string placed = Drawing.Xml();
  Manager.KeyDown(TKey::Escape);
  EXPECT_EQ(Manager.Current(), nullptr);
  EXPECT_EQ(Manager.UndoCount(), 1);
  EXPECT_EQ(Drawing.Xml(), placed);
  // With no command waiting, Escape must not reach into the history.
  Manager.KeyDown(TKey::Escape);
  EXPECT_EQ(Manager.UndoCount(), 1);
}

TEST_F(Commands, AnExceptionClosesEverythingAndOnlyALateOneLeavesTheEntry) {
  for (const int late : {0, 1}) {
    EXPECT_THROW(Drawing.Run("throw", late), ERangeError);
    // The expected count equals the flag: a throw in InternalCommit() leaves no entry, while one
    // in AfterCommit() comes when the entry is already made. The early case runs first, so the
    // shared drawing still has an empty history for the late one.
    EXPECT_EQ(Manager.UndoCount(), late);
    EXPECT_EQ(Manager.Current(), nullptr);
    EXPECT_FALSE(Drawing.View().IsProgressOpen() || Drawing.View().IsUpdating() || Drawing.Document().IsUpdating());
  }
}

TEST_F(Commands, AResultBeyondTheBoundIsTakenBackAndFailsTheCommand) {
  Drawing.RunWith("place", TCircle2D{{}, 1}).Click({0, 0});
  const std::string before = Drawing.Xml();
  // Too large a radius, a NaN, a centre far out, and a centre on the bound itself, whose circle
  // reaches 1 beyond it.
  const std::pair<TPoint2D, double> cases[] = {
      {{0, 0}, 1e300}, {{0, 0}, std::numeric_limits<double>::quiet_NaN()}, {{2e9, 0}, 1}, {{0, -kMaxCoordinate}, 1}};
  for (const auto& [center, radius] : cases) {
    Drawing.RunWith("place", TCircle2D{{}, radius}).Move(center);
    // Caught by hand rather than with EXPECT_THROW because the message is compared as well.
    try {
      Manager.MouseDown(TMouseButton::Left, center);
      ADD_FAILURE() << center.ToString() << " " << radius;
    } catch (const ERangeError& error) {
      EXPECT_EQ(error.what(), Format(Cadstrs::SResultBeyondBound, kMaxCoordinate));
    }
    EXPECT_EQ(Manager.Current(), nullptr);
    EXPECT_EQ(Manager.UndoCount(), 1);
    EXPECT_EQ(Drawing.Xml(), before);
  }
  // Only the first circle's entry may remain, so a single undo must empty the drawing.
  Drawing.Undo();
  EXPECT_TRUE(Drawing.Shapes().empty());
}

TEST_F(Commands, ATakenBackResultLeavesTheHistoryAsItWasAndCoversTheWorkAfterTheCommit) {
  Drawing.RunWith("place", TCircle2D{{}, 1}).Click({0, 0}).Click({5, 0}).RightClick({0, 0});
  // Leaves one entry to undo and one to redo. A successful commit would discard the latter, so a
  // failed one has to preserve it.
  Drawing.Undo();
  const std::string before = Drawing.Xml();
  for (const char* name : {"grow late", "restart, then grow"}) {
    for (const double radius : {1e300, std::numeric_limits<double>::quiet_NaN()}) {
      EXPECT_THROW(Drawing.RunWith(name, radius), ERangeError) << name << " " << radius;
      // Ends the command that the second class may have left waiting, so that the next round
      // starts clean.
      Manager.CancelCommand();
      EXPECT_EQ(Manager.Current(), nullptr);
      EXPECT_EQ(Manager.UndoCount(), 1);
      EXPECT_EQ(Manager.RedoCount(), 1);
      EXPECT_EQ(Drawing.Xml(), before);
    }
  }
  Drawing.RunWith("place", TCircle2D{{}, 1e300}).Move({0, 0});
  EXPECT_THROW(Manager.MouseDown(TMouseButton::Left, {0, 0}), ERangeError);
  EXPECT_EQ(Manager.RedoCount(), 1);
  EXPECT_EQ(Drawing.Xml(), before);
  // The preserved entry must still work, not merely be counted: it brings back the second circle.
  Drawing.Redo();
  EXPECT_EQ(Drawing.Shapes().size(), 2U);
}

TEST_F(Commands, TheCommitJudgesOnlyWhatTheCommandHasChanged) {
  std::vector<std::shared_ptr<TCountedLine>> lines;
  for (double y = 0; y < 100; ++y)
    lines.push_back(Drawing.Add(std::make_shared<TCountedLine>(TPoint2D{0, y}, TPoint2D{5, y})));
  const TCurvePtr outline = Drawing.Add(Part(Rectangle({10, 0}, {20, 10})))->GetLeafCurves().front();
  // A drawing that reaches beyond the bound by other means than a command: no command that leaves it alone fails.
  Drawing.Add(Circle({2e9, 0}, 1));
  // No file can hold such a drawing, so the state compared is the lead of every curve.
  Drawing.KeepsSnapshots = false;
  const auto leads = [&] {
    std::vector<double> lengths;
    for (const auto& line : lines) lengths.push_back(line->GetLeadIn().Length);
    lengths.push_back(outline->GetLeadIn().Length);
    return lengths;
  };
  // A first, valid change gives the curve a known lead and the history its one entry, to which
  // each round below must return.
  Drawing.Run("lead length", TCmdParam::Of(TLeadChange{outline.get(), 1, false}));
  ASSERT_EQ(Manager.UndoCount(), 1);

  const std::vector<double> before = leads();
  const std::size_t shapeCount = Drawing.Shapes().size();
  // One curve is loose and counted, the other sits inside a placed part and is not. The cast gives
  // both list elements the same type.
  for (TZorCurve* curve : {static_cast<TZorCurve*>(lines[7].get()), outline.get()}) {
    for (const bool afterTheCommit : {false, true}) {
      for (const double length : {1e300, std::numeric_limits<double>::quiet_NaN(), 2.0}) {
        const bool isBounded = IsBounded(length);
        TCountedLine::Judged = 0;
        const TLeadChange change{curve, length, afterTheCommit};
        if (isBounded) {
          Drawing.Run("lead length", TCmdParam::Of(change)).Undo();
        } else {
          EXPECT_THROW(Drawing.Run("lead length", TCmdParam::Of(change)), ERangeError) << afterTheCommit;
        }
        EXPECT_EQ(Manager.UndoCount(), 1);
        EXPECT_EQ(leads(), before);
        EXPECT_EQ(Drawing.Shapes().size(), shapeCount);
        // Of the 100 lines only the changed one is judged, and once, even when the change comes
        // after the commit. Changing the outline judges no line. Since the count also spans the
        // undo or the taking back, neither may judge again.
        EXPECT_EQ(TCountedLine::Judged, curve == lines[7].get() ? 1 : 0) << afterTheCommit << " " << length;
      }
    }
  }
}

TEST_F(Commands, ACancelUndoesNothing) {
  // A drawing that reaches beyond the bound by other means than a command.
  const TCirclePtr far = Circle({2e9, 0}, 1);
  Drawing.View().Portion().GetShapes().Add(far);
  // No file can hold such a drawing, so there is no snapshot to take of it.
  Drawing.KeepsSnapshots = false;
  Drawing.RunWith("place", TCircle2D{{}, 1}).RightClick({0, 0});
  EXPECT_EQ(Manager.Current(), nullptr);
  // A cancelled command has committed nothing, so the circle beyond the bound must neither fail it
  // nor be touched by it.
  EXPECT_EQ(Drawing.Shapes(), TZorShapeList{far});
  EXPECT_EQ(far->GetCenterPoint(), (TPoint2D{2e9, 0}));
}

TEST_F(Commands, AWrongParameterOrNameIsAnError) {
  EXPECT_THROW(Drawing.Run("place", 5), EConvertError);
  EXPECT_THROW(Drawing.RunWith("place", TPoint2D{}), EConvertError);
  // Text that looks like a number is not converted to one.
  EXPECT_THROW(Drawing.Run("throw", TCmdParam::Text("1")), EConvertError);
  // Command names are case-sensitive: only "place" is registered.
  EXPECT_THROW(Drawing.Run("Place"), Exception);
  EXPECT_EQ(Manager.Current(), nullptr);
}

TEST_F(Commands, OrderGroupingAndUngroupingAreUndone) {
  const auto first = Drawing.Add(Circle({0, 0}, 1));
  const auto second = Drawing.Add(Rectangle(5, 5));
  const auto third = Drawing.Add(Line({0, 0}, {7, 0}));
  Drawing.Run("rotate");
  EXPECT_EQ(Drawing.Shapes(), (TZorShapeList{second, third, first}));
  EXPECT_TRUE(Drawing.UndoAndRedoRestore());

  const std::string ungrouped = Drawing.Select({}).Xml();
  // Selected against the drawing order, yet ungrouping must give the earlier text again, so the
  // shapes have to return in drawing order.
  Drawing.Select({third, second}).Run("plain group");
  EXPECT_EQ(Drawing.Shapes().size(), 2U);
  EXPECT_TRUE(Drawing.UndoAndRedoRestore());
  Drawing.SelectAll().Run("plain ungroup");
  EXPECT_EQ(Drawing.Xml(), ungrouped);
  EXPECT_TRUE(Drawing.UndoAndRedoRestore());
}

TEST_F(Commands, TheBatchIsTheOtherPlacementsWithinTheScope) {
  const TBlockPtr block = Block({Circle({5, 5}, 2), Outline(Rectangle(10, 10))});
  const auto hit = Drawing.Add(block->NewInsert({0, 0}));
  const auto listed = Drawing.Add(block->NewInsert({20, 0}));
  Drawing.Add(block->NewInsert({40, 0}));
  Drawing.Add(Part(Rectangle({60, 0}, {70, 10})));
  // Same block and same position as the hit placement, but in another portion: only the widest
  // scope may count it.
  Drawing.Document().AddPortion(std::make_shared<TZorDocPortion>()).GetShapes().Add(block->NewInsert({0, 0}));

  auto& probe = dynamic_cast<TBatchProbeCmd&>(Drawing.Select({hit, listed}).Run("batch").Command());
  // Scope 1 takes no other placement, 2 adds the selected one, 3 the rest of this portion, and 4
  // the other portion. The part at x = 60 has a block of its own and is never counted.
  for (const auto& [scope, count] : {std::pair{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}}) {
    Drawing.Type(scope).Move({7.4, 5});
    EXPECT_EQ(probe.FHitInsert, hit);
    EXPECT_EQ(CountOf(probe.FBatchShapes), count) << scope;
  }
  EXPECT_EQ(probe.FBatchShapes.front().Curve, listed->GetLeafCurves().front());
  // The circle's edge is at x = 7, so the cursor was 0.4 away before and is now 0.6 away, which is
  // out of reach.
  Drawing.Move({7.6, 5});
  EXPECT_EQ(probe.FHitInsert, nullptr);
}

}  // namespace
}  // namespace dravik::test
