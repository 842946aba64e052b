#pragma once

#include <algorithm>
#include <limits>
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

inline TRect2D United(TRect2D box, const TRect2D& added) {
  box.Extend(added);
  return box;
}

inline TRect2D CoverOf(std::span<const TRect2D> boxes) {
  TRect2D cover;
  for (const TRect2D& box : boxes) cover.Extend(box);
  return cover;
}

/// The area by which `box` grows when it has to cover `added`.
inline double Enlargement(const TRect2D& box, const TRect2D& added) { return United(box, added).Area() - box.Area(); }

/// The index of the box that `added` enlarges least, the first of equals. The first box also serves when infinite ones
/// leave no enlargement to compare.
inline int LeastEnlarged(std::span<const TRect2D> boxes, const TRect2D& added) {
  int best = 0;
  double least = std::numeric_limits<double>::max();
  for (int i = 0; i < CountOf(boxes) && least > 0; ++i) {
    const double enlargement = Enlargement(boxes[i], added);
    best = enlargement < least ? i : best;
    least = std::min(least, enlargement);
  }
  return best;
}

/// The indices of a node's few boxes by their centres; equal ones stay in their order.
inline std::vector<int> OrderAlong(double TPoint2D::*axis, std::span<const TRect2D> boxes) {
  std::vector<int> order(boxes.size());
  for (int i = 0; i < CountOf(boxes); ++i) {
    const double center = boxes[i].CenterPoint().*axis;
    int place = i;
    for (; place > 0 && center < boxes[order[place - 1]].CenterPoint().*axis; --place) order[place] = order[place - 1];
    order[place] = i;
  }
  return order;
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
  std::vector<int> alongX = OrderAlong(&TPoint2D::X, boxes);
  std::vector<int> alongY = OrderAlong(&TPoint2D::Y, boxes);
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
  std::vector<int> order = SortedOrder(CountOf(centers), [&](int a, int b) { return centers[a].X < centers[b].X; });
  const std::size_t sliceSize = capacity * capacity;
  for (std::size_t start = 0; start + capacity < order.size(); start += sliceSize) {
    SortByY(std::span(order).subspan(start, std::min(sliceSize, order.size() - start)), centers);
  }
  return order;
}

}  // namespace dravik::rtree
