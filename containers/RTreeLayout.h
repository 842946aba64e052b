#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "host/runtime/Numbers.h"
#include "host/runtime/Sorting.h"
#include "host/types/Rect2D.h"

/// How an R-tree groups boxes into nodes. None of it depends on the type of the items.
namespace dravik::rtree {

/// TRect2D::IntersectWith without its branches, which a search would mispredict at every other box.
inline bool Meets(const TRect2D& box, const TRect2D& region, double tol) {
  return (region.Min.X <= box.Max.X + tol) & (box.Min.X <= region.Max.X + tol) & (region.Min.Y <= box.Max.Y + tol) &
         (box.Min.Y <= region.Max.Y + tol);
}

/// The area by which `box` grows when it has to cover `added`.
inline double Enlargement(const TRect2D& box, const TRect2D& added) {
  TRect2D united = box;
  united.Extend(added);
  return united.Area() - box.Area();
}

inline std::vector<int> OrderAlong(double TPoint2D::*axis, std::span<const TPoint2D> centers) {
  return SortedOrder(CountOf(centers), [&centers, axis](int a, int b) { return centers[a].*axis < centers[b].*axis; });
}

/// The summed area of the two boxes that cover the halves of `order`.
inline double AreaOfHalves(std::span<const TRect2D> boxes, std::span<const int> order) {
  TRect2D first;
  TRect2D second;
  for (int i = 0; i < CountOf(order); ++i) (i < CountOf(order) / 2 ? first : second).Extend(boxes[order[i]]);
  return first.Area() + second.Area();
}

/// The boxes in order along the axis on which halving them covers less area; X on a tie.
inline std::vector<int> SplitOrder(std::span<const TRect2D> boxes) {
  std::vector<TPoint2D> centers(boxes.size());
  std::transform(boxes.begin(), boxes.end(), centers.begin(), [](const TRect2D& box) { return box.CenterPoint(); });
  std::vector<int> alongX = OrderAlong(&TPoint2D::X, centers);
  std::vector<int> alongY = OrderAlong(&TPoint2D::Y, centers);
  return std::move(AreaOfHalves(boxes, alongY) >= AreaOfHalves(boxes, alongX) ? alongX : alongY);
}

/// Quicksort with Hoare's partition about the middle element.
inline void SortByY(std::span<int> order, std::span<const TPoint2D> centers) {
  if (order.size() < 2) return;
  int low = 0;
  int high = CountOf(order) - 1;
  const double pivot = centers[order[high / 2]].Y;
  while (low <= high) {
    while (centers[order[low]].Y < pivot) ++low;
    while (centers[order[high]].Y > pivot) --high;
    if (low <= high) std::swap(order[low++], order[high--]);
  }
  SortByY(order.first(high + 1), centers);
  SortByY(order.subspan(low), centers);
}

/// The order in which one level is packed into nodes of `capacity` children: vertical slices of `capacity` nodes from
/// left to right, each from the bottom up. A last slice that fills one node at most stays in its X order.
inline std::vector<int> PackOrder(std::span<const TPoint2D> centers, std::size_t capacity) {
  std::vector<int> order = OrderAlong(&TPoint2D::X, centers);
  const std::size_t sliceSize = capacity * capacity;
  for (std::size_t start = 0; start + capacity < order.size(); start += sliceSize) {
    SortByY(std::span(order).subspan(start, std::min(sliceSize, order.size() - start)), centers);
  }
  return order;
}

}  // namespace dravik::rtree
