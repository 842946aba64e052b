/*
 * Checks that messages follow the current locale and fall back to English.
 */
#include <gtest/gtest.h>

#include "host/app/AppSystem.h"
#include "host/kernel/Cadstrs.h"

namespace dravik {
namespace {

TEST(Cadstrs, FollowsTheLanguageAndFallsBackToEnglish) {
  TBraxLocaleResource german;
  german.WriteStr("Cadstrs", "SFinished", "Fertig.");
  AppSys().SetLocale(german);
  EXPECT_EQ(Cadstrs::SFinished, "Fertig.");
  EXPECT_EQ(Cadstrs::SOk, "OK");
  // The locale is shared, so German must not outlast this test.
  AppSys().ResetSettings();
  EXPECT_EQ(Cadstrs::SFinished, "Finished.");
}

}  // namespace
}  // namespace dravik
