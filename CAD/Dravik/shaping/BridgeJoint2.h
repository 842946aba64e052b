#pragma once

#include "containers/Collection.h"
#include "host/kernel/Intersection.h"
#include "host/types/Line2D.h"

namespace dravik::shaping {

struct TBridgeResult {
  /// 0 when the line gives no bridge; the lists are empty then.
  int Count = 0;
  /// The contours that the new ones replace.
  TCurveList Deleted;
  TCurveList Added;
};

/// Joins the closed contours that a line crosses by bridges of one width, pair by pair from the line's start.
///
/// A bridge between two contours makes one of them; a bridge across one contour makes two. A compensated contour is
/// bridged on its tool path.
class TBridgeJoint2 {
 public:
  using TLineCrossing = TZorLineShapeIntersect;
  using TLineCrossings = std::vector<TLineCrossing>;

  /// The two edges of a bridge along a line.
  struct TStrip {
    TLine2D Left;
    TLine2D Right;
  };

  /// Open curves and labels are passed over.
  TBridgeJoint2(const TCurveList& curves, double width);

  /// Leaves the contours as they are.
  TBridgeResult Bridge(const TLine2D& line) const;
  /// The edges reach beyond both ends of the line.
  TStrip CalcParallelLines(const TLine2D& line) const;
  /// The crossings with the tool paths of `curves`, in order along the line.
  static TLineCrossings CheckIntersect(const TCurveList& curves, const TLine2D& line);

 private:
  /// The contours that a bridge between two neighbouring crossings makes; none when there can be no bridge.
  static TCurveList ProcessTwoInters(TLineCrossing a, TLineCrossing b, const TStrip& strip);
  TBridgeResult Settle(int count, const TCollection<TCurvePtr>& consumed, const TCurveList& remaining) const;

  TCurveList FOriShapeList;
  double FWidth;
};

}  // namespace dravik::shaping
