#pragma once

#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace dravik {

/// The indices 0 to count - 1, sorted stably by `less`. A merge sort, so it ends and gives a permutation even when
/// `less` is no strict weak order, as a comparison within a tolerance is not.
std::vector<int> SortedOrder(int count, const std::function<bool(int, int)>& less);

/// Sorts a vector or span stably, with the guarantees of SortedOrder. Nothing moves until the last comparison is made,
/// so a comparator that throws leaves the items as they were.
template <class TItems, class TLess>
void TolerantSort(TItems&& items, TLess less) {
  const std::vector<int> order =
      SortedOrder(static_cast<int>(items.size()), [&](int a, int b) -> bool { return less(items[a], items[b]); });
  std::vector<std::iter_value_t<decltype(items.begin())>> sorted;
  sorted.reserve(order.size());
  for (const int index : order) sorted.push_back(std::move(items[index]));
  std::move(sorted.begin(), sorted.end(), items.begin());
}

}  // namespace dravik
