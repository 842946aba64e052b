#pragma once

#include <cstddef>
#include <functional>

namespace dravik {

template <class... T>
std::size_t HashOf(const T&... values);

/// The containers' default hash. It takes what std::hash takes, pairs, and records that name their identity:
///
///   std::size_t Hash() const { return HashOf(PolyIndex, SegmentIndex); }
///
/// A free function HashValue(record) serves as well.
struct THash {
  template <class T>
  std::size_t operator()(const T& value) const {
    if constexpr (requires { value.Hash(); }) {
      return value.Hash();
    } else if constexpr (requires { HashValue(value); }) {
      return HashValue(value);
    } else if constexpr (requires { typename T::second_type; }) {
      return HashOf(value.first, value.second);
    } else {
      return std::hash<T>{}(value);
    }
  }
};

/// One hash of several values, which depends on their order.
template <class... T>
std::size_t HashOf(const T&... values) {
  constexpr std::size_t kGoldenRatio = 0x9E3779B97F4A7C15;
  std::size_t hash = 0;
  ((hash = (hash ^ (hash >> 32) ^ THash{}(values)) * kGoldenRatio), ...);
  return hash;
}

}  // namespace dravik
