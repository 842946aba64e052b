#pragma once

#include <functional>
#include <vector>

#include "host/types/Rect2D.h"

namespace dravik {

/// Finds the first box of a list that holds a given box. Unlike a search for all that it meets, this stays quick
/// where thousands lie inside each other.
class TEnclosingBoxes {
 public:
  struct TQuery {
    TRect2D Box;
    /// How far it may stick out.
    double Tolerance = 0;
    /// Boxes before this position do not count, nor those that `Accepts` refuses.
    int From = 0;
    std::function<bool(int position)> Accepts;
  };

  /// All of them valid.
  explicit TEnclosingBoxes(const std::vector<TRect2D>& boxes);

  /// The position in the list; the list's length when there is none.
  int FindFirst(const TQuery& query) const;

 private:
  /// Some of the boxes: their union, and their lowest and highest position.
  struct TNode {
    TRect2D Extent;
    int First = 0;
    int Last = 0;
    /// Of a node with more than one box. The other child, which holds First, follows the node directly.
    int LaterChild = 0;
  };
  using TNodes = std::vector<TNode>;

  static TNodes::iterator Halve(TNodes::iterator begin, TNodes::iterator end);
  void Build(TNodes::iterator begin, TNodes::iterator end);
  int Search(int index, const TQuery& query, int best) const;

  int FCount;
  TNodes FNodes;
};

}  // namespace dravik
