#pragma once

#include "host/geometry/LABPolyline.h"
#include "host/kernel/Handles.h"

namespace dravik::leads {

/// A curve whose leads are checked.
struct TLeadCheckCurve {
  TCurvePtr Curve;
  /// It cuts a common-line group, in the place of the members' own contours.
  bool IsCommon = false;
  bool NeedCheck = true;
  /// The indices of those of the part's bevelling shapes that are its own, and so are not in its way.
  std::vector<int> BevelingShapes;
};

/// A contour that leads must keep clear of.
struct TClipShape {
  TLABPolyline Contour;
  /// The curve whose tool path it is, if any.
  TCurvePtr Source;
};

/// Curves that are checked together, and all that is in the way of their leads, in one system of coordinates.
struct TLeadCheckPart {
  std::vector<TLeadCheckCurve> Curves;
  std::vector<TClipShape> ClipShapes;
  /// The fill area is what lies inside an odd number of the closed ones.
  TVPolyline2DList FillOutlines;
  TVHPolygon Plate;
  TVPolyline2DList CutoffLines;
  std::vector<TLABPolyline> BevelingShapes;
};

}  // namespace dravik::leads
