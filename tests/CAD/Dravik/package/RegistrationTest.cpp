#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CAD/Dravik/DravikStrs.h"
#include "host/app/AppSystem.h"
#include "host/cutpath/CutIntf.h"
#include "host/kernel/Sorter.h"
#include "host/nesting/PathGenerators.h"
#include "host/view/CommandRegistry.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::test {
namespace {

using TNames = std::vector<std::string>;

/// What a host finds under which name. Hosts and stored drawings rely on every letter.
struct TModule {
  std::string Name;
  TNames Commands;
  TNames Actions;
  TNames Classes;
  TNames Services;
};

/// In the order of initialisation. Modules that register nothing have no initialisation.
const std::vector<TModule> kModules{
    {"leadparams", {"CheckLead", "setLeadParams", "ClearLeadParams"}},
    {"countersink", {"NewCountersink", "SetCountersink", "CountersinkToCircle"}, {}, {"Countersink"}},
    {"selectsimilar", {"SelectSimilar", "BatchEdit"}, {"SelectSimilar", "SelectSimilar1"}},
    {"bridges", {"DrawLineMicro", "AutoCurveStop", "ExplodeMicon", "Bridge"}, {"ExplodeMicon"}},
    {"rounding",
     {"Rounding", "RoundCorner", "ReleaseCorner", "BevelCorner", "AutoRoundCorner", "AutoBevelCorner", "CornerRing"}},
    {"polysnip", {"SplitArea", "CombineArea", "CurveLengthMeasure", "OffsetNew", "Bridge2"}},
    {"uAutoMicroConnect",
     {"NewAutoMicroConnect", "NewSetLeadSeal", "NewSetLeadSealFillInOutCmd", "LongSizeMicroConnect"}},
    {.Name = "autotech",
     .Services = {"{AA0BFD91-2C80-424C-8DD7-B5FD19D6995E}", "{6EF8B8AF-DB19-4EA5-A5C9-A293058A4E3C}",
                  "{6E348721-F7E7-4429-AB53-0D50574176C7}", "{496DCB52-D20E-4006-A7F0-1BC4BE0B4F7E}"}},
    {"circulararray", {"CircularArray"}},
    {"commonline", {"Coedge"}, {}, {"RectCoedge"}},
    {"connear", {"ConnectNear"}},
    {"smooth", {"Smooth"}},
    {"removedup", {"RemoveDup", "RemoveTrivial"}, {"RemoveDup"}, {}, {"{8FCDB8AF-400D-4DAF-91ED-8ADE9C426F71}"}},
    {"uReplaceCircle", {"PointReplace", "CircleReplace", "CrossLineReplace", "ShortenBending"}},
    {.Name = "DxfColorMap", .Services = {"{42F766E7-262C-47A9-AE14-F3827E326441}"}},
    {"flyscan",
     {"FlyScan", "RunwayShapeFly", "CircleFly", "ungroup", "ScanMark"},
     {"CircleFly", "CircleFlySort"},
     {"ScanLines"}},
    {"multicut", {"multicut", "PicMultiCut", "breakMultiCut"}, {}, {"MultiCut"}},
    {.Name = "PolyOfstExt",
     .Commands = {"TestComp"},
     .Services = {"{EFC95AE6-57E5-466B-84B2-6CF2721BFCB8}", "{62B03D6A-619B-4D31-B874-3AC5044E9D1C}"}},
    {"Radar", {"JudgeRadarScan"}},
    {"setLeadPos", {"setStartPos"}},
    {"sort", {"sort", "DrawSortFromNest", "sortblock"}},
    {.Name = "UCheckPath", .Services = {"{E3C8A09C-6E77-4923-A126-F932758514D6}"}},
    {"ReplaceSlit", {"SlitReplace"}},
    {"intersectionExt", {"Trim", "Extend"}, {}, {}, {"{326A97DC-0ACC-4EEF-B1DA-406147B78B56}"}},
    {.Name = "uTransformShapes", .Services = {"{A209CDFB-76BB-4894-8E30-027D5534AC1A}"}},
    {"sequenceManager"},
    {"DravikStrs"},
    {"uManualMicroConnectCmd", {"MicroConnect", "MicroConnectClear", "CurveBreak", "ClearMicon"}},
    {.Name = "uBeamHaunch", .Services = {"{F46A8D58-3462-4CAB-B5AD-3F07E9EAD2B0}"}},
};

/// The host lists names in the order of registration, so the package's come last, module by module.
void ExpectEndsWithModules(TNames registered, TNames TModule::*kind) {
  for (auto module = kModules.rbegin(); module != kModules.rend(); ++module) {
    const TNames& expected = (*module).*kind;
    ASSERT_GE(registered.size(), expected.size()) << module->Name;
    const auto first = registered.end() - CountOf(expected);
    EXPECT_THAT(TNames(first, registered.end()), testing::UnorderedElementsAreArray(expected)) << module->Name;
    registered.erase(first, registered.end());
  }
}

template <class TEntry>
TNames NamesOf(const std::vector<TEntry>& entries) {
  TNames names;
  for (const TEntry& entry : entries) names.push_back(entry.Name);
  return names;
}

TEST(Package, RegistersEverythingUnderItsExactNameModuleByModule) {
  const TestDrawing loadsThePackage;
  ExpectEndsWithModules(NamesOf(CommandRegistry().Commands()), &TModule::Commands);
  ExpectEndsWithModules(NamesOf(CommandRegistry().Actions()), &TModule::Actions);
  ExpectEndsWithModules(TZorObject::FClassDict().Names(), &TModule::Classes);
  ExpectEndsWithModules(AppSys().ServiceGuids(), &TModule::Services);

  EXPECT_TRUE(AppSys().HasProc("InitRemoveOptimizer"));
  ASSERT_NE(GSorter, nullptr);
  EXPECT_NE(GSorter(1, 0, false), nullptr);
  EXPECT_EQ(IVySorter::kGuid, "{A37C3D2C-417F-4F86-B825-84E7471CB7E7}");
  EXPECT_EQ(IZorCalculator::kGuid, "{BE380277-120A-423C-BF4D-A3BD8B3F3985}");
  EXPECT_EQ(ICutPathGenerator::kGuid, "{82B29BDD-FF7A-4437-8F8E-B316E58D4EF5}");
  EXPECT_THAT(
      PathGeneratorNames(),
      testing::IsSupersetOf({"TSinglePathWithMainAfter", "TUnicursalPathGenerator", "TSinglePartPathGenerator",
                             "TSinglePathWithMainAfterForMulti", "TLadderPath", "TCTypePathGenerator",
                             "TSnakePathGenerator", "TOneLinePathGenerator", "TWavePathGenerator", "TSinglePartChecker",
                             "TSingleMainAfterChecker", "TLadderPathChecher", "TUnicursalChecker", "TCTypeChecker"}));

  const std::string builtIn = DravikStrs::SSelectPartToDel;
  TBraxLocaleResource german;
  german.WriteStr("DravikStrings", "SSelectPartToDel", "Welches Teil?");
  AppSys().SetLocale(german);
  EXPECT_EQ(std::exchange(DravikStrs::SSelectPartToDel, builtIn), "Welches Teil?");
  AppSys().SetLocale(std::nullopt);
}

}  // namespace
}  // namespace dravik::test
