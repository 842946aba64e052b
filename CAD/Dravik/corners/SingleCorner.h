#pragma once

#include "CAD/Dravik/corners/CornerSolvers.h"
#include "CAD/Dravik/corners/CornerType.h"

namespace dravik::corners {

/// The indices of the two segments between which a corner lies.
struct TLegIndices {
  int SegIn = 0;
  int SegOut = 0;
};

/// Treats one corner of a polyline or poly-Bezier, giving a new curve.
///
/// Corner i joins segments i - 1 and i, or the nearest ones with length beyond them; the corner at the first vertex of
/// a closed curve has the segment count for its index. A polyline that is passed for writing may lose a repeated
/// closing vertex, even when the treatment fails.
class TSingleCorner {
 public:
  /// How far from its vertex a corner may be picked (mm).
  static constexpr double kPickDistance = 10;

  /// A copy with the corner nearest to `pick` treated, and with the source's style and technology; null when that is
  /// not possible. `boxCorner` counts only for ssRestoreRight: with it, the stretch inside the box from there to `pick`
  /// is removed, and the restored corner need not be a right angle. A closed curve takes no relief where its part is
  /// convex.
  static TPolylinePtr LwPolyCorner(TZorLwPolyline& polyline, TPoint2D pick, TCornerType type, double param1,
                                   double param2, std::optional<TPoint2D> boxCorner = {});
  static TPolyBezierPtr BezierCorner(const TZorPolyBezier& bezier, TPoint2D pick, TCornerType type, double param1,
                                     double param2, std::optional<TPoint2D> boxCorner = {});
  /// Only the pieces that the treatment would add, as one open curve, or null. The source stays as it is.
  static TCurvePtr CornerPieces(const TZorCurve& curve, TPoint2D pick, TCornerType type, double param1, double param2,
                                std::optional<TPoint2D> boxCorner = {});

  /// The corner at the nearer end of the segment nearest to `pick`. `force` lifts the pick distance.
  static std::optional<int> CalcIdxOfSeg(TZorLwPolyline& polyline, TPoint2D pick, bool force);
  static std::optional<int> CalcBezierIdxOfSeg(const TZorPolyBezier& bezier, TPoint2D pick);

  /// The segments that meet at the corner `index`: i - 1 and i, or the nearest ones with length beyond them, so that a
  /// repeated vertex makes one corner. None past an end of an open curve.
  static std::optional<TLegIndices> CornerLegs(const TZorCurve& curve, int index);
  /// The legs to either side of the chamfer, fillet or notch that was picked at the corner `index`.
  static std::optional<TLegIndices> CalcSegInOut(int index, TPoint2D pick, const TZorLwPolyline& polyline);
  static std::optional<TLegIndices> BezierCalcSegInOut(int index, TPoint2D pick, const TZorPolyBezier& bezier);
  /// The first and the last straight segment that reach into the box of two picks, if it holds at least three segments.
  static std::optional<TLegIndices> CalcSegInOut(TPoint2D pick1, TPoint2D pick2, const TZorPolyCurve& curve);

  /// The solver for `type`. Restoring has other legs and a dispatcher of its own; poly-Beziers take no relief.
  static std::optional<TPolyCorner> TryCorner(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                              double param1, double param2, TCornerType type);
  static std::optional<TBezierCorner> TryCorner(const TBezierSegment2D& seg1, const TBezierSegment2D& seg2,
                                                double param1, double param2, TCornerType type);
  static std::optional<TPolyCorner> TryRestoreRightCorner(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                                          bool needRightAngle);
  static std::optional<TBezierCorner> TryRestoreRightCorner(const TBezierSegment2D& seg1, const TBezierSegment2D& seg2,
                                                            bool needRightAngle);

  /// The bare geometry without empty segments, and with straight runs as one segment. Null for fewer than 3 vertices.
  static TPolylinePtr PolyRemoveZeroSegAndConnect(const TZorLwPolyline& polyline);
  /// Likewise, and always open. Null for fewer than 2 segments.
  static TPolyBezierPtr BezierRemoveZeroSegAndConnect(const TZorPolyBezier& bezier);
};

}  // namespace dravik::corners
