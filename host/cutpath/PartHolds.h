#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "host/types/Point2D.h"

// An iso part, the scrap enclosed between parts, may be cut before those parts unless that leaves one of them with
// nothing to hold it while it still has something to be cut. Every planner describes what holds the parts in these
// terms. Parts are named by their places in the cutting order.

namespace dravik {

/// What lies across one free piece of an outline.
struct TPieceHold {
  enum class TBeyond {
    Sheet,
    /// The iso part that is asked about.
    ThisScrap,
    /// Another one that is cut already, or will be with the current part.
    ScrapCutFirst,
    OtherScrap,
  };

  TBeyond Beyond = TBeyond::Sheet;
  TPoint2D StartPt;
  /// The parts round that scrap. It stays attached until the last of them is cut.
  std::vector<int> ScrapParts;
};

/// What holds an outline that borders on the iso part and is still to be cut.
struct TOutlineHolds {
  int PartIdx = 0;
  bool HasHoles = false;
  /// The parts across its uncut common edges; nothing when it never had a common edge.
  std::optional<std::vector<int>> Neighbours;
  std::vector<TPieceHold> Pieces;
};

/// Whether cutting the iso part now would set one of those outlines free too early. `isInHull` tells whether a point
/// lies inside the iso part's convex hull; other scrap there is taken to drop out with it.
bool WouldFreeAPart(const std::vector<TOutlineHolds>& outlines, const std::function<bool(TPoint2D)>& isInHull);

}  // namespace dravik
