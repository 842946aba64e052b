#pragma once

#include <algorithm>
#include <deque>
#include <list>
#include <set>
#include <unordered_map>

#include "containers/Checks.h"
#include "containers/GroupNumbering.h"
#include "containers/Hash.h"

namespace dravik {

/// Elements in the order in which they were added or merged. A linked list, so that merging moves none of them.
template <class T>
using TGroup = std::list<T>;

/// A partition of elements into groups numbered from 0 without gaps. A group's number drops when one before it is
/// merged away or deleted. An operation that throws leaves the groups as they were.
template <class T, class Hash = THash>
class TGroupSet {
 public:
  TGroupSet Clone() const { return *this; }
  void Clear() { *this = {}; }
  /// Appends the groups of `source`, none of whose elements may be in this set.
  void CopyFrom(const TGroupSet& source, bool clearFirst) {
    TGroupSet result = clearFirst ? TGroupSet{} : *this;
    for (const TGroup<T>& group : source.FGroups) result.AddNewGroup(group);
    *this = std::move(result);
  }

  int GroupCount() const { return FNumbering.LiveCount(); }
  int ElementCount() const { return CountOf(FElementsDict); }
  const TGroup<T>& GetGroup(int index) const { return FGroups[CheckedSlot(index)]; }
  const TGroup<T>& Last() const { return GetGroup(CheckedIndex(GroupCount() - 1, GroupCount())); }

  /// The number of the group that holds `element`, or -1.
  int QueryGroup(const T& element) const {
    const auto found = FElementsDict.find(element);
    return found == FElementsDict.end() ? -1 : FNumbering.NumberOf(found->second);
  }

  /// Adds an element that is in no group yet. Answers whether it is in that group afterwards.
  bool AddElement(const T& element, int groupIdx) {
    if (!HasGroup(groupIdx)) return false;
    const int slot = FNumbering.SlotOf(groupIdx);
    if (!FElementsDict.try_emplace(element, slot).second) return QueryGroup(element) == groupIdx;
    FGroups[slot].push_back(element);
    return true;
  }

  /// Appends a group of distinct elements that are all new to the set. Answers its number, or -1 when it is empty.
  int AddNewGroup(TGroup<T> group) {
    if (group.empty()) return -1;
    for (auto element = group.begin(); element != group.end(); ++element) {
      if (FElementsDict.try_emplace(*element, FNumbering.SlotCount()).second) continue;
      for (auto recorded = group.begin(); recorded != element; ++recorded) FElementsDict.erase(*recorded);
      throw Exception("Error In FUNC[AddNewCoedgeGroup]");
    }
    FGroups.push_back(std::move(group));
    FNumbering.Append();
    return GroupCount() - 1;
  }

  /// Brings the elements into one group, with every group that holds one of them. The lowest of those takes first the
  /// new elements, then the other groups from the highest down.
  void AddGroup(TGroup<T> group) {
    std::set<int> touched;
    for (const T& element : group) touched.insert(QueryGroup(element));
    touched.erase(-1);
    if (touched.empty()) {
      AddNewGroup(std::move(group));
      return;
    }
    const int lowest = *touched.begin();
    for (const T& element : group) AddElement(element, lowest);
    for (auto other = touched.rbegin(); *other != lowest; ++other) MergeTwoGroup(lowest, *other);
  }

  /// Appends the second group to the first. Does nothing when the second is the first or does not exist.
  void MergeTwoGroup(int groupIdx1, int groupIdx2) {
    if (groupIdx1 == groupIdx2 || !HasGroup(groupIdx2)) return;
    const int heir = CheckedSlot(groupIdx1);
    const int slot = FNumbering.SlotOf(groupIdx2);
    FGroups[heir].splice(FGroups[heir].end(), FGroups[slot]);
    FNumbering.MergeInto(slot, heir);
  }

  /// Removes a group with its elements.
  void Delete(int index) {
    const int slot = FNumbering.SlotOf(CheckedIndex(index, GroupCount()));
    for (const T& element : FGroups[slot]) FElementsDict.erase(element);
    FGroups[slot].clear();
    FNumbering.Retire(slot);
  }

  /// Puts `replacement`, which must not be another element of the set, in the place of `element`.
  /// False when `element` is in no group.
  bool Replace(const T& element, const T& replacement) {
    const int number = QueryGroup(element);
    if (number < 0) return false;
    const int slot = FNumbering.SlotOf(number);
    const auto place = std::find(FGroups[slot].begin(), FGroups[slot].end(), element);
    if (place == FGroups[slot].end()) throw Exception("Error in[TGroupSet<V>.Replace]");
    if (replacement == element) return true;
    if (!FElementsDict.try_emplace(replacement, slot).second) throw Exception(kDuplicateKey);
    FElementsDict.erase(element);
    *place = replacement;
    return true;
  }

 private:
  bool HasGroup(int index) const { return index >= 0 && index < GroupCount(); }
  int CheckedSlot(int index) const {
    if (!HasGroup(index)) throw Exception("Index out of range.");
    return FNumbering.SlotOf(index);
  }

  std::unordered_map<T, int, Hash> FElementsDict;  ///< The slot that each element was put into.
  std::deque<TGroup<T>> FGroups;                   ///< By slot; a retired slot is empty.
  TGroupNumbering FNumbering;
};

}  // namespace dravik
