#pragma once

#include <initializer_list>
#include <random>

#include "host/runtime/Numbers.h"

namespace dravik::test {

/// Random choices that a seed fixes. The standard distributions are avoided, as they differ between libraries.
class TDice {
 public:
  explicit TDice(int seed) : FEngine(static_cast<unsigned>(seed)) {}

  /// Both ends included.
  int Between(int low, int high) { return low + static_cast<int>(FEngine() % static_cast<unsigned>(high - low + 1)); }
  double Real(double low, double high) { return low + (high - low) * Between(0, 1'000'000) / 1e6; }
  bool OneIn(int count) { return Between(1, count) == 1; }

  template <class T>
  T OneOf(std::initializer_list<T> choices) {
    return choices.begin()[Between(0, CountOf(choices) - 1)];
  }
  template <class T>
  const T& OneOf(const std::vector<T>& choices) {
    return choices.at(Between(0, CountOf(choices) - 1));
  }

 private:
  std::mt19937 FEngine;
};

}  // namespace dravik::test
