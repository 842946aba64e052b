#pragma once

#include <limits>
#include <vector>

#include "host/types/Line2D.h"

namespace dravik::sequencing {

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// A tree over numbered boxes that shrinks as they are removed, so that a search never wades through what a route has
/// already visited. The caller supplies the measure, which lets it search a quadrant or along a line.
class TSearchTree {
 public:
  /// An item with an invalid box is never found.
  explicit TSearchTree(std::vector<TRect2D> boxes);

  bool Holds(int item) const { return FBoxes[item].IsValid(); }
  void Remove(int item);

  /// Offers items to `visit`, roughly the best first. `visit(item)` returns the value that further items must stay
  /// below; `bound(box)` is the least value that anything within a box can have.
  template <class TBound, class TVisit>
  void Search(const TBound& bound, const TVisit& visit) const {
    double limit = kInfinity;
    SearchNode(0, bound, visit, limit);
  }

  /// Whether `accept(item)` holds for one of the items whose boxes pass `meets(box)`. Stops at the first.
  template <class TMeets, class TAccept>
  bool Any(const TMeets& meets, const TAccept& accept) const {
    bool found = false;
    Search([&](const TRect2D& box) { return meets(box) ? 0 : kInfinity; },
           [&](int item) {
             found = accept(item);
             return found ? 0 : kInfinity;
           });
    return found;
  }

  /// The items whose boxes pass `meets(box)`, ascending.
  template <class TMeets>
  std::vector<int> All(const TMeets& meets) const {
    std::vector<int> items;
    Any(meets, [&](int item) {
      items.push_back(item);
      return false;
    });
    std::sort(items.begin(), items.end());
    return items;
  }

 private:
  struct TNode {
    TRect2D Box;
    int Parent = -1;
    /// The first of its two children; 0 for a leaf.
    int Child = 0;
    /// Its range in FItems.
    int Begin = 0;
    int End = 0;
  };

  void Split(int index);
  void Refit(int index);

  template <class TBound, class TVisit>
  void SearchNode(int index, const TBound& bound, const TVisit& visit, double& limit) const {
    const auto boundOf = [&](const TRect2D& box) -> double { return box.IsValid() ? bound(box) : kInfinity; };
    const TNode& node = FNodes[index];
    if (node.Child == 0) {
      for (int at = node.Begin; at < node.End; ++at)
        if (boundOf(FBoxes[FItems[at]]) < limit) limit = visit(FItems[at]);
      return;
    }
    const double bounds[] = {boundOf(FNodes[node.Child].Box), boundOf(FNodes[node.Child + 1].Box)};
    const int nearer = bounds[1] < bounds[0] ? 1 : 0;
    for (const int side : {nearer, 1 - nearer})
      if (bounds[side] < limit) SearchNode(node.Child + side, bound, visit, limit);
  }

  std::vector<TRect2D> FBoxes;
  std::vector<int> FItems;
  std::vector<int> FLeafOf;
  std::vector<TNode> FNodes;
};

/// Whether `line` comes within about `margin` of `box`.
inline bool PassesNear(const TLine2D& line, const TRect2D& box, double margin) {
  if (!line.GetBoundBox().IntersectWith(box, margin)) return false;
  const TPoint2D along = line.Vector();
  const TPoint2D half = (box.Max - box.Min) * 0.5 + TPoint2D{margin, margin};
  return std::abs(along.CrossMul(MidPoint(box.Min, box.Max) - line.StartPt)) <=
         std::abs(along.X) * half.Y + std::abs(along.Y) * half.X;
}

}  // namespace dravik::sequencing
