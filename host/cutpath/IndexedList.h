#pragma once

#include <vector>

#include "host/geometry/BoxIndex.h"
#include "host/kernel/ZorCurve.h"

namespace dravik {

inline TRect2D IndexBoxOf(const TLine2D& line) { return line.GetBoundBox(); }
inline TRect2D IndexBoxOf(const TCurvePtr& curve) { return curve->GetBoundBox(); }

/// A growing list that finds its items by place, in list order, so that the first match of a search is the first match
/// of a scan. An item is filed under IndexBoxOf(item) when it is added; a curve may shrink afterwards, but not grow.
template <class T>
class TIndexedList {
 public:
  void Add(T item) {
    FIndex.Add(IndexBoxOf(item));
    FItems.push_back(std::move(item));
  }
  void Clear() { *this = {}; }

  int Count() const { return CountOf(FItems); }
  bool IsEmpty() const { return FItems.empty(); }
  const T& operator[](int index) const { return FItems.at(index); }
  auto begin() const { return FItems.cbegin(); }
  auto end() const { return FItems.cend(); }

  /// The items whose boxes are no more than `tol` apart from `box`.
  std::vector<T> Near(const TRect2D& box, double tol) const {
    std::vector<T> found;
    for (const int index : FIndex.Search(box, tol)) found.push_back(FItems[index]);
    return found;
  }
  std::vector<T> Near(TPoint2D point, double tol) const { return Near(TRect2D::Around(point), tol); }

 private:
  std::vector<T> FItems;
  TBoxIndex FIndex;
};

using TIndexedLines = TIndexedList<TLine2D>;
using TIndexedCurves = TIndexedList<TCurvePtr>;

}  // namespace dravik
