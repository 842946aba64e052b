/*
 * Drives the countersink view model through its settings file and through a drawing. A model loads
 * the settings, its current configuration and size select a parameter set, and that set reaches
 * the drawing as JSON from which countersinks are built. The fixture works on the model's own
 * settings path, so a second model in the same test shows what was really stored. Save and the
 * delete calls write the file; merely loading leaves it alone unless its version is too old.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "CAD/Dravik/countersink/CntSinkViewModel.h"
#include "CAD/Dravik/countersink/ElementNames.h"
#include "host/runtime/Files.h"
#include "host/runtime/Text.h"
#include "tests/CAD/Dravik/countersink/Fixtures.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::countersink {
namespace {

using namespace test;
using TNames = std::vector<std::string>;

const std::string kDefaultConfig = "StainlessSteel-HexSocket-10.0mm-Default";

// Loads on construction, so each new instance reads the settings file afresh.
struct TLoadedModel : TCntSinkViewModel {
  TLoadedModel() { InitializeModelData(); }
  TCADSetCntSinkPrm Prm() { return TCADSetCntSinkPrm::TransFromJson(GetCurParamText()); }
};

class CntSinkSettings : public testing::Test {
 protected:
  // The path is shared by these tests, and a file left behind would replace the built-in defaults
  // in the next one.
  void TearDown() override { std::filesystem::remove(FPath); }
  void WriteSettings(const std::string& text) {
    ForceDirectories(FPath.parent_path());
    WriteFile(FPath, text);
  }

  const std::filesystem::path FPath = TCntSinkViewModel::SettingsPath();
};

TEST_F(CntSinkSettings, TurnTheSelectedCirclesIntoCountersinksOfTheCurrentSize) {
  TestDrawing drawing{Circle({0, 0}, 2), Circle({20, 0}, 3)};
  TLoadedModel model;
  model.SetCurTabName("M5");
  // Plain circles belong to no configuration, so there is nothing to preselect.
  EXPECT_FALSE(model.FindSelectedCfg(&drawing.SelectAll().View()));
  // Any code but kSetCountersink must leave the drawing alone; 1 stands for such a code here.
  model.ExecuteCmd(drawing.View(), 1);
  EXPECT_EQ(drawing.Curves().size(), 2U);
  model.ExecuteCmd(drawing.View(), TCntSinkViewModel::kSetCountersink);

  // Rebuilding the drawing from its XML runs the same checks on what was stored.
  TestDrawing reopened(drawing.Xml());
  for (TestDrawing* state : {&drawing, &reopened}) {
    const auto countersinks = OfClass<TZorCountersink>(state->Shapes());
    ASSERT_EQ(countersinks.size(), 2U);
    for (int i = 0; i < 2; ++i) {
      // The ring diameters add up to 15.7, of which the cut circle takes 4.6 and the outermost
      // ring 6. The source circles had radius 2 and 3, yet both results are the same size.
      EXPECT_NEAR(countersinks[i]->GetTotalLength(), 15.7 * kPi, 1e-9);
      EXPECT_EQ(countersinks[i]->GetBoundBox(), TRect2D::Around({20.0 * i, 0}, 3));
      EXPECT_EQ(countersinks[i]->GetCutCircle()->GetRadius(), 2.3);
    }
  }
  const auto selected = model.FindSelectedCfg(&drawing.SelectAll().View());
  EXPECT_EQ(selected.value().CfgName + selected->SizeName, kDefaultConfig + "M5");
  // Applying a countersink is not a change of settings and must not create the file.
  EXPECT_FALSE(FileExists(FPath));
}

TEST_F(CntSinkSettings, ASizeWithoutCirclesGetsTheBuiltInOnesWithLeadsFromTheCentre) {
  // Each pair is a diameter and a channel port. This set is the fallback for a size that has no
  // built-in rings of its own.
  const TRings other{{7, 1}, {10, 17}, {12.5, 17}, {8.8, 18}};
  const std::tuple<std::string, std::string, TRings> cases[] = {
      {"stainlesssteel-Hex-3mm", "M4", {{2.5, 1}, {5, 17}, {3.5, 18}}},
      {"StainlessSteel-A", "M6", {{4.7, 1}, {8.9, 17}, {5.2, 18}}},
      {"Mild-Hex-3mm", "M8", {{6.7, 1}, {10, 17}, {13, 17}, {9, 17}, {7.2, 18}}},
      {kDefaultConfig, "M10", other},
      {"Mild-Hex-3mm", "M7", other},
      {"Mild-Hex-3mm", "m5", other},
      {"Mild-Hex-3mm", "M", other}};
  TLoadedModel model;
  // The material is matched without regard to case, as the first configuration shows, but the size
  // is not: "m5" gets the fallback rings.
  for (const auto& [config, size, rings] : cases) {
    model.SetCurConfigName(config);
    model.SetCurTabName(size);
    const TCountersinkPtr countersink = TZorCountersink::Make({5, 5}, model.Prm());
    EXPECT_EQ(RingsOf(*countersink), rings) << config << ' ' << size;
    for (const TCirclePtr& circle : countersink->GetCircles()) EXPECT_TRUE(circle->GetLeadInStart().Equals({5, 5}));
  }
  model.SetCurTabName("M2.5");
  // Unlike "M7" or a bare "M", this size does not fall back but fails to convert.
  EXPECT_THROW(model.GetCurParamText(), EConvertError);
}

TEST_F(CntSinkSettings, WhatIsSavedIsReadAgainWhateverTheNames) {
  // Spaces, angle brackets and an ampersand cannot stand in an XML element name, so this name
  // survives only if it is escaped on saving and decoded on loading.
  const std::string config = "304 <bright>-Hex-3mm-A&B";
  TCntSinkCirclePrmExt circle = TCntSinkCirclePrmExt::Default(1);
  {
    TLoadedModel model;
    model.AddOrSetNewConfigNode(config, false);
    model.SetCurThickness(3);
    model.SetMaterialType(2);
    // "m8" is accepted, yet the list read back below holds M8 just once and no "m8".
    EXPECT_EQ(model.AddNewSizeNode("m8"), 1);
    EXPECT_EQ(model.AddNewSizeNode("1/4 inch"), 1);
    // A size that was added before is reported with -1.
    EXPECT_EQ(model.AddNewSizeNode("1/4 inch"), -1);
    const pugi::xml_node node = model.GetCurrSizeNode().append_child("Any");
    circle.LeadInPrm.HasHole = true;
    model.SavePrmNode(node, circle);
    circle.Diameter = 6.35;
    circle.LeadInPrm = {.Kind = TLeadKind::LineArc, .Angle = 1, .Length = 2, .ArcRadius = 0.5, .Param = 0.25};
    // Saving to the same node again must replace the earlier values, including HasHole; the
    // comparison below would show any that remained.
    model.SavePrmNode(node, circle);
    model.Save();
  }
  TLoadedModel model;
  EXPECT_EQ(model.GetAttrConfigs(), (TNames{kDefaultConfig, config}));
  EXPECT_EQ(model.GetCurConfigName() + model.GetCurMaterial() + model.GetCurTabName(), kDefaultConfig + "M3");
  EXPECT_EQ(model.GetCurThickness(), 10);
  model.SetCurConfigName(config);
  EXPECT_EQ(model.GetSizeStrs(), (TNames{"M3", "M4", "M5", "M6", "M8", "M10", "1/4 inch"}));
  EXPECT_EQ(model.GetCurThickness(), 3);
  EXPECT_EQ(model.GetMaterialType(), 2);
  model.SetCurTabName("1/4 inch");
  // The material is the part of the configuration name before the first dash.
  EXPECT_EQ(RecordToText(model.Prm()),
            RecordToText(TCADSetCntSinkPrm{"1/4 inch", "304 <bright>", config, 1, 1, false, {circle}}));
  EXPECT_EQ(model.GetLeadInPrmStr(circle.LeadInPrm, TLeadSetting::Manual), "Manual, length 2, position 25%");
  const TJson state = model.ToJson();
  EXPECT_EQ(state.at("FStrSize").back(), "1/4 inch");
  EXPECT_EQ(state.at("FSizeMap").at("M10"), 10);
}

TEST(ElementNames, EscapeOnlyWhatWouldNotReadBack) {
  // These only resemble an escape: without four hex digits closed by an underscore nothing would
  // be decoded, so they stay readable in the file.
  for (const std::string name : {kDefaultConfig.c_str(), "a_x0", "_x0041", "_x0041b", "Stähle:1"})
    EXPECT_EQ(ToElementName(name), name);
  // A name that contains a complete escape must itself be escaped, or "_x0041_" would come back as
  // "A". In "_x0041 " the escape of the space begins with an underscore and would complete the
  // sequence before it.
  for (const std::string name : {"", "_x_", "_x0041_", "_x0041 ", "_x005F_x0041_", "-a", "9", "a\n\"b>", " _x0020_"}) {
    const pugi::xml_document xml = LoadXmlText("<" + ToElementName(name) + "/>");
    EXPECT_EQ(FromElementName(xml.document_element().name()), name);
  }
}

TEST_F(CntSinkSettings, OnlyAnOlderFileIsRewritten) {
  const auto fileOf = [](int version) { return Format(R"(<Countersink Version="{}"><Own/></Countersink>)", version); };
  // The current version and a newer one are read as they are, and the file stays the same to the
  // byte.
  for (const int version : {570954244, 570954245}) {
    WriteSettings(fileOf(version));
    EXPECT_EQ(TLoadedModel().GetAttrConfigs(), TNames{"Own"});
    EXPECT_EQ(ReadFile(FPath), fileOf(version));
  }
  // One version lower, the old content is dropped and an empty root with the current version is
  // written.
  WriteSettings(fileOf(570954243));
  EXPECT_EQ(TLoadedModel().GetAttrConfigs(), TNames{kDefaultConfig});
  EXPECT_EQ(Trim(XmlToText(LoadXmlFile(FPath).document_element())), R"(<Countersink Version="570954244" />)");
  // A file that cannot be read yields the defaults but is not overwritten, so its content can
  // still be recovered by hand.
  for (const std::string unreadable : {"", "<Countersink><Own>", "<Countersink Version='x'/>"}) {
    WriteSettings(unreadable);
    EXPECT_EQ(TLoadedModel().GetAttrConfigs(), TNames{kDefaultConfig});
    EXPECT_EQ(ReadFile(FPath), unreadable);
  }
}

TEST_F(CntSinkSettings, AStoredDiameterBeyondTheBoundIsRefused) {
  for (const char* diameter : {"1e300", "-2e9"}) {
    WriteSettings(
        Format(R"(<Countersink Version="570954244"><Own><M3><C Diameter="{}"/></M3></Own></Countersink>)", diameter));
    // Loading succeeds; the bound applies when the parameters of the size are asked for.
    TLoadedModel model;
    EXPECT_THAT([&] { model.GetCurParamText(); },
                testing::ThrowsMessage<EFileError>(
                    testing::HasSubstr("attribute Diameter: expected a number of millimetres from -1e+09 to 1e+09")))
        << diameter;
  }
}

TEST_F(CntSinkSettings, DeletingSavesAndMakesANeighbourCurrent) {
  TLoadedModel model;
  model.AddOrSetNewConfigNode("A", true);
  // The last call names A again: no second A appears and D stays current.
  for (const char* name : {"B", "C", "D", "A"}) model.AddOrSetNewConfigNode(name, false);
  EXPECT_EQ(model.GetCurConfigName(), "D");

  using TDeletion = std::pair<std::string, std::string>;
  for (const char* name : {"X", "Y", "Z"}) model.AddNewSizeNode(name);
  // X hands over to the size after it, Z as the last one to the size before it, and with Y the
  // last added size goes, which leads back to M3.
  for (const auto& [deleted, current] : {TDeletion{"X", "Y"}, {"Z", "Y"}, {"Y", "M3"}}) {
    model.DeleteSizeNode(deleted);
    EXPECT_EQ(model.GetCurTabName(), current);
  }
  // Save was not called, so the new model sees these names because deleting a size wrote the file.
  EXPECT_EQ(TLoadedModel().GetAttrConfigs(), (TNames{"A", "B", "C", "D"}));
  // C has neighbours on both sides and the one before it wins. A has none before it, so B follows,
  // and after the last one the default configuration returns.
  for (const auto& [deleted, current] : {TDeletion{"C", "B"}, {"A", "B"}, {"B", "D"}, {"D", kDefaultConfig}}) {
    model.DeleteConfigNode(deleted);
    EXPECT_EQ(model.GetCurConfigName(), current);
    EXPECT_EQ(ReadFile(FPath).find("<" + deleted + " "), std::string::npos);
  }
  model.AddOrSetNewConfigNode("E", true);
  // Deleting an unknown name must not take another configuration with it.
  model.DeleteConfigNode("Unknown");
  EXPECT_EQ(model.GetAttrConfigs(), (TNames{"E", kDefaultConfig}));
}

}  // namespace
}  // namespace dravik::countersink
