/*
 * Checks how colours, layers, colour and layer pairs, line types, countersink layers and bending
 * lines of a drawing are turned into channel ports or new geometry. The fixture puts shapes into a
 * test drawing, writes the choices as keys of the import settings, calls the service found through
 * the application system, and compares the ports left on the shapes. The record operators are
 * called directly to check what they count. A shape starts at a port no mapping gives, so the
 * settings and any mixture file must be in place before the service runs.
 */
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "CAD/Dravik/countersink/CntSinkViewModel.h"
#include "CAD/Dravik/mapping/CntSinkLayerOperator.h"
#include "CAD/Dravik/mapping/ImportSettings.h"
#include "CAD/Dravik/mapping/LinearOperator.h"
#include "CAD/Dravik/mapping/MixtureMapRecList.h"
#include "CAD/Dravik/mapping/TableOperators.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/DxfColorLayerMap.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorText.h"
#include "host/runtime/Files.h"
#include "host/runtime/Log.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::mapping {
namespace {

using namespace test;
using enum TObjectType;
using enum TProcessMode;
using testing::ElementsAre;

/// No mapping gives this port, so a shape that still has it was left alone.
constexpr int kUntouched = 9;

// Changes the given shape and hands the same pointer back, so calls can be nested while building a
// drawing. The port is set here because a fresh shape's own port could look like a mapping result.
TShapePtr Styled(TShapePtr shape, std::string layer, int color, std::string lineType = {}) {
  shape->SetlayerName(std::move(layer));
  shape->SetColorIndex(color);
  shape->SetLineType(std::move(lineType));
  shape->SetChannelPort(kUntouched);
  return shape;
}

TShapePtr Stroke(std::string layer, int color, std::string lineType = {}) {
  return Styled(Line({0, 0}, {300, 0}), std::move(layer), color, std::move(lineType));
}

TShapePtr Label(std::string layer, int color) {
  return Styled(std::make_shared<TZorText>("A", TPoint2D{}, 10), std::move(layer), color);
}

// Places the members as a block at the origin. The insert itself has colour 7, so a test that maps
// colour 7 must allow for the insert as well as its members.
TInsertPtr InsertOf(const TZorShapeList& members, std::string layer = "0", std::string lineType = {}) {
  return As<TZorInsert>(Styled(Block(members)->NewInsert({}), std::move(layer), 7, std::move(lineType)));
}

// A deleted shape is reported as kRemovalPort instead of its last port, so removal and port
// changes can be compared in one list, in drawing order.
std::vector<int> Ports(const TZorShapes& shapes) {
  std::vector<int> ports;
  for (const TShapePtr& shape : shapes) ports.push_back(shape->IsDeleted() ? kRemovalPort : shape->GetChannelPort());
  return ports;
}

class Mapping : public testing::Test {
 protected:
  // The mixture file lies at a path that each test of this fixture looks up again, so one left
  // behind would change the result of a later MapType 2 run. Removing a file that was never
  // written is no error.
  ~Mapping() override { std::filesystem::remove(FMixturePath); }

  void Add(const TZorShapeList& shapes) {
    for (const TShapePtr& shape : shapes) FShapes.Add(shape);
  }
  void Choose(std::initializer_list<std::pair<const char*, int>> choices) {
    for (const auto& [key, value] : choices) FSettings.SetInteger(key, value);
  }
  // Maps the whole document again on each call and then reads the top-level shapes. Ports from an
  // earlier call are still there, so a repeated call starts from those and not from kUntouched.
  std::vector<int> MappedPorts() {
    FService.DoColorLayMap(FDrawing.Document());
    return Ports(FShapes);
  }

  TestDrawing FDrawing;
  // A reference into FDrawing, so it must stay declared after it: members are initialised in
  // declaration order.
  TZorShapes& FShapes = FDrawing.Portion().GetShapes();
  TAppSettingSection& FSettings = ImportSettings();
  IDxfColorLayerMap& FService = *AppSys().Supports<IDxfColorLayerMap>();
  std::filesystem::path FMixturePath = AppSys().LocateFile("Mixture.mmo");
};

// Modes 0 to 5 give ports 1, 2, 3, 15, 0 and removal, and mode 6 leaves the port alone. Colour 8
// has no key and falls back to port 1. The suffix Obj0 is for geometry and Obj1 for text, so the
// label of colour 2 ignores Idx2Obj0 and gets the text default 0, while the label of colour 3
// follows Idx3Obj1 to 15.
TEST_F(Mapping, GivesEachColourThePortOfItsMode) {
  for (int color = 1; color <= 8; ++color) Add({Stroke("0", color)});
  Add({Label("0", 2), Label("0", 3)});
  Choose({{"Idx1Obj0", 0},
          {"Idx2Obj0", 1},
          {"Idx3Obj0", 2},
          {"Idx4Obj0", 3},
          {"Idx5Obj0", 4},
          {"Idx6Obj0", 5},
          {"Idx7Obj0", 6},
          {"Idx3Obj1", 3}});
  EXPECT_THAT(MappedPorts(), ElementsAre(1, 2, 3, 15, 0, kRemovalPort, kUntouched, 1, 0, 15));
}

TEST_F(Mapping, ResolvesColoursAndCountsThroughInserts) {
  // The layer has to exist with its colour before the count, since the strokes that defer to their
  // layer take colour 3 from it.
  FDrawing.Document().LayerByName("GREEN", true)->ColorIndex = 3;
  Add({Stroke("GREEN", kColorByLayer), Stroke("GREEN", kColorByBlock), Stroke("LOST", -1),
       InsertOf({InsertOf({Stroke("GREEN", -1), Label("GREEN", 3)}, "INNER")})});
  FSettings.SetInteger("Idx3Obj0", 3);

  // The four strokes split evenly into colour 3 and colour 255, and the nested label makes one
  // text record. Neither insert's own colour 7 yields a record. Without a key, geometry is
  // proposed for Port1 and text for Uncut.
  EXPECT_EQ(TDxfColorMapOperator(FSettings).GenerateNewMapRecs(FDrawing.Document(), FShapes),
            (TMapRecs{TColorMapRec{{Geometry, 2, Mark}, 3}, TColorMapRec{{Geometry, 2, Port1}, 255},
                      TColorMapRec{{Text, 1, Uncut}, 3}}));
  // After the count the shape reports the resolved colour 3 and no longer kColorByLayer.
  EXPECT_EQ(FShapes.GetShape(0)->GetColorIndex(), 3);
  // Resolving the colour of a shape on an unknown layer must not create that layer.
  EXPECT_EQ(FDrawing.Document().LayerByName("LOST", false), nullptr);
  // GREEN has three strokes, two at the top and one two inserts deep. The inner insert is counted
  // under its own layer INNER, whereas the outer one on layer 0 gives no record.
  EXPECT_EQ(TDxfLayerMapOperator(FSettings).GenerateNewMapRecs(FDrawing.Document(), FShapes),
            (TMapRecs{TLayerMapRec{{Geometry, 3, Port1}, "GREEN"}, TLayerMapRec{{Geometry, 1, Port1}, "LOST"},
                      TLayerMapRec{{Geometry, 1, Port1}, "INNER"}, TLayerMapRec{{Text, 1, Uncut}, "GREEN"}}));
}

TEST_F(Mapping, MapsLayersInPlacementsAndInTheirBlocks) {
  const TInsertPtr insert = InsertOf({Stroke("CUT", 7), Stroke("HELP", 7)});
  Add({Stroke("CUT", 7), Label("CUT", 7), Stroke("BOTH", 7), insert});
  // A plain layer key sets the geometry mode, so the label on CUT still gets 0. Where both keys
  // exist the one with Obj0 wins: BOTH has 1 and 2, and mode 2 gives port 3.
  Choose({{"MapType", 1}, {"LayerCUT", 1}, {"LayerBOTH", 1}, {"LayerBOTHObj0", 2}, {"LayerHELPObj0", 5}});
  EXPECT_THAT(MappedPorts(), ElementsAre(2, 0, 3, kUntouched));
  EXPECT_THAT(Ports(insert->GetShapes()), ElementsAre(2, kRemovalPort));
  // The placement and its block hold separate member lists, and both have to change, or the block
  // would disagree with the placement made from it.
  EXPECT_THAT(Ports(insert->GetBlock()->GetShapes()), ElementsAre(2, kRemovalPort));
}

TEST_F(Mapping, KeepsBendingLinesOnlyWithBothSwitches) {
  // Colour 7 is set to removal, so a stroke on the layer BendingLine can survive only through the
  // switches.
  FSettings.SetInteger("Idx7Obj0", 5);
  for (const TCleanUpConfig switches : {TCleanUpConfig{true, true}, {true, false}, {false, true}}) {
    CADConfig().CleanUp = switches;
    // The previous round has mapped or deleted its shapes, so each round starts with new ones.
    FShapes.Clear();
    Add({Stroke("BendingLine", 7), Stroke("0", 7)});
    const bool isKept = switches.Advanced && switches.KeepBendingLines;
    EXPECT_THAT(MappedPorts(), ElementsAre(isKept ? kUntouched : kRemovalPort, kRemovalPort));
  }
}

TEST_F(Mapping, RefusesBadSettingsBeforeChangingAPort) {
  Add({Stroke("0", 1), Stroke("0", 2)});
  // Colour 1 has no bad setting and its stroke comes first. Converting settings while walking the
  // shapes would change that stroke before the text for colour 2 is found not to be a number.
  FSettings.SetString("Idx2Obj0", "mark");
  EXPECT_THROW(MappedPorts(), EConvertError);
  // The map types used here are 0, 1 and 2, so 3 is the first value outside them.
  FSettings.SetInteger("MapType", 3);
  EXPECT_THAT([&] { MappedPorts(); },
              testing::ThrowsMessage<Exception>("[Error] TMapOperator.DoColorLayMap: MapType参数错误"));
  EXPECT_THAT(Ports(FShapes), testing::Each(kUntouched));
}

TEST_F(Mapping, MapsPairsByTheFileThatTheDialogMadeFromTheDrawing) {
  Add({Stroke("A", 1), Label("A", 1), Label("A", 1), Stroke("A", 2), Label("B", 1)});
  FSettings.SetInteger("MapType", 2);
  // With no mixture file the pair mapping does nothing and raises no error.
  EXPECT_THAT(MappedPorts(), testing::Each(kUntouched));

  // An unclosed document cannot be parsed. Mapping then leaves the ports alone and writes one log
  // line instead of throwing.
  WriteFile(FMixturePath, "<MixtureMapRec><Parameters>");
  int loggedLines = 0;
  const TLogSink log = TCerr::SetSink([&](std::string_view) { ++loggedLines; });
  EXPECT_THAT(MappedPorts(), testing::Each(kUntouched));
  // The sink refers to a local counter, so the previous one must be put back before this test
  // returns.
  TCerr::SetSink(log);
  EXPECT_EQ(loggedLines, 1);

  const TMapRecs counted = TDxfMixtureMapOperator(FSettings).GenerateNewMapRecs(FDrawing.Document(), FShapes);
  // One stroke and two labels share colour 1 on layer A, which makes a single record of type Both
  // with a count of 3.
  EXPECT_EQ(counted, (TMapRecs{TMixtureMapRec{{Both, 3}, 1, "A", 1}, TMixtureMapRec{{Geometry, 1}, 2, "A", 0},
                               TMixtureMapRec{{Text, 1}, 1, "B", 1}}));
  TMixtureMapRecList table;
  table.AddMapRecs(counted);
  // The third argument 1 limits the change to the named layer. Geometry and text of the same pair
  // carry separate modes, here ports 3 and 15.
  table.ModifyMapRec(1, "A", 1, Geometry, Port3);
  table.ModifyMapRec(1, "A", 1, Text, Mark);
  // A mode number outside the known ones has to survive the file and map to port 1.
  table.ModifyMapRec(2, "A", 1, Both, static_cast<TProcessMode>(8));
  table.ModifyMapRec(1, "B", 1, Text, Remove);
  table.SaveToFile(FMixturePath);
  // Added after the file was saved, so its pair is missing from the table. Such a shape gets port
  // 1, even though it is text.
  Add({Label("C", 1)});
  EXPECT_THAT(MappedPorts(), ElementsAre(3, 15, 15, 1, kRemovalPort, 1));
}

TEST_F(Mapping, MapsLineTypes) {
  // Each line type is tied to its keys whatever the case, as a finds A and AType. Mode 1 makes a
  // bending line whose port follows the type key, mode 2 gives 15 even with type 0, and mode 3 is
  // unknown and blocks type 2. CenterX2 has no key, yet moves to the layer BendingLine.
  const struct {
    const char* LineType;
    const char* Layer;
    int Port;
    bool IsBendingLine;
  } cases[] = {{"a", "", 1, true},
               {"CenterX2", "BendingLine", kUntouched, false},
               {"b", "", 15, true},
               {"c", "", 15, true},
               {"d", "L", 0, false},
               {"e", "", 15, false},
               {"f", "L", kUntouched, false},
               {"Continuous", "L", kUntouched, false},
               {"", "L", kUntouched, false}};
  Choose({{"A", 1},
          {"AType", 0},
          {"B", 1},
          {"BType", 2},
          {"C", 2},
          {"CType", 0},
          {"DType", 1},
          {"EType", 2},
          {"F", 3},
          {"FType", 2}});
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.LineType);
    // The lines pile up in one drawing, so earlier ones are mapped again in each round; only the
    // new one is checked.
    const TShapePtr line = FDrawing.Add(Stroke("L", 7, expected.LineType));
    FService.DoLinearMap(FShapes);
    EXPECT_EQ(line->GetLayerName(), expected.Layer);
    EXPECT_EQ(line->GetChannelPort(), expected.Port);
    EXPECT_EQ(line->IsBendingLine(), expected.IsBendingLine);
  }
}

TEST_F(Mapping, CountsLineTypesInsideInsertsButChangesOnlyTheTopLevel) {
  const TInsertPtr insert = InsertOf({Stroke("L", 7, "ByBlock"), Stroke("L", 7, "DASHED")}, "L", "Dashed");
  Add({Stroke("L", 7, "ByBlock"), insert});
  FSettings.SetInteger("DASHEDType", 2);
  // Dashed counts 3: the insert, its ByBlock member that takes the insert's line type, and the
  // member spelled DASHED. The ByBlock stroke at the top has no insert to take from and counts as
  // Continuous.
  EXPECT_THAT(
      TDxfLinearOperator(FSettings).GenerateNewMapRecs(FShapes),
      ElementsAre(TLinearRec{"Continuous", 1}, TLinearRec{"Dashed", 3, TLinearMode::Plain, TLinearProcess::Mark}));
  FService.DoLinearMap(FShapes);
  EXPECT_THAT(Ports(FShapes), ElementsAre(kUntouched, 15));
  EXPECT_THAT(Ports(insert->GetShapes()), testing::Each(kUntouched));
}

TEST_F(Mapping, KeepsTheCirclesThatGetNoCountersink) {
  Add({Styled(Circle({0, 0}, 5), "CS", 7), Styled(Outline(Circle({0, 0}, 50)), "CS", 7),
       InsertOf({Styled(Circle({20, 0}, 5), "CS", 7), Styled(Circle({0, 20}, 5), "OTHER", 7)})});
  const std::string before = FDrawing.Xml();
  const auto records = TDxfCntSinkLayerOperator(FSettings).GenerateNewMapRecs(FShapes);
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0].LayerName, "CS");
  // The radius 5 circles at the top and in the insert make 2. The radius 50 outline on the same
  // layer is not counted.
  EXPECT_EQ(records[0].Count, 2);

  FSettings.SetBoolean("DoMap", true);
  FService.DoCntSinkLayerMap(FShapes);
  // No configuration is named for a layer yet, so the call itself turns DoMap off again.
  EXPECT_FALSE(FSettings.GetBoolean("DoMap"));

  // A size whose only circle has no diameter is refused.
  using countersink::TCntSinkViewModel;
  TCntSinkViewModel model;
  model.InitializeModelData();
  model.GetCurrSizeNode().append_child("Circle");
  model.Save();
  FSettings.SetString("CS-ConfigName", model.GetCurConfigName());
  FSettings.SetString("CS-SizeName", model.GetCurTabName());
  FService.DoCntSinkLayerMap(FShapes);
  // Removes the saved countersink settings before the checks, so they do not reach other tests.
  std::filesystem::remove(TCntSinkViewModel::SettingsPath());
  // The flag was false before this call, so the call turns it on once a layer names a size, even
  // when that size is refused and the drawing stays as it was.
  EXPECT_TRUE(FSettings.GetBoolean("DoMap"));
  EXPECT_EQ(FDrawing.Xml(), before);
}

TEST_F(Mapping, ShortensOnlyBendingLinesThatLeaveAPiece) {
  // The polyline doubles back: it is 100 + 70 = 170 long, but its ends lie only 30 apart, less
  // than twice the edge distance of 20 set below.
  Add({Line({0, 0}, {100, 0}), Polyline({{0, 10}, {100, 10}, {30, 10}}), Line({0, 20}, {100, 20})});
  FShapes.GetShape(0)->AddBendingInfo(1);
  FShapes.GetShape(1)->AddBendingInfo(kMarkPort);
  // A marking port alone does not make a bending line, so this one must keep its length of 100.
  FShapes.GetShape(2)->SetChannelPort(kMarkPort);
  TAppSettingSection& shortening = DialogSettings().GetDialogSettings("TfrmShortenBending");
  shortening.SetDouble("EdgeDis", 20);
  shortening.SetDouble("BendingLen", 5);
  FService.DoShortenBending(FShapes);

  std::vector<int> lengths;
  for (const TCurvePtr& curve : FDrawing.Curves()) lengths.push_back(Round(curve->Length()));
  // The first line becomes two pieces of 5 that take its place in the order; the other two curves
  // stay whole.
  EXPECT_THAT(lengths, ElementsAre(5, 5, 170, 100));
}

}  // namespace
}  // namespace dravik::mapping
