#pragma once

#include "host/geometry/Offset.h"

namespace dravik {

/// Offsets of vertex polylines. A positive distance goes outward, whatever the winding. A round join becomes chords
/// that each span at most `angleStep` (rad).
struct TPolyOffsetter {
  /// The offset pieces, longest first. An open polyline is offset on one side: the left when either the distance is
  /// negative or the polyline runs clockwise, but not both. Corner mode 1 is the round join, mode 3 the mitre.
  static TVPolyline2DList IsometricPolyline(const TVPolyline2D& polyline, double distance, TOffsetJoin join,
                                            double angleStep);

  /// The offset loops of an outline, the one that encloses most first. An open outline is closed with a chord, and one
  /// of one or two points grows into a disc or a slot. Option 0 is the mitre.
  static TVPolyline2DList OffsetPolyline(const TVPolyline2D& outline, double distance, TOffsetJoin join,
                                         double angleStep);

  /// OffsetPolyline without the pockets that close up when an outline grows. Join type 3 is the round join.
  static TVPolyline2DList OffsetSimplePolyline2(const TVPolyline2D& outline, double distance, TOffsetJoin join,
                                                double angleStep);

  /// The one counter-clockwise loop round an outline, with round joins; empty when nothing is left of it.
  static TVPolyline2D OffsetOutline(const TVPolyline2D& outline, double distance);
};

}  // namespace dravik
