/*
 * Checks the form of new GUID texts and that resetting the sequence makes the same texts come
 * again.
 */
#include <gtest/gtest.h>

#include "host/runtime/Guid.h"

namespace dravik {
namespace {

TEST(Guid, IsBracedUpperCaseAndRepeatsFromRunToRun) {
  ResetGuidSequence();
  const std::string first = NewGuidText();
  EXPECT_NE(NewGuidText(), first);
  ResetGuidSequence();
  EXPECT_EQ(NewGuidText(), first);

  std::string form = first;
  // Lower-case digits are not replaced, so they would fail the comparison.
  for (char& c : form)
    if (std::string_view("0123456789ABCDEF").find(c) != std::string_view::npos) c = 'X';
  EXPECT_EQ(form, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}");
}

}  // namespace
}  // namespace dravik
