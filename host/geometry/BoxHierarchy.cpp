/*
 * Builds the tree from the items upwards, up to four boxes to a parent, until a single root is
 * left.
 */
#include "host/geometry/BoxHierarchy.h"

namespace dravik {

TBoxHierarchy::TBoxHierarchy(std::vector<TRect2D> boxes) : FBoxes(std::move(boxes)), FItemCount(CountOf(FBoxes)) {
  if (FBoxes.empty()) FBoxes.emplace_back();
  FBoxes.reserve(FBoxes.size() + FBoxes.size() / (kFanOut - 1) + kMaxLevels);
  for (int begin = 0; CountOf(FBoxes) - begin > 1;) {
    const int end = CountOf(FBoxes);
    for (int first = begin; first < end; first += kFanOut) {
      TRect2D parent;
      for (int child = first; child < std::min(first + kFanOut, end); ++child) parent.Extend(FBoxes[child]);
      FBoxes.push_back(parent);
    }
    // Five boxes get two parents and then a root, so the levels start at 0, 5 and 7.
    FLevelStarts[FLevelCount++] = begin = end;
  }
}

}  // namespace dravik
