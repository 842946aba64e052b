/*
 * Checks the two lists stored as XML for the mapping by colour and layer: the table of counted
 * pairs and the list of rules. Tests save a list, look at the text written, load it again and
 * compare, or feed in hand-written XML to see what a load accepts. The table is also checked for
 * merging new counts and for choosing records by colour, layer or both. The rule list keeps
 * entries that the table would drop.
 */
#include <gmock/gmock.h>

#include "CAD/Dravik/mapping/MixtureMapRecList.h"
#include "CAD/Dravik/mapping/MixtureParamList.h"
#include "host/app/AppSystem.h"
#include "host/runtime/Files.h"

namespace dravik::mapping {
namespace {

using enum TObjectType;
using enum TProcessMode;
using testing::ElementsAre;
using testing::HasSubstr;

// Every test that reads this path writes it first, so a file left by an earlier test does no harm.
std::filesystem::path File() { return AppSys().LocateFile("table.xml"); }

// The order of the records matters to the selection test below, which reads the list by position.
// One layer name has markup characters and a non-ASCII letter, so saving must escape and encode
// it.
TMixtureMapRecList ThreePairs() {
  TMixtureMapRecList table;
  table.AddMapRecs({TMixtureMapRec{{Geometry, 7, Port3}, 1, "b", 4, Remove}, TMixtureMapRec{{Text, 1}, 2, "b"},
                    TMixtureMapRec{{Text, 1}, 2, "A <ü>"}});
  return table;
}

TEST(MixtureTable, SurvivesItsFile) {
  ThreePairs().SaveToFile(File());
  EXPECT_THAT(ReadFile(File()), HasSubstr("<MixtureMapRec>"));
  // Pins the attribute names, their order and the enum numbers, since stored files depend on them:
  // Port3 is 2, Remove is 5 and Geometry is 0.
  EXPECT_THAT(ReadFile(File()),
              HasSubstr(R"(<MixtureMap0 LayerName="b" ColorIdx="1" TextProcessMode="5" ObjectType="0" )"
                        R"(EntityCount="7" ProcessMode="2" TextEntityCount="4")"));
  TMixtureMapRecList loaded;
  loaded.LoadFromFile(File());
  EXPECT_EQ(loaded.GetMapRecList(), ThreePairs().GetMapRecList());
}

TEST(MixtureTable, LoadsLenientlyAndKeepsItsLayerNames) {
  // Element names and stray text are ignored. The entry without a layer name and the one with
  // colour 0 are dropped. Of the two entries for colour 3 on N the later wins, so the mode is 3,
  // and the missing count reads as 1 and is not summed.
  WriteFile(File(), R"(<Any><Parameters>text<a LayerName="N" ColorIdx="3" ProcessMode="1"/><b ColorIdx="3"/>
      <c LayerName="Z" ColorIdx="0"/><d LayerName="N" ColorIdx="3" ProcessMode="3"/></Parameters></Any>)");
  TMixtureMapRecList table = ThreePairs();
  table.LoadFromFile(File());
  const TMapRecs expected{TMixtureMapRec{{Geometry, 1, Mark}, 3, "N"}};
  EXPECT_EQ(table.GetMapRecList(), expected);
  EXPECT_THAT(table.GetColorList(), ElementsAre(3));
  EXPECT_THAT(table.GetLayerName(3), ElementsAre("N"));
  // Loading replaces the records, but the layer names known before stay, and -1 asks for those of
  // all colours, sorted. Z is absent because its entry was dropped.
  EXPECT_THAT(table.GetLayerName(-1), ElementsAre("A <ü>", "b", "N"));

  WriteFile(File(), "<Any><Parameters>");
  // A file that cannot be parsed throws and leaves the table as it was, while a missing file
  // empties it without an error.
  EXPECT_THROW(table.LoadFromFile(File()), EFileError);
  EXPECT_EQ(table.GetMapRecList(), expected);
  table.LoadFromFile(AppSys().LocateFile("missing.xml"));
  EXPECT_TRUE(table.GetMapRecList().empty());
}

TEST(MixtureTable, MergesCountsButKeepsModes) {
  TMixtureMapRecList table = ThreePairs();
  // Colour 0, an empty layer name and a record of another kind are skipped, so the size stays 3.
  table.AddMapRecs({TMixtureMapRec{{Text, 2, Mark}, 1, "b", 1}, TMixtureMapRec{{}, 0, "c"}, TMixtureMapRec{{}, 1, ""},
                    TLayerMapRec{{}, "d"}});
  EXPECT_EQ(table.GetMapRecList().size(), 3U);
  // The counts add up to 7 + 2 = 9 and Geometry with Text becomes Both, but the modes chosen
  // earlier are not overwritten by the new Mark.
  EXPECT_EQ(*table.GetMapRec(1, "b"), (TMixtureMapRec{{Both, 9, Port3}, 1, "b", 4, Remove}));
}

TEST(MixtureTable, SelectsByColourLayerOrBoth) {
  // Colour -1 stands for any colour and LayerNum 0 for any layer; with 1 the layer must be b. Each
  // Selected string has one character per record of ThreePairs, in list order.
  const struct {
    int Color;
    int LayerNum;
    std::string Selected;
    TObjectType Type;
  } cases[] = {
      {2, 0, "-xx", Text}, {1, 1, "x--", Geometry}, {-1, 1, "xx-", Both}, {-1, 0, "xxx", Both}, {5, 0, "---", None}};
  for (const auto& [color, layerNum, selected, type] : cases) {
    TMixtureMapRecList table = ThreePairs();
    EXPECT_EQ(table.GetObjectType(color, "b", layerNum), type);
    table.ModifyMapRec(color, "b", layerNum, Both, Uncut);
    std::string changed;
    for (const auto& entry : table.GetMapRecList()) {
      const auto& record = std::get<TMixtureMapRec>(entry);
      // A record counts as changed only if both its modes were set, which is what a change for
      // Both must do.
      changed += record.ProcessMode == Uncut && record.TextProcessMode == Uncut ? 'x' : '-';
    }
    EXPECT_EQ(changed, selected);
  }
}

TEST(MixtureRules, SurviveTheirFileUnfiltered) {
  // The second rule is empty. It has to come back too, unlike an unnamed record in the table.
  const TMixtureParamList rules{{{"CUT", 1, 4, Both, Mark}, {}}};
  rules.SaveToFile(File());
  EXPECT_THAT(ReadFile(File()), HasSubstr("<MixtureMapParam>"));
  EXPECT_THAT(ReadFile(File()),
              HasSubstr(R"(<MixtureMap0 LayerName="CUT" ColorIdx="4" ObjectType="2" LayerNum="1" ProcessMode="3")"));
  // Starts out filled, so a load that appended instead of replacing would give four rules.
  TMixtureParamList loaded = rules;
  loaded.LoadFromFile(File());
  EXPECT_EQ(loaded.Items, rules.Items);
}

}  // namespace
}  // namespace dravik::mapping
