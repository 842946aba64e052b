#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/app/AppRegedit.h"
#include "host/app/Settings.h"
#include "host/app/XmlSubConfig.h"
#include "host/runtime/Errors.h"
#include "host/runtime/JsonText.h"

namespace dravik {
namespace {

struct TJoint {
  double Size = 1;
  DRAVIK_FIELDS(Size)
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
  EXPECT_EQ(section.GetInteger("MapType"), 1);
  EXPECT_EQ(section.GetString("Idx1Obj0"), "3");
  EXPECT_TRUE(section.GetBoolean("DoMap"));
  EXPECT_EQ(section.GetDouble("CS-SizeName", 7), 7);
}

TEST(Settings, TheRegistryReaderFillsPlainFieldsByName) {
  TSettingsStore store;
  store.LoadFromJson(ParseJson(R"({"Module": {"Kind": 5000000000, "Closed": true, "Size": 0.5}})"));
  TAppRegedit reader(store);
  TCuts cuts;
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
  config.LoadFromXmlStr(" ", cuts.Fields());
  EXPECT_EQ(config.GetDouble("Extra"), 0.5);
  EXPECT_EQ(RecordToText(cuts), RecordToText(TCuts{.Kind = 2, .Joint = {3}, .Classes = {{4}, {1}}}));
  for (const char* bad : {"<Tech", "<Tech><Joint Size='inf'/></Tech>"})
    EXPECT_THROW(config.LoadFromXmlStr(bad, cuts.Fields()), EFileError) << bad;
}

}  // namespace
}  // namespace dravik
