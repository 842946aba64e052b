#pragma once

#include <vector>

#include "host/types/Crossings.h"

namespace dravik {

/// How a contact was found. Of several that mark one place, the kind that comes first here stands for it.
enum class TContactKind { OverlapEnd, SharedEnd, ExactEnd, Tangency, Crossing, NearEnd, Nearby };

/// A place where two segments are within the tolerance of each other: the raw material of CrossSegments.
struct TContact : TCrossing {
  TContactKind Kind = TContactKind::Nearby;
  double Gap = 0;
};

/// Two finite segments under test.
struct TSegmentPair {
  const TLABSegline& A;
  const TLABSegline& B;
  double Tol = 0;
  /// The rounding error of their coordinates; never above Tol.
  double Noise = 0;
};

/// Adds the places where an end of one segment lies on the other. A closed segment is met at both of its ends.
void AddEndContacts(const TSegmentPair& pair, std::vector<TContact>& contacts);

/// Adds the crossings and tangencies, some more than once. Those within `overlaps` may be left out.
void AddInnerContacts(const TSegmentPair& pair, const std::vector<TOverlap>& overlaps, std::vector<TContact>& contacts);

}  // namespace dravik
