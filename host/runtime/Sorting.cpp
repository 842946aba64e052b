/*
 * Sorts indices bottom-up, merging runs of width 1, 2, 4 and so on between two buffers.
 */
#include "host/runtime/Sorting.h"

#include <algorithm>
#include <numeric>

namespace dravik {

std::vector<int> SortedOrder(int count, const std::function<bool(int, int)>& less) {
  const auto size = static_cast<std::size_t>(std::max(count, 0));
  std::vector<int> order(size);
  std::vector<int> merged(size);
  std::iota(order.begin(), order.end(), 0);
  for (std::size_t width = 1; width < size; width *= 2) {
    for (std::size_t start = 0; start < size; start += 2 * width) {
      const std::size_t middle = std::min(start + width, size);
      const std::size_t stop = std::min(middle + width, size);
      for (std::size_t left = start, right = middle, out = start; out < stop; ++out) {
        // The right item goes first only when it is strictly less, so equal items keep their
        // order. A left run without a partner has `right` equal to `stop` and is copied unchanged.
        const bool takeRight = left == middle || (right < stop && less(order[right], order[left]));
        merged[out] = order[takeRight ? right++ : left++];
      }
    }
    order.swap(merged);
  }
  return order;
}

}  // namespace dravik
