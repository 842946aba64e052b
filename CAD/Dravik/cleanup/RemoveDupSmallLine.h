#pragma once

#include <optional>

#include "CAD/Dravik/cleanup/ShapeChanges.h"
#include "host/types/Line2D.h"

namespace dravik::cleanup {

/// Takes narrow spikes off closed polylines and poly-Beziers. A spike is two straight legs that run opposite ways and
/// meet in a tip (a hairpin) or are joined by a short cap. Teeth go; notches stay.
class TRemoveDupSmallLine {
 public:
  /// `tolerance` is the longest cap, `lineMaxLength` the longest that the shorter leg may be, and `parallelAngle`, in
  /// degrees, how far the legs may be from parallel.
  TRemoveDupSmallLine(double tolerance, double lineMaxLength, double parallelAngle);

  TShapeChanges RemoveSmallLine(const TZorShapes& shapes) const;

 private:
  /// Two legs of a contour, `Span` segments apart: 1 for a hairpin, 2 with a cap between them.
  struct TSpike {
    TLine2D FirstLeg;
    TLine2D SecondLeg;
    int Span = 1;
  };

  /// Null for a curve without spikes, and for one that would lose half its area with them.
  TCurvePtr WithoutSpikes(const TCurvePtr& curve) const;
  /// Works on the vertices of a polyline or the segments of a poly-Bezier, and answers whether it changed them.
  template <class TItem>
  bool RemoveSpikes(std::vector<TItem>& contour, bool isClockwise) const;
  template <class TItem>
  std::optional<TSpike> SpikeAt(const std::vector<TItem>& contour, int index, bool isClockwise) const;
  bool CheckIsConvex(const TLine2D& firstLeg, const TLine2D& middle, const TLine2D& secondLeg, bool isClockwise) const;

  double Ftolerance;
  double FLineMaxLength;
  double FParallelAngleOffset;
};

}  // namespace dravik::cleanup
