/*
 * Exercises what an application object offers: services, named procedures and objects, messages,
 * files and settings. The tests work on an instance of their own, except that logging and file
 * lookup go through the shared AppSys(). The test of the reset also writes to the shared dialog
 * settings, which the reset itself clears again.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "host/app/AppRegedit.h"
#include "host/app/AppSystem.h"
#include "host/runtime/Log.h"

namespace dravik {
namespace {

using TTexts = std::vector<std::string>;

struct IFirst : IInterface {
  static constexpr std::string_view kGuid = "{FIRST}";
};
struct ISecond : IInterface {
  static constexpr std::string_view kGuid = "{SECOND}";
};
struct TBoth : IFirst, ISecond {};

TEST(AppSystem, OffersEachServiceUnderItsOwnGuid) {
  TAppSystem app;
  const auto both = std::make_shared<TBoth>();
  app.RegisterService<ISecond>(both);
  EXPECT_EQ(app.Supports<ISecond>(), both.get());
  EXPECT_EQ(app.Supports<IFirst>(), nullptr);

  app.RegisterService<IFirst>(both);
  EXPECT_EQ(app.RegisterService<ISecond>(std::make_shared<TBoth>()), both);
  // Registering null takes away a service that a new application offers from the start.
  app.RegisterService<IAppRegeditIntf>(nullptr);
  EXPECT_EQ(app.ServiceGuids(), (TTexts{"{SECOND}", "{FIRST}"}));
}

TEST(AppSystem, ProceduresAndObjectsCheckTheirTypes) {
  TAppSystem app;
  int calls = 0;
  app.RegisterProc("Count", [&] { ++calls; });
  app.RegisterProc<int>("Double", [](int& value) { value *= 2; });
  app.CallProc("Count");
  // A procedure without a parameter ignores what it is given, so the count goes 1, 2 and is then
  // doubled to 4.
  app.CallProcWith("Count", app);
  app.CallProcWith("Double", calls);
  EXPECT_EQ(calls, 4);
  EXPECT_THROW(app.CallProcWith("Double", app), EConvertError);
  EXPECT_THROW(app.CallProc("Double", "1"), EConvertError);
  EXPECT_THROW(app.CallProcWith("GetFileName", calls), EConvertError);
  EXPECT_EQ(app.CallProc("Absent"), "");

  app.RegisterObject("Engine", [] { return std::make_shared<IFirst>(); });
  EXPECT_NE(app.GetObject<IFirst>("Engine"), nullptr);
  EXPECT_EQ(app.GetObject<ISecond>("Engine"), nullptr);
  EXPECT_EQ(app.GetObject<IFirst>("Absent"), nullptr);
}

TEST(AppSystem, QuestionsAreShownAndAnsweredByTheCallback) {
  TAppSystem app;
  TTexts shown;
  app.SetMessageSink([&](const std::string& text, TMessageKind kind) {
    shown.push_back((kind == TMessageKind::Modal ? "box: " : "line: ") + text);
  });
  // With no callback set, a question is still shown and gets a default answer.
  EXPECT_EQ(app.CallProc("MessageDlg", R"({"Msg": "Sure?"})"), "6");
  app.SetDialogCallback([](const TMessageDialog& dialog) { return dialog.Msg == "Yes?"; });
  EXPECT_TRUE(app.Confirm({"Yes?"}));
  EXPECT_FALSE(app.Confirm({"No?"}));
  app.ShowMsgFmt("{} removed", 3);
  EXPECT_EQ(shown, (TTexts{"box: Sure?", "box: Yes?", "box: No?", "line: 3 removed"}));
}

TEST(AppSystem, LogsAndLocatesFiles) {
  TTexts logged;
  const TLogSink previous = TCerr::SetSink([&](std::string_view line) { logged.emplace_back(line); });
  AppSys().CallProc("CmdLogln", "failed");
  // The sink refers to the local `logged` and outlives the test unless replaced, so it must be put
  // back here.
  TCerr::SetSink(previous);
  EXPECT_EQ(logged, TTexts{"failed"});
  // Needs DRAVIK_HOME to be set, as a path cannot be built from a null pointer.
  EXPECT_EQ(AppSys().LocateFile("Mixture.mmo"), std::filesystem::path(std::getenv("DRAVIK_HOME")) / "Mixture.mmo");
}

TEST(AppSystem, ResetRestoresSettingsAndKeepsRegistrations) {
  TAppSystem app;
  TAppSettingSection& section = DialogSettings().GetDialogSettings("TdlgSequence2");
  section.SetInteger("MarkGroupStyle", 2);
  app.Params().SetBoolean("CheckAllTech", false);
  app.UnitConfig().LengthUnit = TLengthUnit::Inch;
  app.SetDialogCallback([](const TMessageDialog&) { return false; });
  EXPECT_FALSE(app.GetParamBool("CheckAllTech", true));
  // 10 / 25.4 is 0.393700..., rounded to four places.
  EXPECT_EQ(app.UnitConfig().MetricToLocalD(10, 4), 0.3937);

  app.ResetSettings();
  // The reference was taken before the reset, so the section must be emptied without being
  // destroyed.
  EXPECT_FALSE(section.HasKey("MarkGroupStyle"));
  EXPECT_TRUE(app.GetParamBool("CheckAllTech", true));
  EXPECT_EQ(app.UnitConfig().LocalToMetric(10), 10);
  EXPECT_TRUE(app.Confirm({"Sure?"}));
  EXPECT_NE(app.Supports<IAppRegeditIntf>(), nullptr);
}

}  // namespace
}  // namespace dravik
