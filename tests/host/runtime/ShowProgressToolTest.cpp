/*
 * Maps the progress of one stage onto its share of a display that counts to 1000.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "host/runtime/ShowProgressTool.h"
#include "host/runtime/Text.h"

namespace dravik {
namespace {

TEST(ShowProgressTool, KeepsAStageWithinItsShareOfTheDisplay) {
  std::vector<std::string> shown;
  const TShowProgressTool tool([&](const std::string& caption, int max,
                                   int position) { shown.push_back(Format("{} {}/{}", caption, position, max)); },
                               0.25, 0.75, "Own");
  tool.Show("", std::nan(""));
  tool.Show("Other", 0.5);
  tool.Show("", 3);
  // The share runs from 250 to 750. NaN counts as the beginning, 0.5 lands at 250 + 0.5 * 500, and
  // 3 is held at the end. An empty caption gives way to the tool's own.
  EXPECT_EQ(shown, (std::vector<std::string>{"Own 250/1000", "Other 500/1000", "Own 750/1000"}));
}

}  // namespace
}  // namespace dravik
