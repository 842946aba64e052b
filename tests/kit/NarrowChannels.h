#pragma once

#include "host/geometry/LABPolyline.h"

namespace dravik::test {

/// What keeps a beam from cutting a whole contour, found from its ground alone, apart from any tool path.
enum class TNarrowChannel {
  None,
  /// No disc of the beam fits in the ground beside the contour.
  Collapses,
  /// The discs that fit make several regions, a neck between them being too narrow; or the tool path round them
  /// would, where its corners that open are mitred.
  PinchesApart,
  /// A stretch of the contour that no disc reaches turns half round or more towards the ground: the two walls of a
  /// slot, a notch or a spur, where a corner's tip, which no beam enters either, turns less.
  Slot,
};

/// Runs a disc of radius |distance| wherever it fits in the ground to the left of the closed `contour` (to the right
/// when `distance` is negative), by polygon offsets of the sampled contour, and judges what it leaves: a stretch
/// counts as reached within |distance| + `slack` of a centre that fits.
TNarrowChannel NarrowChannelOf(const TLABPolyline& contour, double distance, bool mitred, double slack = 0.01);

}  // namespace dravik::test
