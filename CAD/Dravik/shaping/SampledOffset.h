#pragma once

#include "host/geometry/Offset.h"
#include "host/geometry/VPolyline2D.h"
#include "host/kernel/Handles.h"

/// The offset of a curve's chords, which both offset services use.
namespace dravik::shaping {

constexpr TOffsetJoin JoinOf(bool roundCorners) { return roundCorners ? TOffsetJoin::Round : TOffsetJoin::Miter; }

/// How far a simplification may move a polyline that belongs to an offset by `distance`.
double SimplifyTolerance(double distance);

/// What the host's offsetters must be given to move `chain`, which stands for `curve`, by `distance`. They take the
/// side of an open chain from its area, whereas a piece of a contour has the winding of that contour.
double DistanceForChain(const TZorCurve& curve, const TLABPolyline& chain, double distance);

struct TSampledOffset {
  /// The curve, sampled and simplified.
  TVPolyline2D Source;
  /// Longest first.
  TVPolyline2DList Pieces;
};

TSampledOffset OffsetSampled(const TZorCurve& curve, double distance, double sampleTol, bool roundCorners);

}  // namespace dravik::shaping
