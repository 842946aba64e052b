#pragma once

#include "containers/Checks.h"
#include "containers/OrderedMap.h"

namespace dravik {

/// An insertion-ordered map whose values die with their entry: when it is erased, assigned to or cleared, and with the
/// map. V is the value itself, or a std::unique_ptr to it.
template <class K, class V, class Hash = THash>
class TOwnValueDic : public TOrderedMap<K, V, Hash> {
 public:
  /// Throws for a key that is present, and keeps its value.
  V& Add(const K& key, V value) {
    const auto [entry, isNew] = this->try_emplace(key, std::move(value));
    if (!isNew) throw Exception(kDuplicateKey);
    return entry->second;
  }

  /// Null for a key that is absent.
  V* TryGetValue(const K& key) { return this->contains(key) ? &this->at(key) : nullptr; }
  const V* TryGetValue(const K& key) const { return this->contains(key) ? &this->at(key) : nullptr; }
};

}  // namespace dravik
