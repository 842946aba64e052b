#pragma once

#include <vector>

#include "host/runtime/Numbers.h"

namespace dravik::microjoints {

/// More joints in one plan can only come from a mistyped rule, and would exhaust the memory.
inline constexpr double kMaxJointCount = 100'000;

/// A stretch of a curve that may carry micro-joints.
struct TCurveRange {
  double StartParam = 0;
  double EndParam = 0;
  double Length = 0;
  /// The length of the unusable stretch just before it, across the seam of a closed curve too.
  double ABandonLength = 0;

  friend bool operator==(const TCurveRange&, const TCurveRange&) = default;
};

/// The usable stretches of one curve.
struct TCurveRangeList {
  std::vector<TCurveRange> FRangeList;

  void Add(double startParam, double endParam, double length, double abandonLength = 0) {
    FRangeList.push_back({startParam, endParam, length, abandonLength});
  }
  int Count() const { return CountOf(FRangeList); }
  const TCurveRange& GetItem(int index) const { return FRangeList.at(index); }
  /// These two clamp the index.
  const TCurveRange& GetCurveRange(int index) const { return FRangeList.at(Clamped(index)); }
  void BandonLengthAdd(int index, double length) { FRangeList.at(Clamped(index)).ABandonLength += length; }
  double GetallLength() const;

  // The searches need the stretches in their order along the curve.
  /// The first stretch that holds `param`, ends included; or -1.
  int FindID(double param) const;
  /// The first stretch that does not end before `param`; past the last one, the first.
  int FindNextID(double param) const;

 private:
  int Clamped(int index) const;
};

}  // namespace dravik::microjoints
