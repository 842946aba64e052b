/*
 * Compares a box index with a plain scan over the same boxes while boxes are added and changed,
 * then checks deletion by handle in an R-tree whose entries share one box. The random boxes
 * include default, NaN and infinite ones, which the scan filters with IsValid.
 */
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/geometry/BoxIndex.h"
#include "host/geometry/RTree2D.h"

namespace dravik {
namespace {

using testing::ElementsAre;

TEST(BoxIndex, AgreesWithAScanWhileItChanges) {
  std::mt19937 random(5);
  const auto randomBox = [&]() -> TRect2D {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const TPoint2D corner{1.0 * (random() % 40), 1.0 * (random() % 40)};
    switch (random() % 40) {
      case 0: return {};
      case 1: return {corner, {std::nan(""), 50}};
      case 2: return {{-kInfinity, corner.Y}, {kInfinity, corner.Y}};
      default: return {corner, corner + TPoint2D{1.0 * (random() % 4), 1.0 * (random() % 4)}};
    }
  };
  for (const int initial : {0, 300}) {
    std::vector<TRect2D> boxes(initial);
    std::generate(boxes.begin(), boxes.end(), randomBox);
    TBoxIndex index(boxes);
    for (int step = 0; step < 600; ++step) {
      boxes.push_back(randomBox());
      ASSERT_EQ(index.Add(boxes.back()), CountOf(boxes) - 1);
      const int changed = random() % boxes.size();
      // Even steps reset a box to TRect2D{} and odd steps redraw it, so ids keep leaving and
      // rejoining the answers.
      index.Update(changed, boxes[changed] = step % 2 ? randomBox() : TRect2D{});
      // From here on the searches run on a copy.
      if (step == 400) index = TBoxIndex(index);

      const TRect2D query = randomBox();
      const double tol = step % 3;
      std::vector<int> scanned;
      for (int id = 0; id < CountOf(boxes); ++id)
        if (query.IsValid() && boxes[id].IsValid() && boxes[id].IntersectWith(query, tol)) scanned.push_back(id);
      // The vectors compare in order, so Search must return ascending ids.
      ASSERT_EQ(index.Search(query, tol), scanned);
    }
  }
}

TEST(RTree2D, DeletesOneOfSeveralEntriesWithTheSameBox) {
  T2DRList<std::string> list;
  const TRect2D box = TRect2D::Around({0, 0}, 1);
  list.InsertOneNode(box, "first");
  const TRRTree2D second = list.InsertOneNode(box, "second");
  list.InsertOneNode(box, "third");
  list.DeleteOneNode(second);
  // A second delete through a used handle must leave the equal boxes of "first" and "third" alone.
  list.DeleteOneNode(second);
  EXPECT_THAT(list.PickUpContents(TRect2D::Around({1, 1})), ElementsAre("first", "third"));
  EXPECT_THROW(list.DeleteOneNode({}), ERangeError);
}

}  // namespace
}  // namespace dravik
