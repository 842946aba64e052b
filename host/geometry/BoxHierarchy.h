#pragma once

#include <array>
#include <vector>

#include "host/types/Rect2D.h"

namespace dravik {

/// A fixed tree of boxes over items whose neighbours in the list are neighbours in the plane, as the segments of a
/// chain are. Each node covers a run of consecutive items, so it is built in linear time and walked in list order.
/// For boxes in no such order there is TBoxIndex.
class TBoxHierarchy {
 public:
  explicit TBoxHierarchy(std::vector<TRect2D> boxes);

  const TRect2D& BoundBox() const { return FBoxes.back(); }

  /// Covers the items in order. Runs whose box fails `enter(box)` go to `pass(first, last)` whole; each remaining item
  /// goes to `visit(index)`.
  template <class TEnter, class TVisit, class TPass>
  void Walk(const TEnter& enter, const TVisit& visit, const TPass& pass) const {
    if (FItemCount > 0) WalkNode(FLevelCount - 1, 0, enter, visit, pass);
  }

  /// Calls `visit(index)`, ascending, for the items whose boxes meet `box`.
  template <class TVisit>
  void ForEachNear(const TRect2D& box, const TVisit& visit) const {
    Walk([&](const TRect2D& node) { return node.IntersectWith(box); }, visit, [](int, int) {});
  }

  /// Calls `visit(index)` for the items whose boxes lie within reach of `point`, near ones first. Each call returns the
  /// reach that holds from then on.
  template <class TVisit>
  void SearchNearest(TPoint2D point, const TVisit& visit) const {
    double reach = std::numeric_limits<double>::infinity();
    if (FItemCount > 0) SearchNode(FLevelCount - 1, 0, point, visit, reach);
  }

 private:
  static constexpr int kFanOutBits = 2;
  static constexpr int kFanOut = 1 << kFanOutBits;
  static constexpr int kMaxLevels = 32 / kFanOutBits + 1;

  const TRect2D& Box(int level, int node) const { return FBoxes[FLevelStarts[level] + node]; }
  int ChildrenEnd(int level, int node) const {
    return std::min((node + 1) * kFanOut, FLevelStarts[level] - FLevelStarts[level - 1]);
  }

  template <class TEnter, class TVisit, class TPass>
  void WalkNode(int level, int node, const TEnter& enter, const TVisit& visit, const TPass& pass) const {
    if (!enter(Box(level, node))) {
      const int shift = level * kFanOutBits;
      pass(node << shift, std::min((node + 1) << shift, FItemCount) - 1);
    } else if (level == 0) {
      visit(node);
    } else {
      const int end = ChildrenEnd(level, node);
      for (int child = node * kFanOut; child < end; ++child) WalkNode(level - 1, child, enter, visit, pass);
    }
  }

  template <class TVisit>
  void SearchNode(int level, int node, TPoint2D point, const TVisit& visit, double& reach) const {
    if (level == 0) {
      reach = visit(node);
      return;
    }
    constexpr double kDone = std::numeric_limits<double>::infinity();
    const int first = node * kFanOut;
    std::array<double, kFanOut> distances;
    distances.fill(kDone);
    for (int child = first; child < ChildrenEnd(level, node); ++child) {
      const double distance = Box(level - 1, child).DistanceTo(point);
      if (distance <= reach) distances[child - first] = distance;
    }
    for (;;) {
      const auto nearest = std::min_element(distances.begin(), distances.end());
      if (*nearest == kDone || *nearest > reach) return;
      *nearest = kDone;
      SearchNode(level - 1, first + static_cast<int>(nearest - distances.begin()), point, visit, reach);
    }
  }

  /// The items' boxes, then level after level up to the root.
  std::vector<TRect2D> FBoxes;
  std::array<int, kMaxLevels> FLevelStarts{};
  int FLevelCount = 1;
  int FItemCount = 0;
};

}  // namespace dravik
