#pragma once

#include <vector>

#include "host/geometry/BoxIndex.h"

namespace dravik {

/// The entry under which a T2DRList keeps one item.
struct TRRTree2D {
  int Id = -1;
};

/// Items indexed by their boxes, which can be taken out again. The same item may be entered more than once.
template <class TContent>
class T2DRList {
 public:
  TRRTree2D InsertOneNode(const TRect2D& box, TContent content) {
    FContents.push_back(std::move(content));
    return {FIndex.Add(box)};
  }
  /// Does nothing to an entry that is already deleted.
  void DeleteOneNode(TRRTree2D node) {
    FIndex.Remove(node.Id);
    FContents[node.Id] = {};
  }
  /// The items whose boxes meet `box`, in the order in which they were inserted.
  std::vector<TContent> PickUpContents(const TRect2D& box) const {
    std::vector<TContent> found;
    for (const int id : FIndex.Search(box)) found.push_back(FContents[id]);
    return found;
  }

 private:
  TBoxIndex FIndex;
  std::vector<TContent> FContents;
};

}  // namespace dravik
