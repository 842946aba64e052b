/*
 * Keeps each distinct value once in a linked list, which fixes the walking order, beside a hash
 * index from the value to its place in that list. Adding and removing change both together, and
 * the bulk and set operations go through them. The in-place set operations first collect what has
 * to go in a separate set, while the forms ending in To leave this set alone and return a new one.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <vector>

#include "containers/Hash.h"

namespace dravik {

/// A hash set that is walked in the order of insertion. Every operation accepts the set itself as its argument.
template <class T, class Hash = THash>
class TCollection {
 public:
  using value_type = T;
  using const_iterator = typename std::list<T>::const_iterator;

  TCollection() = default;
  TCollection(std::initializer_list<T> values) { AddRange(values); }
  template <class TValues>
  requires requires(const TValues& values) { values.begin(); }
  explicit TCollection(const TValues& values) { AddRange(values); }
  // Adds the values anew, since a copied index would hold iterators into the other set's list.
  TCollection(const TCollection& other) { AddRange(other); }
  TCollection(TCollection&&) noexcept = default;
  TCollection& operator=(const TCollection& other) { return *this = other.Clone(); }
  TCollection& operator=(TCollection&&) noexcept = default;

  const_iterator begin() const { return FData.begin(); }
  const_iterator end() const { return FData.end(); }
  int Count() const { return static_cast<int>(FData.size()); }
  bool IsEmpty() const { return FData.empty(); }
  bool Contains(const T& value) const { return FIndex.contains(value); }
  std::vector<T> ToArray() const { return {begin(), end()}; }
  TCollection Clone() const { return *this; }

  /// The same members, in whatever order.
  bool Equals(const TCollection& other) const { return Count() == other.Count() && DifferenceTo(other).IsEmpty(); }
  bool operator==(const TCollection& other) const { return Equals(other); }

  /// False, and no change, for a value that is a member already.
  bool Add(const T& value) {
    if (Contains(value)) return false;
    FIndex.emplace(value, FData.insert(end(), value));
    return true;
  }
  template <class TValues>
  void AddRange(const TValues& values) {
    for (const auto& value : values) Add(value);
  }
  /// Whether `value` was a member.
  bool Remove(const T& value) {
    // The index entry goes first, because `value` may refer to the list element that the next line
    // destroys.
    const auto entry = FIndex.extract(value);
    if (entry) FData.erase(entry.mapped());
    return !entry.empty();
  }
  void Clear() {
    FIndex.clear();
    FData.clear();
  }
  void CopyFrom(const TCollection& source, bool clearFirst) {
    if (clearFirst) {
      *this = source;
    } else {
      AddRange(source);
    }
  }

  void Union(const TCollection& other) { AddRange(other); }
  void Intersection(const TCollection& other) {
    // Walks a separate result, so that removing members does not invalidate the loop's iterator.
    for (const T& value : DifferenceTo(other)) Remove(value);
  }
  void Difference(const TCollection& other) {
    for (const T& value : IntersectionTo(other)) Remove(value);
  }
  void ExclusiveOr(const TCollection& other) {
    // With itself, the loop below would erase the very element it stands on.
    if (&other == this) return Clear();
    for (const T& value : other) {
      // {1, 2, 3} with {3, 4} drops 3 and appends 4, which gives {1, 2, 4}.
      if (!Add(value)) Remove(value);
    }
  }

  TCollection UnionTo(const TCollection& other) const {
    TCollection result = *this;
    result.Union(other);
    return result;
  }
  TCollection IntersectionTo(const TCollection& other) const { return Select(other, true); }
  TCollection DifferenceTo(const TCollection& other) const { return Select(other, false); }
  TCollection ExclusiveOrTo(const TCollection& other) const {
    // Starting from `other` puts its members first: {1, 2, 3} with {3, 4} gives {4, 1, 2} here.
    TCollection result = other;
    result.ExclusiveOr(*this);
    return result;
  }

 private:
  TCollection Select(const TCollection& other, bool inOther) const {
    TCollection result;
    for (const T& value : FData) {
      if (other.Contains(value) == inOther) result.Add(value);
    }
    return result;
  }

  std::list<T> FData;
  // List iterators stay valid until their own element is erased, so other changes need no update
  // here.
  std::unordered_map<T, const_iterator, Hash> FIndex;
};

}  // namespace dravik
