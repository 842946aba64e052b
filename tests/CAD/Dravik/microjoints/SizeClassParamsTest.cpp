/*
 * Checks how the parameter sets for joints and lead seals are stored: round trips through JSON
 * files, damaged files, missing keys, filling from a technology set, and the named presets. The
 * Unusual builders supply values that differ from the defaults, so a field lost on the way shows
 * up as a difference. ExpectSoundFile then saves, reloads and damages the file for a given type.
 * The tests share one scratch file and the global CADConfig, so a changed setting must be reset
 * before the next test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CAD/Dravik/microjoints/AutoMicroConnectPresets.h"
#include "CAD/Dravik/microjoints/LeadSealParams.h"
#include "host/app/Environment.h"
#include "host/kernel/Cadcfg.h"
#include "host/runtime/Files.h"
#include "host/runtime/JsonText.h"

namespace dravik::microjoints {
namespace {

using TNames = std::vector<std::string>;

// The path is the same on each call, so every save or write replaces what was there before.
std::filesystem::path ScratchFile() { return TBraxEnvironment::SettingsPath() / "parameters.json"; }

/// No value is its default.
TAutoMicroConnectParams UnusualJoints() {
  // The values are matched to the fields by position, so a change in the order of the fields must
  // be repeated here.
  const TAutoMicroConnectParam rule{TAutoMiconType::abLength, 7,   8.5, 0.25, {true, 3, 4}, {true, 5}, true, true,
                                    {1, 2, 3, 4, 5, true, 6}, true};
  const TAutoMicroConnectParamList list{{{{{{1, 2}, {3, 4}}, rule}}}, false, true, rule};
  return {list, list, false, true, true, true, false, true, true};
}

TNewSetLeadSealFillInOutParam UnusualSeals() {
  const TAutoLeadGapParam gap{1, true, 2};
  const TAutoLeadGapParamList list{{{{{{1, 2}, {3, 4}}, gap}}}, TLeadSealType::OverCut, false, gap, true, true, false};
  return {false, true, true, true, true, false, true, list, list};
}

/// The file gives back what was saved; a damaged one changes neither the object nor itself.
template <class T>
void ExpectSoundFile(const T& saved) {
  saved.SaveToFile(ScratchFile());
  const std::string text = ReadFile(ScratchFile());
  T loaded;
  loaded.LoadFromFile(ScratchFile());
  EXPECT_EQ(loaded.SaveToJson(), saved.SaveToJson());
  // The JSON comparison cannot show a field that is never written, since both sides would lack it.
  // Types with an equality operator are therefore compared directly as well.
  if constexpr (std::equality_comparable<T>) {
    EXPECT_TRUE(loaded == saved);
  }
  // These are an empty file, valid JSON of the wrong kind, bytes that are not UTF-8, text cut in
  // half, text with a trailing character, and nesting deep enough to exhaust the stack of a
  // recursive parser.
  for (const std::string& damaged :
       TNames{"", "42", "\xff\xfe", text.substr(0, text.size() / 2), text + "x", std::string(100'000, '[')}) {
    WriteFile(ScratchFile(), damaged);
    loaded.LoadFromFile(ScratchFile());
    EXPECT_EQ(loaded.SaveToJson(), saved.SaveToJson());
    EXPECT_EQ(ReadFile(ScratchFile()), damaged);
  }
  // The scratch file is no directory, so nothing can exist below it. A file that cannot be opened
  // throws, while damaged content is ignored.
  EXPECT_THROW(loaded.LoadFromFile(ScratchFile() / "missing"), EFileError);
}

TEST(SizeClassParams, FilesSurviveARoundTripAndDamage) {
  TAutoMicroConnectParamsList presets;
  presets.AddOneData("Stahl ü", std::make_shared<TAutoMicroConnectParams>(UnusualJoints()));
  ExpectSoundFile(presets);
  ExpectSoundFile(UnusualJoints());
  ExpectSoundFile(UnusualSeals());
  ExpectSoundFile(UnusualSeals().FAutoLeadGapParamList);
}

// Keys must match to the letter, including their uneven capitals: the outer object uses
// IsApplyUnClosed and the lead gap list IsApplyUnclosed.
TEST(SizeClassParams, ReadsStoredKeysAndTakesMissingOnesAsZero) {
  TAutoMicroConnectParams joints;
  joints.LoadFromJson(ParseJson(R"({"IsApplyUnClosed": true, "MicroConnectParams": {"MicroParams": [
      {"SizeMaxX": 9, "MicroConnectType": 2, "AvoidSmallLineParam": {"AVoidSmallLine": true}}, "junk"]}})"));
  EXPECT_TRUE(joints.FIsApplyUnclosed && !joints.FIsAddMicroConnect);
  // Amount, Distance and Length are absent from the entry and must become 0 instead of keeping the
  // defaults of the struct.
  const TAutoMicroBySize expected{{{0, 0}, {9, 0}},
                                  {.Amount = 0, .Distance = 0, .Length = 0, .AvoidSmallLineParam{true, 0}}};
  EXPECT_TRUE(joints.FAutoMicroConnectParam.Classes.at(0) == expected);
  // The inner list is missing as a whole, and this flag is still true, so the rule of zero for a
  // missing key does not reach it.
  EXPECT_TRUE(joints.FInnerMicroConnectParam.FIsIngoreOriMicroConnect);

  const TJson repeated = ParseJson(R"({"IsApplyUnClosed": true, "MicroConnectParams": {"CLearLeadGap": true,
      "IsApplyUnclosed": true, "LeadGapParams": [{"LeadGapSize": 1}, {"SizeMaxX": 1e-7, "LeadGapSize": 2}]}})");
  TNewSetLeadSealFillInOutParam seals;
  const TAutoLeadGapParamList& list = seals.FAutoLeadGapParamList;
  seals.LoadFromJson(repeated);
  EXPECT_TRUE(seals.FIsApplyUnclosed && list.FIsApplyUnclosed && list.FClearLeadGap);
  EXPECT_EQ(list.Classes.size(), 2U);
  // The two entries differ only by 1e-7 in their size range and count as repeats once this setting
  // is on. The first one wins, so the remaining size is 1 and not 2.
  CADConfig().LoadFromJson({{"ClearTechRepeatData", true}});
  seals.LoadFromJson(repeated);
  CADConfig() = {};
  ASSERT_EQ(list.Classes.size(), 1U);
  EXPECT_EQ(list.Classes[0].FAutoLeadGapParam.LeadGapSize, 1);
}

TEST(SizeClassParams, FillsFromATechnologySet) {
  const TPoint2D first{10, 20}, second{30, 40};
  TAutoMicroConnectParams joints;
  joints.LoadFromCfg({true, "", 1, 0, 0, 0, 6, 0, first, second});
  EXPECT_TRUE(!joints.FIsAddMicroConnect && joints.FIsAddInnerMicroConnect);
  // Lengths and distances of 0 in the technology set are raised to 0.01.
  const TAutoMicroConnectParam least{.MiconType = TAutoMiconType::abLength, .Distance = 0.01, .Length = 0.01};
  EXPECT_TRUE(joints.FAutoMicroConnectParam.Classes == (std::vector<TAutoMicroBySize>{{{}, least}}));
  // The inner classes cover what lies outside the two points: sizes up to {10, 20} and sizes from
  // {30, 40} upwards. For the seals below, the same two points bound a single class between them.
  EXPECT_TRUE(joints.GetInnerMicroConnectParam().Classes ==
              (std::vector<TAutoMicroBySize>{{{{0, 0}, first}, least}, {{second, {99999, 99999}}, least}}));

  TNewSetLeadSealFillInOutParam seals;
  seals.LoadFromCfg({true, "", 1, 2, 0, 3, first, second});
  EXPECT_TRUE(seals.FIsAddLeadGap && !seals.FIsAddInnerLeadGap);
  EXPECT_EQ(seals.FAutoLeadGapParamList.FLeadType, TLeadSealType::OverCut);
  EXPECT_TRUE(seals.FAutoLeadGapParamList.Classes == (std::vector<TAutoLeadGapBySize>{{{first, second}, {2}}}));
}

TEST(MicroJointPresets, KeepNamesUniqueAndTellCaseApart) {
  TAutoMicroConnectParamsList presets;
  const auto add = [&](const std::string& name) {
    return presets.AddOneData(name, std::make_shared<TAutoMicroConnectParams>());
  };
  // Case makes a different name, so "a" is kept as it is, while the second and third "A" become A1
  // and A2.
  for (const char* name : {"A", "a", "A", "A"}) add(name);
  EXPECT_TRUE(presets.ChangeName("A1", "a1"));
  EXPECT_TRUE(presets.ChangeName("B", presets.Find("a")));
  // An object that was never added to the list cannot be renamed.
  EXPECT_FALSE(presets.ChangeName("C", std::make_shared<TAutoMicroConnectParams>()));
  EXPECT_EQ(presets.Names(), (TNames{"A", "B", "A1", "A2"}));
  EXPECT_EQ(add("a")->Count, 5);
  presets.DeleData("a");
  presets.LoadFromJson(presets.SaveToJson());
  EXPECT_EQ(presets.Names(), (TNames{"A", "B", "A1", "A2"}));

  // The numbering stops at 100. After A100 a further "A" is refused, as is a rename to a name
  // already taken.
  for (int number = 3; number <= 100; ++number) EXPECT_EQ(add("A")->Name, "A" + std::to_string(number));
  EXPECT_FALSE(add("A"));
  EXPECT_FALSE(presets.ChangeName("B", "A"));
}

TEST(MicroJointPresets, StoreOnlyCommittedEdits) {
  TAutoMicroConnectParamsList presets;
  const auto working = std::make_shared<TAutoMicroConnectParams>();
  presets.AddOneData("A", working);
  const auto stored = [&] { return presets.SaveToJson().at(0).at("Params"); };
  *working = UnusualJoints();
  // Editing the shared object alone must not reach the stored preset, which still holds the
  // defaults it was added with.
  EXPECT_EQ(stored(), TAutoMicroConnectParams{}.SaveToJson());

  presets.SaveData(working);
  TAutoMicroConnectParams expected = UnusualJoints();
  // SaveData stores this flag as false whatever the working object holds.
  expected.FIsApplyAll = false;
  EXPECT_EQ(stored(), expected.SaveToJson());
  *working = {};
  // Throws away the uncommitted edit by loading the last stored state back into the same object.
  presets.notSaveData(working);
  EXPECT_TRUE(*working == expected);
}

}  // namespace
}  // namespace dravik::microjoints
