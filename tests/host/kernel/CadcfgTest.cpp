/*
 * Checks that JSON overrides just the settings it names and that rejected input leaves the
 * configuration as it was.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/kernel/Cadcfg.h"
#include "host/runtime/JsonText.h"

namespace dravik {
namespace {

TEST(Cadcfg, JsonSetsSectionsAndKeyedSwitchesAndKeepsTheRest) {
  TCADConfig config;
  config.SetBool("CancleMicroCon", true);
  config.LoadFromJson(ParseJson(R"({"LeadDefaults": {"LeadInLength": 3}, "ClearTechRepeatData": true})"));
  EXPECT_EQ(config.LeadDefaults.LeadInLength, 3);
  EXPECT_EQ(config.LeadDefaults.LeadInAngle, kHalfPi);
  EXPECT_TRUE(config.GetBool("ClearTechRepeatData"));
  EXPECT_TRUE(config.GetBool("CancleMicroCon"));
  EXPECT_FALSE(config.GetBool("MicroConApplyToSimilar"));
}

TEST(Cadcfg, BadJsonChangesNothing) {
  TCADConfig config;
  // The first text puts a valid switch before an unknown key, so applying entries while still
  // checking them would leave a change behind. The others have a wrong type, values out of range
  // and no object at all.
  for (const char* bad : {R"({"OffsetDebugDump": true, "Unknown": 1})", R"({"LeadDefaults": {"LeadInLength": "5"}})",
                          R"({"LeadDefaults": {"LeadInKind": 4}})", R"({"RemoveDup": {"Tolerance": -1}})", "3"})
    EXPECT_THROW(config.LoadFromJson(ParseJson(bad)), EConvertError) << bad;
  EXPECT_EQ(RecordToText(config), RecordToText(TCADConfig{}));
}

}  // namespace
}  // namespace dravik
