#pragma once

#include <vector>

#include "host/geometry/VPolyline2D.h"

namespace dravik {

// Boolean operations and offsets of polygons on integer coordinates. Nothing else sees the library behind them.
// A coordinate beyond ±4.6e18 raises ERangeError. Empty and degenerate paths add nothing to a result. The paths of a
// result do not repeat their first point and have no collinear vertices; outlines run counter-clockwise and holes
// clockwise.

using TPoint64 = TPoint;
using TPath64 = std::vector<TPoint64>;
using TPaths64 = std::vector<TPath64>;

/// The nearest integer point, halves going to the even neighbour.
inline TPoint64 IntPoint(double x, double y) { return {Round64(x), Round64(y)}; }

struct TRect64 {
  TPoint64 Min;
  TPoint64 Max;

  std::int64_t Width() const { return Max.X - Min.X; }
  std::int64_t Height() const { return Max.Y - Min.Y; }
};

enum class TPathType { Subject = 0, Clip = 1 };
enum class TClipType { Intersection = 1, Union = 2, Difference = 3, Xor = 4 };
enum class TFillRule { EvenOdd = 0, NonZero = 1, Positive = 2, Negative = 3 };
enum class TJoinType { Miter = 0, Square = 1, Round = 3 };
/// A closed polygon, or how the two ends of an open path are finished.
enum class TEndType { Polygon, Butt, Square, Round };

/// Combines closed paths: add them, then Execute.
class TClipper {
 public:
  void AddPath(TPath64 path, TPathType type) {
    (type == TPathType::Clip ? FClips : FSubjects).push_back(std::move(path));
  }
  void AddPaths(const TPaths64& paths, TPathType type) {
    for (const TPath64& path : paths) AddPath(path, type);
  }
  TPaths64 Execute(TClipType type, TFillRule subjectFill = TFillRule::NonZero,
                   TFillRule clipFill = TFillRule::NonZero) const;

 private:
  TPaths64 FSubjects;
  TPaths64 FClips;
};

/// Offsets paths: add them, then Execute. A polygon of either winding grows with a positive distance; an open path is
/// widened by the distance on each side.
class TClipperOffset {
 public:
  /// The limit is in offset distances. The tolerance of round joins is in path units, so it must be scaled with them.
  explicit TClipperOffset(double miterLimit = 2, double arcTolerance = 0.25)
      : FMiterLimit(miterLimit), FArcTolerance(arcTolerance) {}

  void AddPath(TPath64 path, TJoinType join, TEndType end) { FSources.push_back({std::move(path), join, end}); }
  /// All outlines and holes.
  TPaths64 Execute(double delta) const;
  /// Only the outermost outlines.
  TPaths64 ExecuteTopLevel(double delta) const;

 private:
  struct TSource {
    TPath64 Path;
    TJoinType Join;
    TEndType End;
  };

  template <class TSolution>
  void Solve(double delta, TSolution& solution) const;

  double FMiterLimit;
  double FArcTolerance;
  std::vector<TSource> FSources;
};

/// Between drawing units and path units, of which there are `scale` to the millimetre.
struct TPathUtils {
  /// Point for point: a repeated first point stays.
  static TPath64 CreatePath(const TVPolyline2D& polyline, double scale);
  static TPaths64 CreatePaths(const TVHPolygon& polygon, double scale);
  /// The closed polyline of a polygon's path.
  static TVPolyline2D CreatePolyline(const TPath64& path, double scale);
  /// All zero when there is no point.
  static TRect64 BoundBox(const TPaths64& paths);
  /// In square path units, positive when counter-clockwise.
  static double Area(const TPath64& path);
};

/// The paths without repeated points, less those that enclose nothing. Each keeps its winding and starts at its
/// least point.
TPaths64 NormalizePaths(TPaths64 paths);

}  // namespace dravik
