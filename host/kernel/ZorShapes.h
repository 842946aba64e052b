#pragma once

#include <list>
#include <unordered_map>

#include "host/kernel/ZorShape.h"

namespace dravik {

struct TZorShapesSortParam;

/// Whether the outermost contours of a collection are outlines or holes.
enum class TZorDemandSide { Outline = 0, Hole = 1 };

/// Shapes in cutting order, each at most once, the deleted ones included.
///
/// Adding, placing, moving and taking out cost no scan. The collection of a portion or of an insert becomes the owner
/// of what it receives; one that stands alone only lists shapes. For a plain list, use TZorShapeList.
class TZorShapes {
 public:
  TZorShapes() = default;
  explicit TZorShapes(const TZorShapeList& shapes);
  explicit TZorShapes(TZorDocPortion& portion) : FPortion(&portion) {}
  explicit TZorShapes(TZorInsert& insert) : FInsert(&insert) {}
  TZorShapes(const TZorShapes&) = delete;
  TZorShapes& operator=(const TZorShapes&) = delete;
  ~TZorShapes();

  TZorDocPortion* Portion() const { return FPortion; }
  TZorInsert* Insert() const { return FInsert; }

  /// Copies, so that the collection may change during a walk.
  TZorShapeList All() const { return {FShapes.begin(), FShapes.end()}; }
  TZorShapeList Live() const;
  TCurveList LiveCurves() const;
  auto begin() const { return FShapes.cbegin(); }
  auto end() const { return FShapes.cend(); }

  int GetCount() const { return CountOf(FShapes); }
  int GetCountActive() const;
  /// Both take constant time, but for one pass after a change other than appending.
  const TShapePtr& GetShape(int index) const;
  /// -1 for a stranger.
  int IndexOf(const TZorShape& shape) const;
  bool Contains(const TZorShape& shape) const { return FPlaces.contains(&shape); }
  /// Of the live shapes.
  TRect2D GetBoundBox() const;

  /// Appends; a shape that is already here stays where it is.
  void Add(TShapePtr shape);
  /// Puts `shape` directly after `reference`, which stays; at the end when that is not here. A shape that is already
  /// here moves.
  void InsertAfter(TShapePtr shape, const TZorShape& reference);
  void InsertAt(int index, TShapePtr shape);
  /// Takes the shape out for good. The removal that can be undone is TZorObject::Remove.
  bool Remove(const TZorShape& shape);
  void Clear();

  TZorShapeList SequenceSave() const { return All(); }
  /// Puts the listed shapes back in that order. Shapes that came since stay behind the shape that they follow.
  void SequenceLoad(const TZorShapeList& order);
  /// Puts the live shapes into cutting order with a sorter from GSorter, and answers the nodes that it reversed.
  /// In a portion a common-line group is sorted as one node. Without a sorter the order stays.
  TVyNodeList Sort(const TZorShapesSortParam& param);

  TZorDemandSide OutermostDemand = TZorDemandSide::Outline;
  /// Asks a shape that is exploded into this collection for its fly gaps too.
  bool ExplodeWithFlyGaps = false;

 private:
  struct TPlace {
    std::list<TShapePtr>::iterator Position;
    mutable int Index = 0;
  };

  TZorDocPortion* FPortion = nullptr;
  TZorInsert* FInsert = nullptr;
  std::list<TShapePtr> FShapes;
  std::unordered_map<const TZorShape*, TPlace> FPlaces;
  /// The places by index; empty while out of date.
  mutable std::vector<std::list<TShapePtr>::const_iterator> FByIndex;
};

}  // namespace dravik
