#pragma once

#include <optional>

#include "CAD/Dravik/similar/Similarity.h"
#include "host/kernel/Handles.h"

namespace dravik::similar {

/// A candidate that is congruent to the reference, and how the reference is carried onto it.
struct TSimilarRecord : TSimilarity {
  TShapePtr Shape;
};

/// Finds the shapes that are congruent to a reference and of its class, up to a translation, a rotation and a reversal
/// of direction; a mirror image is another shape. It knows points, circles, arcs, lines, polylines, poly-Beziers,
/// inserts, texts and countersinks, and changes none.
///
///   const TZorShapeList copies = TCADSimilarShapes({.CoDir = true}).GetSimilarShapes(contour, others);
class TCADSimilarShapes {
 public:
  explicit TCADSimilarShapes(const TSimilarityRule& rule) : FRule(rule) {}

  /// The similar ones of `shapes`, in their order. A null reference has none.
  TZorShapeList GetSimilarShapes(const TShapePtr& shape, const TZorShapeList& shapes) const;
  /// The same with their transforms. With `sameClockwise`, only curves that run the way of the reference.
  std::vector<TSimilarRecord> GetSimilarRecords(const TShapePtr& shape, const TZorShapeList& shapes,
                                                bool sameClockwise = false) const;

 private:
  /// For all classes but the polyline, whose reference is prepared once per search.
  std::optional<TSimilarity> IsSimilar(const TZorShape& reference, const TZorShape& candidate) const;

  TSimilarityRule FRule;
};

}  // namespace dravik::similar
