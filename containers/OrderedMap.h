#pragma once

#include <initializer_list>
#include <list>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "containers/Hash.h"
#include "host/runtime/Errors.h"

namespace dravik {

/// A hash map that is walked in the order of insertion, so that no result depends on an address or a hash.
/// Finding, inserting and erasing take constant time. References and iterators stay valid until their own entry is
/// erased. Assigning to a key that is present keeps its place.
template <class K, class V, class Hash = THash>
class TOrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  TOrderedMap() = default;
  TOrderedMap(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) insert(entry);
  }
  TOrderedMap(const TOrderedMap& other) {
    for (const value_type& entry : other) insert(entry);
  }
  TOrderedMap(TOrderedMap&&) noexcept = default;
  TOrderedMap& operator=(const TOrderedMap& other) { return *this = TOrderedMap(other); }
  TOrderedMap& operator=(TOrderedMap&&) noexcept = default;

  iterator begin() { return FEntries.begin(); }
  iterator end() { return FEntries.end(); }
  const_iterator begin() const { return FEntries.begin(); }
  const_iterator end() const { return FEntries.end(); }
  std::size_t size() const { return FEntries.size(); }
  bool empty() const { return FEntries.empty(); }
  void reserve(std::size_t count) { FIndex.reserve(count); }

  bool contains(const K& key) const { return FIndex.contains(key); }
  iterator find(const K& key) {
    const auto found = FIndex.find(key);
    return found == FIndex.end() ? end() : found->second;
  }
  const_iterator find(const K& key) const {
    const auto found = FIndex.find(key);
    return found == FIndex.end() ? end() : const_iterator(found->second);
  }
  /// Throws ERangeError for a key that is absent.
  V& at(const K& key) { return EntryOf(key).second; }
  const V& at(const K& key) const { return EntryOf(key).second; }
  V& operator[](const K& key) { return try_emplace(key).first->second; }

  /// Appends an entry unless the key is present; answers the key's entry and whether it is new.
  template <class... TArguments>
  std::pair<iterator, bool> try_emplace(const K& key, TArguments&&... arguments) {
    const auto [slot, isNew] = FIndex.try_emplace(key);
    if (!isNew) return {slot->second, false};
    try {
      slot->second = FEntries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                      std::forward_as_tuple(std::forward<TArguments>(arguments)...));
    } catch (...) {
      FIndex.erase(slot);
      throw;
    }
    return {slot->second, true};
  }
  std::pair<iterator, bool> emplace(const K& key, V value) { return try_emplace(key, std::move(value)); }
  std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
  std::pair<iterator, bool> insert_or_assign(const K& key, V value) {
    const auto found = find(key);
    if (found == end()) return try_emplace(key, std::move(value));
    found->second = std::move(value);
    return {found, false};
  }

  iterator erase(const_iterator position) {
    FIndex.erase(position->first);
    return FEntries.erase(position);
  }
  std::size_t erase(const K& key) {
    const auto found = find(key);
    if (found == end()) return 0;
    erase(found);
    return 1;
  }
  void clear() {
    FIndex.clear();
    FEntries.clear();
  }

 private:
  value_type& EntryOf(const K& key) const {
    const auto found = FIndex.find(key);
    if (found == FIndex.end()) throw ERangeError("Item not found.");
    return *found->second;
  }

  std::list<value_type> FEntries;
  std::unordered_map<K, iterator, Hash> FIndex;
};

}  // namespace dravik
