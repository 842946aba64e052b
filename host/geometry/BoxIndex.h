#pragma once

#include <memory>
#include <vector>

#include "host/types/Rect2D.h"

namespace dravik {

/// Finds the boxes of a list that meet a given box, in list order: a scan that uses it visits the same items in the
/// same order as one that tests every box. A box's id is its position in the list and never changes.
/// An invalid box keeps its id and is never found. A short list is scanned and costs no tree.
class TBoxIndex {
 public:
  TBoxIndex();
  explicit TBoxIndex(std::vector<TRect2D> boxes);
  /// Over `boxOf(item)` of each item.
  template <class TItems, class TBoxOf>
  static TBoxIndex Of(const TItems& items, const TBoxOf& boxOf) {
    std::vector<TRect2D> boxes;
    boxes.reserve(items.size());
    for (const auto& item : items) boxes.push_back(boxOf(item));
    return TBoxIndex(std::move(boxes));
  }
  TBoxIndex(const TBoxIndex& other);
  TBoxIndex(TBoxIndex&& other) noexcept;
  TBoxIndex& operator=(TBoxIndex other) noexcept;
  ~TBoxIndex();

  /// The number of ids given out, removed ones included.
  int Count() const { return CountOf(FBoxes); }
  const TRect2D& Box(int id) const { return FBoxes.at(id); }
  /// Returns the id of the new box.
  int Add(TRect2D box);
  void Update(int id, TRect2D box);
  void Remove(int id) { Update(id, {}); }

  /// The ids, ascending, of the boxes that are no more than `tol` apart from `box`.
  std::vector<int> Search(const TRect2D& box, double tol = 0) const;
  std::vector<int> Search(TPoint2D point, double tol = 0) const { return Search(TRect2D::Around(point), tol); }

 private:
  struct TTree;

  std::vector<TRect2D> FBoxes;
  /// Packed by the first search of a long list, and kept up from then on.
  mutable std::unique_ptr<TTree> FTree;
};

}  // namespace dravik
