#pragma once

#include "CAD/Dravik/corners/Segments.h"

/// A solver takes the two segments that meet at a corner and answers the treated corner, or nothing where its treatment
/// is not possible. The `LineLine` solvers take only straight segments. No solver touches a shape.
namespace dravik::corners {

/// A treated corner: the two legs as they are now, and the pieces that run from the end of one to the start of the
/// other.
template <class TSegment>
struct TCorner {
  TSegment SegIn;
  std::vector<TSegment> Gap;
  TSegment SegOut;
};

using TPolyCorner = TCorner<TZorLwPolySegment>;
using TBezierCorner = TCorner<TBezierSegment2D>;

/// The legs between which the corner lies are square to each other, within 0.002 rad.
bool IsRightAngle(TPoint2D firstLeg, TPoint2D secondLeg);

/// Fits the arc that rounds the corner between two segments.
struct TRoundCorner {
  /// What is left of two cubics, and the arc between them.
  struct TBezierFillet {
    TBezierSegment2D B1Part;
    TArc2D Arc;
    TBezierSegment2D B2Part;
  };

  /// The tangent fillet between lines and arcs in any combination. It may use up a leg only between two lines.
  static std::optional<TPolyCorner> TryCorner(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                              double radius);
  static std::optional<TPolyCorner> TryCornerLineLine(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                                      double radius, bool convex);
  /// One is a line and the other an arc, in either order.
  static std::optional<TPolyCorner> TryCornerLineArc(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                                     double radius);
  static std::optional<TPolyCorner> TryCornerArcArc(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                                    double radius);
  static std::optional<TPolyCorner> CornerLineLine(const TLine2D& line1, const TLine2D& line2, double radius);

  static std::optional<TBezierCorner> TryCornerBezier(const TBezierSegment2D& seg1, const TBezierSegment2D& seg2,
                                                      double radius);
  /// The concave fillet, of straight cubics only.
  static std::optional<TBezierCorner> TryInCornerBezier(const TBezierSegment2D& seg1, const TBezierSegment2D& seg2,
                                                        double radius);
  /// Finds the centre of the fillet where the offsets of the two cubics cross on the inner side of the corner.
  static std::optional<TBezierFillet> ConnectTwoBeziersByArc(double radius, const TBezierSegment2D& b1,
                                                             const TBezierSegment2D& b2);
};

/// The chamfer, from `d1` before the corner to `d2` after it.
struct TFlatCorner {
  static std::optional<TPolyCorner> CornerLineLine(TPoint2D start, TPoint2D corner, TPoint2D end, double d1, double d2);
  static std::optional<TPolyCorner> TryCornerLineLine(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                                      double d1, double d2);
  static std::optional<TBezierCorner> TryBezierCornerLineLine(const TBezierSegment2D& seg1,
                                                              const TBezierSegment2D& seg2, double d1, double d2);
};

/// The rectangular notch in a right angle. The leg that lies flatter to the x axis takes `d1`.
struct TRightCorner {
  /// The slope of `vector`, in [0, π/2].
  static double CalcAngleFromX(TPoint2D vector);
  static std::optional<TPolyCorner> CornerLineLine(TPoint2D start, TPoint2D corner, TPoint2D end, double d1, double d2);
  static std::optional<TPolyCorner> TryCornerLineLine(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                                      double d1, double d2);
  static std::optional<TBezierCorner> TryBezierCornerLineLine(const TBezierSegment2D& seg1,
                                                              const TBezierSegment2D& seg2, double d1, double d2);
};

/// The relief: the larger arc about the corner, between straight legs.
struct TReleaseCorner {
  static std::optional<TPolyCorner> TryCorner(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                              double radius);
};

/// Extends the legs before and after a treated corner to their crossing. Here the gap is no further part of the
/// contour: it holds the two extensions, for previews.
struct TRestoreRightCorner {
  /// The crossing, if it lies ahead of `line1` and before `line2` and they meet at 10 to 170 degrees.
  static std::optional<TPoint2D> RestoreRightLineLine(const TLine2D& line1, const TLine2D& line2, bool needRightAngle);
  static std::optional<TPolyCorner> TryRestoreRightLineLine(const TZorLwPolySegment& seg1,
                                                            const TZorLwPolySegment& seg2, bool needRightAngle);
  static std::optional<TBezierCorner> TryBezierRestoreRightLineLine(const TBezierSegment2D& seg1,
                                                                    const TBezierSegment2D& seg2, bool needRightAngle);
};

}  // namespace dravik::corners
