/*
 * Sorts with comparators that contradict themselves, then with a proper one, and compares the
 * latter result with std::stable_sort.
 */
#include <algorithm>
#include <numeric>
#include <random>

#include <gtest/gtest.h>

#include "host/runtime/Sorting.h"

namespace dravik {
namespace {

TEST(TolerantSort, IsStableAndLosesNothingToAnInconsistentComparator) {
  std::mt19937 random(3);
  const auto byTens = [](int a, int b) { return a / 10 < b / 10; };
  for (const int count : {0, 1, 2, 7, 64, 333}) {
    std::vector<int> items(count);
    std::iota(items.begin(), items.end(), 0);
    const std::vector<int> original = items;
    // std::sort has undefined behaviour with such comparators; here the order may be anything, but
    // each item must remain exactly once.
    TolerantSort(items, [&](int, int) { return random() % 2 == 0; });
    TolerantSort(items, [](int, int) { return true; });
    EXPECT_TRUE(std::is_permutation(items.begin(), items.end(), original.begin()));

    // The items are still scrambled here, so equal tens show whether their order was kept.
    std::vector<int> expected = items;
    std::stable_sort(expected.begin(), expected.end(), byTens);
    TolerantSort(items, byTens);
    EXPECT_EQ(items, expected);
  }
}

}  // namespace
}  // namespace dravik
