/*
 * Checks how settings are loaded from JSON and XML and read back through typed getters or into
 * records. The recurring question is which bad values yield the caller's fallback and which ones
 * throw. Records are compared through RecordToText, which covers their nested fields too.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "host/app/AppRegedit.h"
#include "host/app/Settings.h"
#include "host/app/XmlSubConfig.h"
#include "host/runtime/Errors.h"
#include "host/runtime/JsonText.h"
#include "host/runtime/Text.h"

namespace dravik {
namespace {

struct TJoint {
  double Size = 1;
  // AsLength makes a reader apply the limits of a length, so that a Size of -1e10 is refused
  // below.
  DRAVIK_FIELDS(AsLength(Size))
};

struct TCuts {
  int Kind = 1;
  bool Closed = false;
  double Size = 2;
  TJoint Joint;
  std::vector<TJoint> Classes;
  DRAVIK_FIELDS(Kind, Closed, Size, Joint, Classes)
};

TEST(Settings, LoadFromJsonIsAllOrNothing) {
  TSettingsStore store;
  store.LoadFromJson(ParseJson(R"({"Import": {"MapType": 1.0, "Idx1Obj0": 3, "DoMap": true, "CS-SizeName": "M5"}})"));
  for (const char* bad : {"[]", R"({"Import": 1})", R"({"Import": {"MapType": 2, "List": []}})"})
    EXPECT_THROW(store.LoadFromJson(ParseJson(bad)), EConvertError) << bad;

  const TAppSettingSection& section = store.GetSection("Import");
  // One of the refused texts carried a usable MapType of 2; the 1 shows that nothing was taken
  // from it.
  EXPECT_EQ(section.GetInteger("MapType"), 1);
  EXPECT_EQ(section.GetString("Idx1Obj0"), "3");
  EXPECT_TRUE(section.GetBoolean("DoMap"));
  EXPECT_EQ(section.GetDouble("CS-SizeName", 7), 7);
}

TEST(Settings, ALengthOrANumberThatIsNotFiniteIsRefusedWithItsKey) {
  TSettingsStore store;
  store.LoadFromJson(ParseJson(R"({"Bend": {"Edge": -1e9, "Blank": "", "Far": 1e300, "Word": "ten", "Nan": "nan",
                                            "Inf": " -INF", "Huge": "1e999"}})"));
  const TAppSettingSection& section = store.GetSection("Bend");
  EXPECT_EQ(section.GetLength("Edge"), -1e9);
  EXPECT_EQ(section.GetLength("Blank", 10), 10);
  EXPECT_EQ(section.GetLength("Missing", 10), 10);
  // Far is finite but beyond 1e9. Unlike a blank or missing key, none of these may yield the
  // fallback.
  for (const char* key : {"Far", "Word", "Nan", "Inf", "Huge"}) {
    EXPECT_THAT([&] { section.GetLength(key); },
                testing::ThrowsMessage<EConvertError>(testing::StartsWith(
                    Format("Bend.{}: expected a number of millimetres from -1e+09 to 1e+09, found \"", key))));
  }
  // The other getters keep their fallback for what is no number, but refuse one that is not finite.
  EXPECT_EQ(section.GetDouble("Word", 2), 2);
  // 1e300 is finite but fits no int, hence the fallback.
  EXPECT_EQ(section.GetInteger("Far", 2), 2);
  for (const char* key : {"Nan", "Inf", "Huge"}) {
    EXPECT_THROW(section.GetDouble(key), EConvertError) << key;
    EXPECT_THAT([&] { section.GetInteger(key); },
                testing::ThrowsMessage<EConvertError>(testing::HasSubstr(Format("Bend.{}: expected a finite", key))));
  }
}

TEST(Settings, TheRegistryReaderFillsPlainFieldsByName) {
  TSettingsStore store;
  store.LoadFromJson(ParseJson(R"({"Module": {"Kind": 5000000000, "Closed": true, "Size": 0.5}})"));
  TAppRegedit reader(store);
  TCuts cuts;
  // The list names the fields to read, so Size keeps its 2 here. The empty list further down reads
  // them all, and Kind still stays 1, as 5000000000 does not fit an int.
  reader.ReadRecord("Module", cuts.Fields(), {"Closed"});
  EXPECT_EQ(RecordToText(cuts), RecordToText(TCuts{.Closed = true}));
  reader.ReadRecord("Module", cuts.Fields(), {});
  EXPECT_EQ(RecordToText(cuts), RecordToText(TCuts{.Closed = true, .Size = 0.5}));
}

TEST(Settings, AnXmlSectionFillsKeysAndRecords) {
  TXmlSubConfig config;
  TCuts cuts;
  config.LoadFromXmlStr(R"(<Tech Kind="2" Extra="0.5"><Joint Size="3"/><Classes Size="4"/><Classes/></Tech>)",
                        cuts.Fields());
  // Blank text leaves both the keys and the record as they are.
  config.LoadFromXmlStr(" ", cuts.Fields());
  EXPECT_EQ(config.GetDouble("Extra"), 0.5);
  // Extra has no field and is kept as a key. A repeated element appends to the vector, and the one
  // without a Size has the default 1.
  EXPECT_EQ(RecordToText(cuts), RecordToText(TCuts{.Kind = 2, .Joint = {3}, .Classes = {{4}, {1}}}));
  for (const char* bad : {"<Tech", "<Tech><Joint Size='inf'/></Tech>", "<Tech><Classes Size='-1e10'/></Tech>"})
    EXPECT_THROW(config.LoadFromXmlStr(bad, cuts.Fields()), EFileError) << bad;
}

}  // namespace
}  // namespace dravik
