#pragma once

#include <unordered_set>
#include <vector>

#include "host/types/Point2D.h"

namespace dravik {

/// The key under which the generators match a point: its place on a grid of 0.01 mm.
inline TPoint GetIntPointC(TPoint2D point) { return {Round64(point.X * 100), Round64(point.Y * 100)}; }

/// The keys of points at which the sheet is cut through already.
class TCutPoints {
 public:
  void Add(TPoint key);
  void Add(TPoint2D point) { Add(GetIntPointC(point)); }
  void Add(const std::vector<TPoint2D>& points);
  void Add(const TCutPoints& other);
  void Remove(TPoint key);
  void Clear();

  bool IsEmpty() const { return FKeys.empty(); }
  bool Contains(TPoint key) const { return FKeys.contains(key); }
  /// The key of `point` or one of its eight neighbours is in the set.
  bool ContainsNear(TPoint2D point) const;

  /// Makes `copy` equal to this set at the cost of the changes since the last call. It must be the same copy each
  /// time, empty at first and changed by nothing else.
  void UpdateCopy(TCutPoints& copy);

 private:
  std::unordered_set<TPoint> FKeys;
  std::vector<TPoint> FChangedKeys;
};

}  // namespace dravik
