/*
 * Builds a binary tree over the boxes once and answers each query by descending it. The
 * constructor makes one leaf per box, Build stores the nodes in a flat array with a parent before
 * its children, and Halve chooses the split. Search carries the best position found so far and
 * skips each subtree that cannot better it.
 */
#include "host/kernel/EnclosingBoxes.h"

#include <algorithm>

namespace dravik {

TEnclosingBoxes::TEnclosingBoxes(const std::vector<TRect2D>& boxes) : FCount(CountOf(boxes)) {
  TNodes leaves;
  for (int i = 0; i < FCount; ++i) leaves.push_back({boxes[i], i, i});
  // A tree over n leaves has 2n - 1 nodes, so the array never has to grow during the build.
  FNodes.reserve(2 * leaves.size());
  if (!leaves.empty()) Build(leaves.begin(), leaves.end());
}

/// Divides by the side in which the boxes differ most: that parts neighbours by place, and nested boxes by size.
TEnclosingBoxes::TNodes::iterator TEnclosingBoxes::Halve(TNodes::iterator begin, TNodes::iterator end) {
  TRect2D lower;
  TRect2D upper;
  for (auto leaf = begin; leaf != end; ++leaf) {
    lower.Extend(leaf->Extent.Min);
    upper.Extend(leaf->Extent.Max);
  }
  const bool byUpper = std::max(upper.Width(), upper.Height()) > std::max(lower.Width(), lower.Height());
  const TRect2D& spread = byUpper ? upper : lower;
  const auto corner = byUpper ? &TRect2D::Max : &TRect2D::Min;
  const auto axis = spread.Width() > spread.Height() ? &TPoint2D::X : &TPoint2D::Y;
  const auto middle = begin + (end - begin) / 2;
  // Only the median has to be in place, not a full order. Two or more leaves always give two
  // halves that are not empty, 5 for instance 2 and 3, so the recursion in Build ends.
  std::ranges::nth_element(begin, middle, end, {}, [&](const TNode& leaf) { return leaf.Extent.*corner.*axis; });
  return middle;
}

void TEnclosingBoxes::Build(TNodes::iterator begin, TNodes::iterator end) {
  const int index = CountOf(FNodes);
  FNodes.push_back(*begin);
  if (end - begin == 1) return;

  const auto middle = Halve(begin, end);
  // The half with the lowest position is built first, so that Search meets low positions early and
  // can skip more of the other half.
  const bool startsLow = std::ranges::min_element(begin, end, {}, &TNode::First) < middle;
  startsLow ? Build(begin, middle) : Build(middle, end);
  const int laterChild = CountOf(FNodes);
  startsLow ? Build(middle, end) : Build(begin, middle);

  // The first child already has the lowest position of both, so its copy gives the right First;
  // the other fields are widened or replaced below.
  TNode& node = FNodes[index] = FNodes[index + 1];
  node.Extent.Extend(FNodes[laterChild].Extent);
  node.Last = std::max(node.Last, FNodes[laterChild].Last);
  node.LaterChild = laterChild;
}

int TEnclosingBoxes::FindFirst(const TQuery& query) const { return FNodes.empty() ? FCount : Search(0, query, FCount); }

int TEnclosingBoxes::Search(int index, const TQuery& query, int best) const {
  const TNode& node = FNodes[index];
  // A box that sticks out of the union sticks out of every member too, so the whole subtree can
  // go.
  if (node.First >= best || node.Last < query.From || !node.Extent.Contains(query.Box, query.Tolerance)) return best;
  if (node.First == node.Last) return query.Accepts(node.First) ? node.First : best;
  // The inner call searches the earlier child first, and its result becomes the limit for the
  // later one.
  return Search(node.LaterChild, query, Search(index + 1, query, best));
}

}  // namespace dravik
