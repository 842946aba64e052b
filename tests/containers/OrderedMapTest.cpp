/*
 * Checks that a map walks its entries in the order of insertion and keeps references valid as it
 * grows, and that a dictionary of owned values refuses a key it already holds.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "containers/OrderedMap.h"
#include "containers/OwnValueDic.h"

namespace dravik {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, WalksInInsertionOrderThroughAssignmentAndErasure) {
  TOrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
  EXPECT_FALSE(map.emplace("a", 9).second);
  map.insert_or_assign("c", 4);
  EXPECT_EQ(map.erase("b"), 1U);
  EXPECT_EQ(map.erase("b"), 0U);
  map["d"] = 5;
  // The erased key comes back at the end, not at its old place.
  map["b"] = 6;
  EXPECT_THAT(map, ElementsAre(Pair("c", 4), Pair("a", 2), Pair("d", 5), Pair("b", 6)));
  EXPECT_EQ(map.erase(map.find("a"))->first, "d");
  EXPECT_THROW(map.at("a"), ERangeError);
}

TEST(OrderedMap, ReferencesSurviveGrowthAndCopiesAreIndependent) {
  TOrderedMap<std::pair<int, int>, int> map;
  int& first = map[{0, 0}];
  for (int i = 1; i < 1000; ++i) map[{i, -i}] = i;
  auto copy = map;
  // Written after the copy and before the move, so the 7 must show in `moved` and not in `copy`.
  first = 7;
  copy.erase({5, -5});
  const auto moved = std::move(map);
  EXPECT_EQ(moved.at({0, 0}), 7);
  EXPECT_EQ(moved.at({5, -5}), 5);
  EXPECT_EQ(copy.at({0, 0}), 0);
}

TEST(OwnValueDic, RefusesASecondAddAndDropsReplacedValues) {
  TOwnValueDic<int, std::shared_ptr<int>> values;
  const std::weak_ptr<int> first = values.Add(1, std::make_shared<int>(10));
  EXPECT_THROW(values.Add(1, nullptr), Exception);
  EXPECT_EQ(**values.TryGetValue(1), 10);
  EXPECT_EQ(values.TryGetValue(2), nullptr);
  // `first` owns nothing, so it expires once the replaced value is dropped.
  values.insert_or_assign(1, nullptr);
  EXPECT_TRUE(first.expired());
}

}  // namespace
}  // namespace dravik
