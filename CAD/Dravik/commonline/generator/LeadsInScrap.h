#pragma once

#include "host/geometry/BoxIndex.h"
#include "host/geometry/LABPolyline.h"
#include "host/kernel/ZorCurve.h"

// Leads of a common-line path that stay in the scrap between and round the parts.

namespace dravik::leads {
struct TLeadLine;
}

namespace dravik::commonline {

/// The material of parts: inside an outline and outside its holes, by their tool paths.
class TPartMaterial {
 public:
  /// `parts` are part placements, or curves of one part each.
  explicit TPartMaterial(const TZorShapeList& parts);

  /// The point lies inside some part, by more than a hundredth of a millimetre.
  bool Holds(TPoint2D point) const;
  /// How far a lead may run from its contact: up to where it enters a part, and back to where the lead check would
  /// find its free end clear by `clearance`. Its whole length when it is free; 0 when no part of it is.
  double FreeRun(const TZorCurve& lead, TLeadKind kind, bool isLeadIn, double clearance) const;

 private:
  /// The lead check's own test of a free end: it lies in no part, and no contour of a part meets the octagon of radius
  /// `clearance` round it, nor the lead, but at its contact.
  bool Clears(leads::TLeadLine lead, double clearance) const;
  /// The segments of the parts' contours within `reach` of the path, from its start as far as it runs before it meets
  /// one of them but at its start; and that run.
  std::pair<std::vector<TLABSegline>, double> SegmentsAlong(const TLABPolyline& path, double reach) const;

  struct TPiece {
    TLABPolyline Outline;
    std::vector<TLABPolyline> Holes;
  };
  std::vector<TPiece> FPieces;
  TBoxIndex FIndex;
};

/// The lead with which the cut resumes after the joint; none where it has none, or stops.
TCurvePtr JointLeadOf(const TZorCurve& cut, const TZorMicroConnect& joint);

/// Keeps every lead of the cuts in the scrap, meeting no part but at its contact, and its free end clear of every part
/// by the lead check's own test with `clearance`, or the radius of its pierce hole if that is more. Cuts whose leads
/// are free are left alone. A lead that is not is looked for whole, of its kind and size: turned at the cut's start as
/// the lead check's repair turns it, to the free angle farthest from those that are not; on a closed cut at the first
/// other start from which both leads are free as asked, else turned (its vertices, nearest first, then the middles of
/// its segments; a circle's eight places); on an open cut with no joint, gap or over-cut that no later cut goes on
/// from, from its other end, as asked or turned. Where there is none, a closed cut starts where the most of its asked
/// leads is free, and there, as on an open cut, the lead is cut back to its free run; failing that, it stays whole
/// where it lies in the scrap, and is taken off only where it does not; each such lead is marked invalid. So is a lead
/// after a joint, which stays in its place but may be turned.
void KeepLeadsInScrap(const TCurveList& cuts, const TPartMaterial& material, double clearance);

}  // namespace dravik::commonline
