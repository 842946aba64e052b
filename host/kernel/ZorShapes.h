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
/// Adding, placing, moving and taking out cost no scan. The collection of a portion, an insert or a group becomes the
/// owner of what it receives; one that stands alone only lists shapes. For a plain list, use TZorShapeList.
class TZorShapes {
 public:
  TZorShapes() = default;
  explicit TZorShapes(const TZorShapeList& shapes);
  explicit TZorShapes(TZorDocPortion& portion) : FPortion(&portion) {}
  explicit TZorShapes(TZorInsert& insert) : FInsert(&insert) {}
  explicit TZorShapes(TVyCoedgeNode& group) : FGroup(&group) {}
  TZorShapes(const TZorShapes&) = delete;
  TZorShapes& operator=(const TZorShapes&) = delete;
  ~TZorShapes();

  TZorDocPortion* Portion() const { return FPortion; }
  TZorInsert* Insert() const { return FInsert; }
  TVyCoedgeNode* Group() const { return FGroup; }
  /// The portion that it belongs to, also through inserts and groups; or null.
  TZorDocPortion* EnclosingPortion() const;
  /// Grows whenever the order changes and, in a collection that owns its shapes, when one is removed, restored or
  /// reshaped.
  std::uint64_t Revision() const { return FRevision; }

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
  bool Contains(const TZorShape& shape) const { return PlaceOf(shape) != nullptr; }
  /// Of the live shapes.
  TRect2D GetBoundBox() const;
  /// Null when no shape is live.
  TShapePtr FirstLive() const;
  TShapePtr LastLive() const;

  /// Appends; a shape that is already here stays where it is. Like the other ways in, it throws for an insert that
  /// would come to hold itself or that names a block which the document lacks.
  void Add(TShapePtr shape);
  /// Puts `shape` directly after `reference`, which stays; at the end when that is not here. A shape that is already
  /// here moves.
  void InsertAfter(TShapePtr shape, const TZorShape& reference);
  /// Takes the shape out for good. The removal that can be undone is TZorObject::Remove.
  bool Remove(const TZorShape& shape);
  void Clear();
  /// Turns the whole cut round: the order, and the direction of every live shape.
  void ReverseCut();
  /// Each live insert (through all levels), or each live text, is removed and followed by its pieces.
  void ExplodeAllInserts();
  void ExplodeAllText();

  TZorShapeList SequenceSave() const { return All(); }
  /// Puts the listed shapes back in that order. Shapes that came since stay behind the shape that they follow.
  void SequenceLoad(const TZorShapeList& order);
  /// Puts the live shapes into cutting order with a sorter from GSorter, and answers the nodes that it reversed.
  /// In a portion a common-line group is sorted as one node. So is a contour that is drawn with tabs, whose pieces
  /// thus follow what it encloses. Without a sorter the order stays.
  TVyNodeList Sort(const TZorShapesSortParam& param);
  TVyNodeList Sort(TPoint2D startPt, int sortStyle, int fillStyle, bool modifyStartPt);

  TZorDemandSide OutermostDemand = TZorDemandSide::Outline;
  /// Asks a shape that is exploded into this collection for its fly gaps too.
  bool ExplodeWithFlyGaps = false;

 private:
  friend class TZorShape;

  using TPosition = std::list<TShapePtr>::const_iterator;

  bool IsOwning() const { return FPortion || FInsert || FGroup; }
  /// Null for a stranger.
  TZorShape::TPlace* PlaceOf(const TZorShape& shape) const;
  void Unlist(const TZorShape& shape) const;
  void PlaceBefore(TShapePtr shape, TPosition position);
  void Admit(TZorInsert& insert) const;
  void UpdateIndices() const;
  template <class T>
  void ExplodeAll();
  void Changed();
  /// The shape has come, gone, or had its deleted mark changed.
  void PresenceChanged(const TZorShape& shape);

  TZorDocPortion* FPortion = nullptr;
  TZorInsert* FInsert = nullptr;
  TVyCoedgeNode* FGroup = nullptr;
  std::uint64_t FRevision = 0;
  std::list<TShapePtr> FShapes;
  /// The places by index; empty while out of date.
  mutable std::vector<TPosition> FByIndex;
};

}  // namespace dravik
