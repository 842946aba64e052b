/*
 * Builds a binary tree over boxes by halving the items at the median centre, and shrinks its boxes
 * again as items are removed. Split sorts ranges of FItems in place, so that each node owns one
 * contiguous range. Refit relies on the boxes below a node being up to date, hence children go
 * before parents.
 */
#include "host/sequencing/route/SearchTree.h"

#include <algorithm>
#include <numeric>

namespace dravik::sequencing {
namespace {

constexpr int kLeafSize = 8;

}  // namespace

TSearchTree::TSearchTree(std::vector<TRect2D> boxes)
    : FBoxes(std::move(boxes)), FItems(FBoxes.size()), FLeafOf(FBoxes.size()), FNodes{{.End = CountOf(FBoxes)}} {
  std::iota(FItems.begin(), FItems.end(), 0);
  Split(0);
}

void TSearchTree::Remove(int item) {
  FBoxes[item] = {};
  for (int index = FLeafOf[item]; index >= 0; index = FNodes[index].Parent) Refit(index);
}

void TSearchTree::Split(int index) {
  const int begin = FNodes[index].Begin;
  // Copied out, since the push_backs below may move the nodes.
  const int end = FNodes[index].End;
  const auto items = FItems.begin();
  if (end - begin <= kLeafSize) {
    std::sort(items + begin, items + end);
    for (int at = begin; at < end; ++at) FLeafOf[FItems[at]] = index;
  } else {
    TRect2D centers;
    for (int at = begin; at < end; ++at) centers.Extend(FBoxes[FItems[at]].CenterPoint());
    const auto axis = centers.Width() >= centers.Height() ? &TPoint2D::X : &TPoint2D::Y;
    const int middle = (begin + end) / 2;
    std::nth_element(items + begin, items + middle, items + end, [&](int a, int b) {
      // The item number breaks ties, and halving by count ends even if all centres coincide: 20
      // items give four leaves of 5.
      return std::pair{FBoxes[a].CenterPoint().*axis, a} < std::pair{FBoxes[b].CenterPoint().*axis, b};
    });
    // Both children are added before either is split, so the second is always at `child + 1`.
    const int child = FNodes[index].Child = CountOf(FNodes);
    FNodes.push_back({.Parent = index, .Begin = begin, .End = middle});
    FNodes.push_back({.Parent = index, .Begin = middle, .End = end});
    Split(child);
    Split(child + 1);
  }
  Refit(index);
}

void TSearchTree::Refit(int index) {
  TNode& node = FNodes[index];
  node.Box = {};
  if (node.Child == 0) {
    for (int at = node.Begin; at < node.End; ++at) node.Box.Extend(FBoxes[FItems[at]]);
  } else {
    node.Box.Extend(FNodes[node.Child].Box);
    node.Box.Extend(FNodes[node.Child + 1].Box);
  }
}

}  // namespace dravik::sequencing
