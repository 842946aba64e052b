#pragma once

#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"

/// One vocabulary for the segments of polylines and of poly-Beziers, so that corner work is written once for both.
namespace dravik::corners {

using TPolySegments = std::vector<TZorLwPolySegment>;
using TBezierSegments = std::vector<TBezierSegment2D>;

inline bool IsStraight(const TZorLwPolySegment& segment) { return segment.IsLine(); }
inline bool IsStraight(const TBezierSegment2D& segment) { return segment.IsLinear(); }

template <class TSegment>
TLine2D ChordOf(const TSegment& segment) {
  return {segment.StartPt, segment.EndPt};
}

template <class TSegment>
bool HasLength(const TSegment& segment) {
  return !fEqual(segment.CurveLength(), 0);
}

/// Both are straight, and `next` runs the same way as `segment`.
template <class TSegment>
bool ContinuesStraight(const TSegment& segment, const TSegment& next) {
  if (!IsStraight(segment) || !IsStraight(next) || !HasLength(segment) || !HasLength(next)) return false;
  return fEqual(ChordOf(next).Vector().AngleBetween(ChordOf(segment).Vector()), 0);
}

/// The one segment for two that continue each other straight.
inline TZorLwPolySegment Joined(const TZorLwPolySegment& segment, const TZorLwPolySegment& next) {
  return {segment.StartPt, next.EndPt};
}
inline TBezierSegment2D Joined(const TBezierSegment2D& segment, const TBezierSegment2D& next) {
  return TBezierSegment2D::FitConnect(segment, next);
}

/// Numbered as the curve's parameter counts them.
TPolySegments SegmentsOf(const TZorLwPolyline& polyline);
TBezierSegments SegmentsOf(const TZorPolyBezier& bezier);

/// The vertices of consecutive segments. Those of a closed chain do not repeat the first.
std::vector<TZorPolyPoint> VerticesOf(const TPolySegments& segments, bool closed);

/// A curve without attributes.
TPolylinePtr CurveOf(const TPolySegments& segments, bool closed);
TPolyBezierPtr CurveOf(TBezierSegments segments, bool closed);

/// Gives a treated curve the closed mark, the winding, the style and the technology of the curve that it replaces.
void TakeOver(TZorPolyCurve& result, const TZorPolyCurve& source);

}  // namespace dravik::corners
