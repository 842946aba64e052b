#pragma once

#include "host/geometry/LABPolyline.h"
#include "host/kernel/ZorCurve.h"

// Leads of a common-line path that stay in the scrap between and round the parts.

namespace dravik::commonline {

/// The material of parts: inside an outline and outside its holes, by their tool paths.
class TPartMaterial {
 public:
  /// `parts` are part placements, or curves of one part each.
  explicit TPartMaterial(const TZorShapeList& parts);

  /// The point lies inside some part, by more than a hundredth of a millimetre.
  bool Holds(TPoint2D point) const;
  /// How far the lead runs from its contact before it enters a part: its whole length when it enters none.
  double FreeRun(const TZorCurve& lead, bool isLeadIn) const;

 private:
  struct TPiece {
    TLABPolyline Outline;
    TRect2D Box;
    std::vector<TLABPolyline> Holes;
  };
  std::vector<TPiece> FPieces;
};

/// Keeps every lead of the cuts out of the material. A closed cut whose lead enters a part starts instead at the first
/// place from which neither lead does: its vertices, nearest first, then the middles of its segments; a circle is tried
/// at eight places. Where there is no such start, and on an open cut, the lead is shortened to its
/// free run, or taken off when it has none, and marked invalid. Cuts whose leads lie in the scrap are left alone.
void KeepLeadsInScrap(const TCurveList& cuts, const TPartMaterial& material);

}  // namespace dravik::commonline
