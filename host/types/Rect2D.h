#pragma once

#include <algorithm>
#include <limits>

#include "host/types/Point2D.h"

namespace dravik {

/// How a second box lies to a first.
enum class TRectRelation { Apart = 0, Overlaps = 1, Encloses = 2, Inside = 3 };

/// Where a point lies to a closed outline.
enum class TPointRelation { Outside = -1, OnBoundary = 0, Inside = 1 };

/// An axis-aligned box. It starts invalid, which adds nothing to a union and meets nothing, and grows with Extend.
struct TRect2D {
  TPoint2D Min{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  TPoint2D Max{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};

  /// The box of two opposite corners, given in any order.
  static TRect2D CreateNormalize(TPoint2D a, TPoint2D b) {
    return {{std::min(a.X, b.X), std::min(a.Y, b.Y)}, {std::max(a.X, b.X), std::max(a.Y, b.Y)}};
  }
  /// The square that reaches `reach` from `center` in both directions.
  static TRect2D Around(TPoint2D center, double reach = 0) { return TRect2D{center, center}.InflatedRect(reach); }

  friend bool operator==(const TRect2D&, const TRect2D&) = default;

  bool IsValid() const { return Min.X <= Max.X && Min.Y <= Max.Y; }
  double Width() const { return IsValid() ? Max.X - Min.X : 0; }
  double Height() const { return IsValid() ? Max.Y - Min.Y : 0; }
  double Area() const { return Width() * Height(); }
  TPoint2D CenterPoint() const { return IsValid() ? MidPoint(Min, Max) : TPoint2D{}; }
  TPoint2D XMinYMax() const { return {Min.X, Max.Y}; }
  TPoint2D XMaxYMin() const { return {Max.X, Min.Y}; }
  TPoint2D XMinCenter() const { return {Min.X, CenterPoint().Y}; }
  TPoint2D XMaxCenter() const { return {Max.X, CenterPoint().Y}; }
  TPoint2D YMinCenter() const { return {CenterPoint().X, Min.Y}; }
  TPoint2D YMaxCenter() const { return {CenterPoint().X, Max.Y}; }

  void Extend(TPoint2D point) { Extend(TRect2D{point, point}); }
  void Extend(const TRect2D& other) {
    if (!other.IsValid()) return;
    Min = {std::min(Min.X, other.Min.X), std::min(Min.Y, other.Min.Y)};
    Max = {std::max(Max.X, other.Max.X), std::max(Max.Y, other.Max.Y)};
  }
  void Inflate(double dx, double dy) { *this = InflatedRect(dx, dy); }
  TRect2D InflatedRect(double dx, double dy) const { return {Min - TPoint2D{dx, dy}, Max + TPoint2D{dx, dy}}; }
  TRect2D InflatedRect(double margin) const { return InflatedRect(margin, margin); }

  /// False only when the boxes are apart by more than `tol`.
  bool IntersectWith(const TRect2D& other, double tol = 0) const {
    return other.Min.X <= Max.X + tol && Min.X <= other.Max.X + tol && other.Min.Y <= Max.Y + tol &&
           Min.Y <= other.Max.Y + tol;
  }
  bool Contains(TPoint2D point, double tol = 0) const { return IntersectWith({point, point}, tol); }
  bool Contains(const TRect2D& other, double tol = 0) const {
    return Contains(other.Min, tol) && Contains(other.Max, tol);
  }
  /// How `other` lies to this box; an equal box is Inside.
  TRectRelation RelationWithRect(const TRect2D& other, double tol = kDefaultEpsilon) const {
    if (!IntersectWith(other, tol)) return TRectRelation::Apart;
    if (Contains(other, tol)) return TRectRelation::Inside;
    return other.Contains(*this, tol) ? TRectRelation::Encloses : TRectRelation::Overlaps;
  }
  TPointRelation RelationWithPt(TPoint2D point, double tol = kDefaultEpsilon) const {
    if (!Contains(point, tol)) return TPointRelation::Outside;
    return Contains(point, -tol) ? TPointRelation::Inside : TPointRelation::OnBoundary;
  }
  /// 0 for a point inside.
  double DistanceTo(TPoint2D point) const {
    return TPoint2D{std::max({Min.X - point.X, point.X - Max.X, 0.0}),
                    std::max({Min.Y - point.Y, point.Y - Max.Y, 0.0})}
        .Length();
  }
};

}  // namespace dravik
