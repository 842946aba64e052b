#pragma once

#include "CAD/Dravik/microjoints/CurveRange.h"
#include "containers/RTree.h"
#include "host/kernel/Handles.h"
#include "host/types/Hashes.h"

namespace dravik::microjoints {

/// The edges that the parts of common-line groups share, and where they lie on a given curve.
class TSharedEdges {
 public:
  /// Asks the host for the group's edges; without its service there are none.
  void AddGroup(const TVyNode& group);

  /// The shared stretches along one segment of `curve`. A shared arc counts whole, so its range may reach into other
  /// segments, and past the curve's last parameter when it runs across the seam.
  std::vector<TCurveRange> RangesOn(const TZorCurve& curve, int segment) const;

 private:
  void AddCoedgeLines(const TZorCurve& curve, int segment, std::vector<TCurveRange>& ranges) const;
  void AddCoedgeArcs(const TZorCurve& curve, const TArc2D& edge, std::vector<TCurveRange>& ranges) const;
  void AddCoedgeCircles(const TZorCircle& circle, std::vector<TCurveRange>& ranges) const;

  TRTree<TLine2D> FCoedgeLineRTree;
  TRTree<TArc2D> FCoedgeArcRTree;
  TRTree<TCircle2D> FCoedgeCircleRTree;
};

}  // namespace dravik::microjoints
