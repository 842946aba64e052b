#pragma once

#include <set>
#include <vector>

#include "host/kernel/Handles.h"
#include "host/types/Arc2D.h"

/// Where a flight, given as a polyline, meets a circle or another polyline.
namespace dravik::flycut::TCrossTool {

/// The places where a flight touches another shape.
struct TContacts {
  /// Points that agree to a millionth of a millimetre count once.
  void AddPoint(TPoint2D point);
  /// There is an overlap, or a point other than `exempt`.
  bool CheckCross(TPoint2D exempt) const;

  std::vector<TPoint2D> Points;
  /// The stretches that straight segments share.
  std::vector<TLine2D> Overlaps;

 private:
  std::set<TPoint> FKeys;
};

/// An arc that lies on the circle gives its two ends.
TContacts Cross(const TZorLwPolyline& polyline, const TCircle2D& circle);

/// Two arcs of one circle whose boxes meet give the ends of one of them, even when they share no point.
TContacts Cross(const TZorLwPolyline& first, const TZorLwPolyline& second);

}  // namespace dravik::flycut::TCrossTool
