/*
 * Runs the countersink commands on a test drawing and checks the dialog's helper functions. A
 * command gets its parameters as JSON text or as a typed record, changes the shapes or cancels,
 * and leaves a message that can be compared. Where a command must refuse, the drawing's XML is
 * compared before and after, so a partial change would show. Where it succeeds, undo and redo must
 * bring back both states.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CAD/Dravik/DravikStrs.h"
#include "CAD/Dravik/countersink/CntSinkDialog.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadstrs.h"
#include "tests/CAD/Dravik/countersink/Fixtures.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::countersink {
namespace {

using namespace test;

// "Count" is wrong on purpose.
const TCmdParam kTwoCircles = TCmdParam::Text(R"({"Name": "M4", "Material": "Steel", "Count": 3, "Curves": [
    {"Index": 1, "ChannelPort": 2, "Diameter": 4}, {"Index": 2, "ChannelPort": 17, "Diameter": 8}]})");

// Makes a countersink with a single ring of diameter 5 on port 3, so its half width of 2.5 is easy
// to tell from that of a replacement.
TCountersinkPtr Sink(std::string name, TPoint2D center = {}, std::string config = "A") {
  return TZorCountersink::Make(center, PrmOf({{5, 3}}, std::move(name), std::move(config)));
}

TEST(NewCountersink, FollowsThePointerAndIsPlacedByAClick) {
  TestDrawing drawing;
  drawing.Run("NewCountersink", kTwoCircles).Move({5, 5});
  EXPECT_TRUE(drawing.Said(Cadstrs::SSpecifyInsPoint));
  // Moving the pointer only draws a preview; the drawing gains a shape with the click.
  EXPECT_TRUE(drawing.Shapes().empty());
  // The second circle has diameter 8, so around (5, 5) it reaches 5 + 4 = 9.
  EXPECT_TRUE(drawing.View().Canvas().Strokes().at(1).Path.BoundBox().Max.Equals({9, 9}));

  drawing.Click({30, 40});
  EXPECT_EQ(drawing.Shapes().at(0)->GetBoundBox(), TRect2D::Around({30, 40}, 4));
  EXPECT_EQ(drawing.Command().GetCommandDesc(), "New countersink M4 (Steel)");
  // The recorded parameter counts the two entries of Curves and ignores the 3 given as Count.
  EXPECT_THAT(drawing.Command().GetCmdParamToStr(), testing::EndsWith(R"("CrvCount":2,"CheckLead":false,"Prms":[]})"));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(SetCountersink, ReplacesHolesInTheirPlacesAndDeselectsTheRest) {
  TestDrawing drawing{Circle({1, 1}, 3), Line({0, 0}, {9, 0}), Sink("M8", {20, 1})};
  drawing.SelectAll();
  // Added after the selection was made, this circle is not part of it and must stay a circle.
  drawing.Add(Circle({50, 0}, 3));
  const TZorShapeList shapes = drawing.Run("SetCountersink", kTwoCircles).Shapes();
  ASSERT_EQ(shapes.size(), 4U);
  // The result takes the index of the hole it replaces, which keeps the order of the shapes.
  EXPECT_EQ(RingsOf(*As<TZorCountersink>(shapes[0])), (TRings{{4, 2}, {8, 17}}));
  EXPECT_FALSE(shapes[1]->IsSelected());
  // An existing countersink is replaced as well: its half width grows from 2.5 to 4 around the
  // same center.
  EXPECT_EQ(shapes[2]->GetBoundBox(), TRect2D::Around({20, 1}, 4));
  EXPECT_TRUE(Is<TZorCircle>(shapes[3]));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(CountersinkCommands, CancelForAParameterThatGivesNoCountersink) {
  TestDrawing drawing{Circle({0, 0}, 3)};
  const std::string before = drawing.Xml();
  for (const char* command : {"NewCountersink", "SetCountersink"}) {
    // Without a parameter there is nothing to build, even though a circle is selected.
    EXPECT_TRUE(drawing.SelectAll().Run(command).Cancelled());
    // The texts fail at different depths: no JSON at all, the wrong outer type, no Curves, Curves
    // that is not a list, and an entry that is not an object.
    for (const char* text : {"", "{", "[1]", R"({"Count": 2})", R"({"Curves": 5})", R"({"Curves": [5]})"})
      EXPECT_TRUE(drawing.SelectAll().Run(command, TCmdParam::Text(text)).Cancelled()) << text;
  }
  EXPECT_TRUE(drawing.Run("CountersinkToCircle").Cancelled());
  EXPECT_EQ(drawing.Xml(), before);
}

TEST(CountersinkCommands, RefuseSizesBeyondTheBound) {
  TestDrawing drawing{Circle({0, 0}, 3), Sink("M5", {20, 0})};
  const std::string before = drawing.Xml();
  // Each key is tried alone with an otherwise valid circle. For "Diameter" the object names the
  // key twice, and the later, oversized value must count.
  for (const char* key : {"Diameter", "LeadLength", "ArcRadius", "LeadHoleR"}) {
    for (const double size : {1e300, -1e300}) {
      const TCmdParam param = TCmdParam::Text(
          Format(R"({{"Name": "M4", "Count": 1, "Curves": [{{"Index": 1, "Diameter": 4, "LeadType": 1, "{}": {}}}]}})",
                 key, size));
      for (const char* command : {"NewCountersink", "SetCountersink"}) {
        EXPECT_TRUE(drawing.SelectAll().Run(command, param).Cancelled()) << command << " " << key;
        EXPECT_TRUE(drawing.Said(DravikStrs::SizeBeyondBoundMessage(size))) << command << " " << key;
      }
    }
  }
  // JSON cannot express infinity, so the radius is passed in the typed record.
  for (const double radius : {1e300, std::numeric_limits<double>::infinity()}) {
    EXPECT_TRUE(drawing.RunWith("CountersinkToCircle", TCountersinkToCirclePrm{"M5", radius, false}).Cancelled());
    EXPECT_TRUE(drawing.Said(DravikStrs::SizeBeyondBoundMessage(radius)));
  }
  EXPECT_EQ(drawing.Xml(), before);
}

TEST(CountersinkToCircle, ConvertsThoseOfExactlyThatSize) {
  TestDrawing drawing{Sink("M5"), Sink("m5", {10, 0}), Sink("M5", {20, 0})};
  const auto run = [&](const TCountersinkToCirclePrm& prm) -> auto& {
    return drawing.RunWith("CountersinkToCircle", prm);
  };
  // The flag limits the command to selected shapes, and nothing is selected yet.
  EXPECT_TRUE(run({"M5", 2, true}).Said(Cadstrs::SNoMatchShapeFound));
  EXPECT_TRUE(run({"M5", -2, false}).Cancelled());

  drawing.Select({drawing.Shapes()[1], drawing.Shapes()[2]});
  // Of the two selected countersinks, "m5" differs in case and is left alone, so one circle
  // appears at (20, 0).
  EXPECT_EQ(run({"M5", 2, true}).OnlyCurve().GetBoundBox(), TRect2D::Around({20, 0}, 2));
  // The circle gets port 1, not the port 3 of the ring it came from.
  EXPECT_EQ(drawing.OnlyCurve().GetChannelPort(), 1);
  // Without the limit the unselected "M5" at the origin is converted too, which makes two circles.
  EXPECT_EQ(run({"M5", 2, false}).Curves().size(), 2U);
  EXPECT_TRUE(Is<TZorCountersink>(drawing.Shapes()[1]));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(CountersinkDialog, AsksOnlyWhenTheSelectedHolesDiffer) {
  using enum TSelectedHoles;
  const std::tuple<TZorShapeList, TSelectedHoles, std::string> cases[] = {
      {{Line({0, 0}, {1, 0})}, None, ""},
      {{Circle({}, 3), Circle({}, 3.0000005)}, Circles, ""},
      {{Sink("M5"), Sink("m5", {}, "a")}, Countersinks, ""},
      {{Sink("M5"), Sink("M5", {}, "B")}, Countersinks, "The selected countersinks differ in size. Change them all?"},
      {{Circle({}, 3), Circle({}, 3.1), Sink("M5")},
       Both,
       "The selection holds both countersinks and circles. The selected circles differ in size. Change them all?"}};
  // Radii that differ by 5e-7 count as equal, and the names of size and configuration are compared
  // without regard to case, unlike in CountersinkToCircle.
  for (const auto& [shapes, kind, question] : cases) {
    TestDrawing drawing(shapes);
    EXPECT_TRUE(SetCntSinkCheckSelected(drawing.SelectAll().View()).IsConfirmed);
    std::string asked;
    // The callback answers no, so the check is confirmed exactly when no question was put.
    AppSys().SetDialogCallback([&](const TMessageDialog& dialog) {
      asked = dialog.Msg;
      return false;
    });
    const TSelectionCheck check = SetCntSinkCheckSelected(drawing.View());
    EXPECT_EQ(check.Kind, kind);
    EXPECT_EQ(check.IsConfirmed, question.empty());
    EXPECT_EQ(asked, question);
  }
}

TEST(CountersinkDialog, MapsPortsToTextsAndBack) {
  const std::vector<std::string> texts = GetChannelStrs();
  // Different ports must have different texts, or the way back would return the wrong port.
  for (int port = 1; port <= 18; ++port) EXPECT_EQ(MapStrToChannel(MapChannelToStr(port, texts), texts), port);
  EXPECT_EQ(MapChannelToStr(17, texts), Cadstrs::SCntSinkChnl17);
  EXPECT_EQ(MapChannelToStr(6, texts), "Port 6");
  // Port 19 lies beyond the list, and its text maps back to port 1.
  EXPECT_EQ(MapStrToChannel(MapChannelToStr(19, texts), texts), 1);
}

}  // namespace
}  // namespace dravik::countersink
