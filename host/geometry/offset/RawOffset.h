#pragma once

#include <vector>

#include "host/geometry/Offset.h"

namespace dravik::offset {

/// Two pieces this near each other touch (mm).
inline constexpr double kContact = 1e-8;
/// A piece may come this much nearer to the source than the distance and still be kept (mm). It is well above
/// kContact, so that no true piece is lost; what is kept wrongly leads nowhere and falls away in stitching.
inline constexpr double kSlack = 1e-7;

struct TPiece {
  TLABSegline Segment;
  /// It belongs to the far side of the source, or to the cap round one of its ends.
  bool IsFarSide = false;
  /// The index in its ring of the source segment that this piece moves sideways; -1 for a join, and for a piece that
  /// has been cut back since.
  int Source = -1;
  /// Where the source segment's own image starts and ends on the piece, as parameters of the piece: beyond its ends
  /// where a corner has shortened it, within them where a corner has lengthened it.
  double ImageFrom = 0;
  double ImageTo = 1;
};

/// The ground that a mitre covers: a convex polygon, counter-clockwise, of the source's corner, two feet and the tip.
struct TMiter {
  std::vector<TPoint2D> Corners;

  TRect2D BoundBox() const;
  /// `point` lies inside by more than kSlack.
  bool Covers(TPoint2D point) const;
};

/// Every curve that may be part of an offset, in the order of the source: each segment moved sideways, and a join at
/// each corner that opens. The pieces need not connect, and many of them may lie too near the source.
struct TRawOffset {
  std::vector<TPiece> Pieces;
  std::vector<TMiter> Miters;
};

/// To the left of a closed, welded chain of lines and arcs, or to its right for a negative distance.
TRawOffset RawOffsetOfSide(const std::vector<TLABSegline>& contour, double distance, const TOffsetOptions& options);

/// All round a welded chain: along that same side, and back along the far one.
TRawOffset RawOffsetAllRound(const std::vector<TLABSegline>& chain, bool closed, double distance,
                             const TOffsetOptions& options);

}  // namespace dravik::offset
