/*
 * Checks that a package text changes only while the locale is active; since locale and texts are
 * shared by the whole program, the test ends by dropping the locale and writing back the text it
 * copied first.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/DravikStrs.h"
#include "host/app/AppSystem.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::test {
namespace {

TEST(PackageTexts, FollowOnlyAnActiveTranslation) {
  const TestDrawing drawing;
  const std::string builtIn = DravikStrs::SSelectPartToDel;
  TBraxLocaleResource locale;
  locale.WriteStr("DravikStrings", "SSelectPartToDel", "Which part?");
  for (const bool isActive : {false, true}) {
    locale.Active = isActive;
    AppSys().SetLocale(locale);
    EXPECT_EQ(DravikStrs::SSelectPartToDel, isActive ? "Which part?" : builtIn);
  }
  AppSys().SetLocale(std::nullopt);
  DravikStrs::SSelectPartToDel = builtIn;
}

}  // namespace
}  // namespace dravik::test
