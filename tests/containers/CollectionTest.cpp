#include <gmock/gmock.h>

#include "containers/Collection.h"

namespace dravik {
namespace {

using testing::ElementsAre;
using TSet = TCollection<int>;

TEST(Collection, HoldsEachValueOnceInInsertionOrder) {
  TSet set(std::vector{3, 1, 3, 2});
  EXPECT_FALSE(set.Add(1));
  EXPECT_FALSE(set.Remove(7));
  EXPECT_TRUE(set.Remove(3));
  EXPECT_TRUE(set.Add(3));
  set.CopyFrom(set, true);
  EXPECT_THAT(set, ElementsAre(1, 2, 3));
  EXPECT_TRUE(set.Equals({3, 2, 1}));
  EXPECT_FALSE(set.Equals({1, 2, 3, 4}));
  EXPECT_FALSE(set.Equals({1, 2, 4}));
}

TEST(Collection, SetOperationsAgreeInPlaceAndCopyingAndTakeTheSetItself) {
  const struct {
    void (TSet::*InPlace)(const TSet&);
    TSet (TSet::*Copying)(const TSet&) const;
    TSet WithOther, WithItself;
  } cases[] = {{&TSet::Union, &TSet::UnionTo, {1, 2, 3}, {1, 2}},
               {&TSet::Intersection, &TSet::IntersectionTo, {2}, {1, 2}},
               {&TSet::Difference, &TSet::DifferenceTo, {1}, {}},
               {&TSet::ExclusiveOr, &TSet::ExclusiveOrTo, {1, 3}, {}}};
  for (const auto& operation : cases) {
    TSet set{1, 2};
    TSet clone = set.Clone();
    EXPECT_EQ((set.*operation.Copying)({2, 3}), operation.WithOther);
    (set.*operation.InPlace)({2, 3});
    EXPECT_EQ(set, operation.WithOther);
    (clone.*operation.InPlace)(clone);
    EXPECT_EQ(clone, operation.WithItself);
  }
}

}  // namespace
}  // namespace dravik
