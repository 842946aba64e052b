#pragma once

#include <optional>

#include "host/kernel/Handles.h"
#include "host/types/LABSegline.h"

namespace dravik {

/// One end of an open curve, carried on to a boundary.
struct TCurveExtension {
  /// The lengthened end segment. It runs from its fixed end to the new end, so against the curve when IsAtStart.
  TLABSegline Segment;
  bool IsAtStart = false;
  TCurvePtr Boundary;
};

/// Finds how far an end of an open curve can go on, along its line or its circle, before it meets another curve.
/// SetCurve once, then ask for as many pointer positions as needed.
class TZorCurveExtends {
 public:
  /// The boundaries are the live curves among `shapes`, those inside inserts too. A polyline may bound itself.
  void SetCurve(TCurvePtr curve, const TZorShapes& shapes);

  /// Carries the end that is nearer to `point`, along the curve, to the first boundary strictly beyond it. Segments
  /// without length are passed over. Nothing for a closed curve, for a Bezier, or when no boundary lies ahead.
  std::optional<TCurveExtension> Extended(TPoint2D point);

  /// The last query failed only for want of a boundary.
  bool FoundNoBoundary() const { return FFoundNoBoundary; }

 private:
  TLABSegline WayBeyond(const TLABSegline& end) const;

  TCurvePtr FCurve;
  TCurveList FBoundaries;
  TRect2D FBoundariesBox;
  bool FFoundNoBoundary = false;
};

}  // namespace dravik
