#pragma once

#include "host/geometry/LABPolyline.h"
#include "host/kernel/Technology.h"

namespace dravik::leads {

/// A lead as a polyline. A lead-in runs from its free end to its contact, a lead-out the other way.
struct TLeadLine {
  TVPolyline2D Line;
  bool IsLeadIn = true;
  TLeadKind Kind = TLeadKind::Line;

  /// The questions below need that.
  bool HasExtent() const { return Line.Count() >= 2; }
  TPoint2D Contact() const { return IsLeadIn ? Line.Points.back() : Line.Points.front(); }
  TPoint2D FreeEnd() const { return IsLeadIn ? Line.Points.front() : Line.Points.back(); }
  /// The segments at the two ends, each pointing away from the contact.
  TLine2D InnerSegment() const { return IsLeadIn ? Line.Line(Line.Count() - 2).Reversed() : Line.Line(0); }
  TLine2D OuterSegment() const { return IsLeadIn ? Line.Line(0).Reversed() : Line.Line(Line.Count() - 2); }
};

/// The two ways along a contour from one of its points, as unit vectors.
struct TTangentVecs {
  TPoint2D Backward;
  TPoint2D Forward;
};

/// The geometry of the lead check. Outlines are given counter-clockwise and holes clockwise, so that the scrap always
/// lies to the right.
namespace TLeadLineCalculator {

/// The lead meets the contour anywhere but at its own contact. With `sideCheck`, a lead that leaves a closed contour
/// toward the material, or at a point where the contour turns back on itself, crosses too.
bool CheckCross(const TLeadLine& lead, const TLABPolyline& contour, bool sideCheck);

/// Segments without length are passed over.
TTangentVecs GetTangentVecs(const TLABPolyline& contour, double param);

/// Other places for a lead, as parameters of `curve`, whose tool path is `contour`: the middles of the longest straight
/// edges, or, when no edge is long, `count` places spread evenly over the segments.
std::vector<double> CalcCandidateLeadPossInLongEdge(const TZorCurve& curve, const TLABPolyline& contour, int count);
/// Likewise the sharpest corners, the sharpest first.
std::vector<double> CalcCandidateLeadPossInCorner(const TZorCurve& curve, const TLABPolyline& contour, int count);

}  // namespace TLeadLineCalculator
}  // namespace dravik::leads
