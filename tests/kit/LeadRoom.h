#pragma once

#include "CAD/Dravik/commonline/CommonlineParam.h"
#include "host/geometry/LABPolyline.h"
#include "host/kernel/ZorCurve.h"

/// Where leads lie among parts, told from the parts' own contours, independently of the generators and of the lead
/// check.
namespace dravik::test {

class TMaterial {
 public:
  /// `parts` are part placements; other shapes are passed over.
  explicit TMaterial(const TZorShapeList& parts);

  /// Some point of the lead, every 0.02 mm, lies farther than 0.01 inside a part.
  bool Enters(const TCurvePtr& lead) const;
  /// It meets a part's contour anywhere but at its contact, as where it passes a corner of a neighbour.
  bool Meets(const TCurvePtr& lead, bool isLeadIn) const;
  /// It enters or meets a part, or is pierced or ends closer to one than the default clearance of the lead check: an
  /// octagon of radius 0.5 mm, whose sides come within 0.462 of its centre.
  bool Fouls(const TCurvePtr& lead, bool isLeadIn) const;
  bool Fouls(const TZorCurve& cut) const {
    return Fouls(cut.GetLeadInCurve(), true) || Fouls(cut.GetLeadOutCurve(), false);
  }

  /// Some straight lead of `length` from `contact`, in one of 36 directions, lies in no part, sampled every 0.02 mm,
  /// keeps a hundredth from every contour beyond its first tenth of a millimetre, and ends at least `clearance` from
  /// every contour.
  bool HasRoomForAStraightLead(TPoint2D contact, double length, double clearance) const;
  /// An arc of `radius` and `sweep` that arrives at `contact` along `way`, curving to either side, lies in no part in
  /// the same way.
  bool HasRoomForAnArc(TPoint2D contact, TPoint2D way, double radius, double sweep) const;
  /// At the cut's pierce, the lead-in that a common-line generator is asked for has room: a straight one as above with
  /// the clearance of 0.5 mm; an arc, which is never turned, lying in no part.
  bool HasRoomForTheAskedLead(const TZorCurve& cut, const commonline::TCodgeLeadlnParams& asked) const;

 private:
  bool Holds(TPoint2D point) const;
  /// In no part, and beyond the first tenth from its contact a hundredth from every contour.
  bool IsInScrap(TPoint2D point, double along) const;
  double DistanceToContours(TPoint2D point) const;

  struct TPiece {
    TLABPolyline Outline;
    std::vector<TLABPolyline> Holes;
  };
  std::vector<TPiece> FPieces;
};

}  // namespace dravik::test
