#include <numeric>
#include <random>
#include <string>

#include <gmock/gmock.h>

#include "containers/GroupSet.h"

namespace dravik {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;
using TSet = TGroupSet<char>;

TSet SetOf(const std::vector<std::string>& groups) {
  TSet set;
  for (const std::string& group : groups) set.AddGroup({group.begin(), group.end()});
  return set;
}

/// The groups as "AB|C". Also checks that each element knows its group.
std::string TextOf(const TSet& set) {
  std::string text;
  int elementCount = 0;
  for (int i = 0; i < set.GroupCount(); ++i) {
    if (i > 0) text += '|';
    for (const char element : set.GetGroup(i)) {
      EXPECT_EQ(set.QueryGroup(element), i);
      text += element;
      ++elementCount;
    }
  }
  EXPECT_EQ(set.ElementCount(), elementCount);
  return text;
}

TEST(GroupSet, LowestGroupTakesTheNewElementsThenTheOthersFromTheTop) {
  EXPECT_EQ(TextOf(SetOf({"AB", "CD", "BC"})), "ABCD");
  EXPECT_EQ(TextOf(SetOf({"A", "B", "C", "ABC"})), "ACB");
  EXPECT_EQ(TextOf(SetOf({"A", "B", "", "C", "AB"})), "AB|C");
  EXPECT_EQ(TextOf(SetOf({"A", "B", "BXA"})), "AXB");
}

TEST(GroupSet, EditsKeepTheNumbersDenseAndLeaveCopiesAlone) {
  TSet set = SetOf({"A", "BC", "D", "E"});
  const TSet clone = set.Clone();
  set.MergeTwoGroup(2, 0);
  EXPECT_EQ(TextOf(set), "BC|DA|E");
  EXPECT_TRUE(set.Replace('D', 'Z'));
  EXPECT_TRUE(set.Replace('A', 'A'));
  EXPECT_FALSE(set.Replace('D', 'Y'));
  set.Delete(0);
  EXPECT_TRUE(set.AddElement('B', 1));
  EXPECT_TRUE(set.AddElement('B', 1));
  EXPECT_FALSE(set.AddElement('B', 0));
  EXPECT_FALSE(set.AddElement('Q', 2));
  set.CopyFrom(SetOf({"M", "N", "MN"}), false);
  EXPECT_EQ(TextOf(set), "ZA|EB|MN");
  EXPECT_EQ(set.Last().front(), 'M');
  set.CopyFrom(clone, true);
  EXPECT_EQ(TextOf(set), "A|BC|D|E");
}

TEST(GroupSet, MisuseRaisesAndChangesNothing) {
  TSet set = SetOf({"A", "B"});
  const auto outOfRange = ThrowsMessage<Exception>(StrEq("Index out of range."));
  EXPECT_THAT([&] { set.GetGroup(-1); }, outOfRange);
  EXPECT_THAT([&] { set.GetGroup(2); }, outOfRange);
  EXPECT_THAT([&] { set.MergeTwoGroup(2, 1); }, outOfRange);
  EXPECT_THAT(([&] { set.AddGroup({'X', 'X'}); }), ThrowsMessage<Exception>(StrEq("Error In FUNC[AddNewCoedgeGroup]")));
  EXPECT_THROW(set.Replace('A', 'B'), Exception);
  EXPECT_THROW(set.Delete(2), ERangeError);
  EXPECT_THROW(TSet{}.Last(), ERangeError);
  set.MergeTwoGroup(0, 2);
  EXPECT_EQ(TextOf(set), "A|B");
}

TEST(GroupSet, RandomPairsGiveTheConnectedComponents) {
  constexpr int kCount = 600;
  std::mt19937 random(1);
  TGroupSet<int> set;
  std::vector<int> label(kCount);
  std::iota(label.begin(), label.end(), 0);
  for (int i = 0; i < 400; ++i) {
    const int a = random() % kCount;
    const int b = (a + 1 + random() % (kCount - 1)) % kCount;
    set.AddGroup({a, b});
    std::replace(label.begin(), label.end(), int{label[a]}, int{label[b]});
  }
  for (int element = 0; element < kCount; ++element) {
    std::set<int> component;
    for (int other = 0; other < kCount; ++other) {
      if (label[other] == label[element]) component.insert(other);
    }
    const int number = set.QueryGroup(element);
    const TGroup<int> group = number < 0 ? TGroup<int>{element} : set.GetGroup(number);
    ASSERT_EQ(std::set(group.begin(), group.end()), component);
  }
}

}  // namespace
}  // namespace dravik
