#pragma once

#include <vector>

#include "host/geometry/LABPolyline.h"

namespace dravik {

/// How the offset passes a corner that opens.
enum class TOffsetJoin { Miter, Round };

struct TOffsetOptions {
  TOffsetJoin Join = TOffsetJoin::Round;
  /// A mitre whose tip would lie further from the corner than this many offset distances is cut off square at one.
  double MiterLimit = 10;
  /// Beziers are replaced by arcs within this distance before they are offset (mm).
  double Tolerance = 0.001;
};

/// The curves at `distance` to the left of `path` (negative: to the right), in its direction, made of lines and arcs.
/// Loops are removed, so a contour that pinches off gives several curves, longest first, and one that collapses none.
/// Each starts where it comes first along `path`. Throws ERangeError for input that is not finite or spans over 10 km.
std::vector<TLABPolyline> OffsetToLeft(const TLABPolyline& path, double distance, const TOffsetOptions& options = {});

/// OffsetToLeft's curves, and whether OffsetSweepsAll is known to hold for them with `slack`: where they are one curve
/// that keeps whole the image of every segment of the path but for stretches of at most `slack`, and OffsetSweepsAll's
/// judgement of the segments whose images it does not keep so passes. Where it is not known, OffsetSweepsAll tells.
struct TSweptOffset {
  std::vector<TLABPolyline> Curves;
  bool SweepsAll = false;
};
TSweptOffset OffsetToLeftSweeping(const TLABPolyline& path, double distance, double slack,
                                  const TOffsetOptions& options = {});

/// Whether a disc of radius |distance| plus `slack`, run along `offset`, the one curve that OffsetToLeft gave for
/// `path` with the same distance and options, sweeps every point of `path`, but for the tips of the corners that turn
/// towards the offset, sharp or rounded tighter than the distance, into which no disc of that size reaches. A spur or
/// slot narrower than twice the distance, which the offset passes by, answers false.
bool OffsetSweepsAll(const TLABPolyline& path, const TLABPolyline& offset, double distance, double slack,
                     const TOffsetOptions& options = {});

/// The same for a closed contour of either winding, with a positive distance going outward.
std::vector<TLABPolyline> OffsetOutward(const TLABPolyline& contour, double distance,
                                        const TOffsetOptions& options = {});

}  // namespace dravik
