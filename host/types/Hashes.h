/*
 * Folds the coordinates of points, lines, circles and arcs into one hash through a shared helper,
 * so that they can key an unordered container. Each specialisation passes the numbers that define
 * its shape in a fixed order.
 */
#pragma once

#include <functional>
#include <initializer_list>

#include "host/types/Arc2D.h"
#include "host/types/Line2D.h"

// Hashes that agree with the exact `==` of the 2-D types, so that they can be keys.

namespace dravik {

inline std::size_t HashOfNumbers(std::initializer_list<double> numbers) noexcept {
  std::size_t hash = 0;
  // Multiplying before adding makes the order count, so (1, 2) and (2, 1) generally differ. The
  // unsigned product may wrap. 0.0 and -0.0 compare equal, and std::hash gives them one value, as
  // keys need.
  for (const double number : numbers) hash = hash * 0x9E3779B97F4A7C15ULL + std::hash<double>{}(number);
  return hash;
}

}  // namespace dravik

template <>
struct std::hash<dravik::TPoint2D> {
  std::size_t operator()(const dravik::TPoint2D& point) const noexcept {
    return dravik::HashOfNumbers({point.X, point.Y});
  }
};

template <>
struct std::hash<dravik::TLine2D> {
  std::size_t operator()(const dravik::TLine2D& line) const noexcept {
    return dravik::HashOfNumbers({line.StartPt.X, line.StartPt.Y, line.EndPt.X, line.EndPt.Y});
  }
};

template <>
struct std::hash<dravik::TCircle2D> {
  std::size_t operator()(const dravik::TCircle2D& circle) const noexcept {
    return dravik::HashOfNumbers({circle.Center.X, circle.Center.Y, circle.Radius});
  }
};

template <>
struct std::hash<dravik::TArc2D> {
  std::size_t operator()(const dravik::TArc2D& arc) const noexcept {
    return dravik::HashOfNumbers({arc.Center.X, arc.Center.Y, arc.Radius, arc.StartAngle, arc.SweepAngle});
  }
};
