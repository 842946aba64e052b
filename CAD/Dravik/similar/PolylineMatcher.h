#pragma once

#include <optional>

#include "CAD/Dravik/similar/Similarity.h"
#include "host/kernel/Handles.h"

namespace dravik::similar {

/// A copy without the vertices that repeat their neighbour.
TPolylinePtr CleanShape(const TZorLwPolyline& polyline);

/// Compares polylines with one reference, segment by segment. A closed one may start at any vertex.
class TPolylineMatcher {
 public:
  /// The reference is clean.
  TPolylineMatcher(const TZorLwPolyline& reference, const TSimilarityRule& rule);

  std::optional<TSimilarity> IsSimilarPoly(const TZorLwPolyline& candidate) const;

 private:
  struct TSide {
    /// Where it starts, and its tangent there.
    TPose Start;
    double Bulge = 0;
    double Length = 0;
  };
  using TSides = std::vector<TSide>;

  static TSides SidesOf(const TZorLwPolyline& polyline);
  static TSides ReversedSidesOf(const TZorLwPolyline& polyline);
  /// The first side of the candidate from which on it follows the reference.
  std::optional<int> FindOffset(const TSides& reference, const TSides& candidate) const;
  bool MatchesAt(int offset, const TSides& reference, const TSides& candidate) const;

  TSimilarityRule FRule;
  bool FIsClosed;
  TSides FSides;
  TSides FReversedSides;
};

}  // namespace dravik::similar
