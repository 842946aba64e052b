/*
 * Checks how the common-cut parameters are filled from stored settings, and how the inner sort
 * parameters react to a rotation and to the heat styles. The fixture stores values under "Nest"
 * and changes Param beforehand, so a test can tell what was read, what went back to its default
 * and what was left alone. Records are compared whole, as text.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/commonline/CommonlineParam.h"
#include "host/app/AppRegedit.h"
#include "host/app/AppSystem.h"

namespace dravik::commonline {
namespace {

class CoedgeParam : public testing::Test {
 protected:
  CoedgeParam() {
    TAppSettingSection& stored = AppSys().Registry().GetSection("Nest");
    stored.SetInteger("PathType", -1);
    stored.SetDouble("FGapDis", 1.5);
    stored.SetDouble("FOverCutLength", 3);
    stored.SetInteger("MicroAmount", 4);
    stored.SetDouble("LeadInLength", 6);
    stored.SetBoolean("GridIsSnake", false);
    stored.SetDouble("GapDist", 99);
    Param.Cuts.FLightDis = 7;
    Param.LeadIns.LeadInPosType = 1;
    Param.AlgParams.FRefPt = {1, 2};
    Param.CheckMessage = "kept";
  }
  ~CoedgeParam() override { AppSys().ResetSettings(); }

  TCoedgeParam Param;
};

TEST_F(CoedgeParam, ReadsTheNamedCutRulesAndAllLeadsAndSortsOverTheDefaults) {
  TCoedgeParam expected{.AlgParams = Param.AlgParams, .CheckMessage = "kept"};
  expected.Cuts.FGapDis = 1.5;
  expected.Cuts.Micros.MicroAmount = 4;
  expected.LeadIns.LeadInLength = 6;
  expected.InnerSorts.GridIsSnake = false;
  // FOverCutLength is stored too but is not in the list, so it gets its default, while lead and
  // sort values are read without being named. FLightDis loses its 7.
  Param.ReadParamsFromReg("Nest", {"FGapDis", "MicroAmount"});
  EXPECT_EQ(RecordToText(Param), RecordToText(expected));

  // The path type has a read of its own; the stored -1 gives Snake.
  Param.ReadPathType("Nest");
  expected.PathType = TCoedgePathType::Snake;
  EXPECT_EQ(RecordToText(Param), RecordToText(expected));

  Param.CreateEmpty();
  EXPECT_EQ(RecordToText(Param), RecordToText(TCoedgeParam{.CheckMessage = "kept"}));
  EXPECT_EQ(Param.LeadIns.LeadInPosType, 0);
  EXPECT_EQ(Param.AlgParams.FRefPt, TPoint2D{});
}

TEST_F(CoedgeParam, FallsBackToTheDefaultsWithoutASettingsReader) {
  // RegisterService hands back the reader it displaces, which goes in again before the check.
  const auto reader = AppSys().RegisterService<IAppRegeditIntf>(nullptr);
  Param.ReadParamsFromReg("Nest");
  AppSys().RegisterService<IAppRegeditIntf>(reader);
  EXPECT_EQ(RecordToText(Param), RecordToText(TCoedgeParam{.AlgParams = {.FRefPt = {1, 2}}, .CheckMessage = "kept"}));
}

TEST(InnerSortParams, TurnWithTheLayout) {
  // Four quarter turns lead 5 through 8, 6 and 7 back to 5, while 15 stays.
  for (const auto& [style, turned] : {std::pair{5, 8}, {6, 7}, {7, 5}, {8, 6}, {15, 15}}) {
    TSortParams sort{.SortType = style, .HeatDistributedRowCount = 2, .TinyMaxWidth = 4};
    sort.SortParamRotateCCW90();
    const TSortParams expected{
        .SortType = turned, .GridVertical = true, .HeatDistributedColCount = 2, .TinyMaxHeight = 4};
    EXPECT_EQ(RecordToText(sort), RecordToText(expected));
  }
}

TEST(InnerSortParams, OnlyTheHeatStyleKeepsItsSkipDistance) {
  // HeatUniformType turns 17 into 15 or 18, both with a skip of 500; a style given as 15 gets 0.
  for (const auto& [style, uniformType, resolved, skip] :
       {std::tuple{17, 0, 15, 500}, {17, 1, 18, 500}, {15, 1, 15, 0}}) {
    TSortParams sort{.SortType = style, .HeatUniformType = uniformType};
    sort.SetHeatParam();
    EXPECT_EQ(sort.SortType, resolved);
    EXPECT_EQ(sort.HeatSkipDist, skip);
  }
}

}  // namespace
}  // namespace dravik::commonline
