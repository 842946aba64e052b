#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "containers/Hash.h"
#include "host/geometry/VPolyline2D.h"

namespace dravik::commonline {

/// Segments that come this near each other cross (mm).
inline constexpr double MicroDigit = 0.0003;

/// Points that lie no further apart, across and up, than this have keys of their own, wherever they lie (mm).
inline constexpr TPoint2D kMaxKeySpan{99'999, 1.8e8};

/// The key of a point, cut toward zero to thousandths of a millimetre; 64 bits, whose sum wraps far from the origin.
/// It decodes while |x| is below 50 m and |y| below 92 km.
std::int64_t EncodePoint(TPoint2D point);
TPoint2D DecodePoint(std::int64_t key);

/// One segment of a route: the index of its polyline, and its index in that.
struct TTreeData {
  int FPart = 0;
  int FTag = 0;

  friend bool operator==(const TTreeData&, const TTreeData&) = default;
  std::size_t Hash() const { return HashOf(FPart, FTag); }
};

/// A crossing, with its parameter on the segment that holds it.
struct TCrossPoint {
  TPoint2D FCrossPt;
  double FParam = 0;
};

/// Where the segment being cut meets an earlier one.
struct TRouteContact {
  TTreeData Earlier;
  /// With the parameter on the segment being cut.
  TCrossPoint Crossing;
};

/// A route of polylines, and the points at which it has been found to cross itself.
class TRouteCrossings {
 public:
  /// Throws ERangeError, saying why, for a route that spans more than kMaxKeySpan.
  explicit TRouteCrossings(TVPolyline2DList route);

  const TVPolyline2DList& Route() const { return FRealPoly; }
  int SegmentCount() const { return CountOf(FLineCrossInfo); }
  TLine2D Line(TTreeData segment) const { return FRealPoly[segment.FPart].Line(segment.FTag); }
  /// The number of the segment in the whole route. A route position is this plus a parameter.
  int Pos(TTreeData segment) const { return FSegPoint[segment.FPart] + segment.FTag; }
  /// The parameter of a point that lies on the segment; 0 when that has no length.
  double ParamOn(TTreeData segment, TPoint2D point) const;

  /// Notes that the segment passes through `point`.
  void Register(TPoint2D point, TTreeData segment);
  /// In the order in which they were registered.
  std::span<const TTreeData> SegmentsThrough(TPoint2D point) const;

  /// Does nothing when the segment has a crossing at that parameter already.
  void AddCrossing(TTreeData segment, TPoint2D point);
  /// By ascending parameter.
  std::span<const TCrossPoint> CrossingsOf(TTreeData segment) const { return FLineCrossInfo[Pos(segment)]; }
  /// The parameter of the segment's last crossing at `point`; 1 when none lies there, and 0 when it has none at all.
  double CrossingParam(TTreeData segment, TPoint2D point) const;

 private:
  TVPolyline2DList FRealPoly;
  /// How many segments come before each polyline.
  std::vector<int> FSegPoint;
  std::vector<std::vector<TCrossPoint>> FLineCrossInfo;
  std::unordered_map<std::int64_t, std::vector<TTreeData>> FCrossPtInfo;
};

}  // namespace dravik::commonline
