/*
 * Sorts the values once, after which a single pass can form the groups by comparing neighbours.
 */
#include "host/sequencing/GroupByHierarchical.h"

#include <algorithm>
#include <cmath>

#include "host/runtime/Errors.h"

namespace dravik {

std::vector<TGroupByHierarchical::TGroup> TGroupByHierarchical::Group(TGroup elements, double threshold,
                                                                      const TDistance& distance) {
  // NaN would break the ordering that the sort relies on.
  if (std::any_of(elements.begin(), elements.end(), [](const TGroupElement1D& e) { return std::isnan(e.Value); }))
    throw ERangeError("A value to be grouped is no number.");
  std::stable_sort(elements.begin(), elements.end(),
                   [](const TGroupElement1D& a, const TGroupElement1D& b) { return a.Value < b.Value; });
  std::vector<TGroup> groups;
  for (const TGroupElement1D& element : elements) {
    // Compares with the group's last value, not its first: with plain differences and threshold 5,
    // 0, 4 and 8 form one group.
    if (groups.empty() || distance(groups.back().back().Value, element.Value) > threshold) groups.emplace_back();
    groups.back().push_back(element);
  }
  return groups;
}

}  // namespace dravik
