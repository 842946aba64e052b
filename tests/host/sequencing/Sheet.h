#pragma once

#include <algorithm>
#include <random>

#include "host/sequencing/SortCalculators.h"

// Elements and measures for the tests and benchmarks of the calculators. An element's id is its index.
namespace dravik::sheet {

inline TVPolyline2D Rectangle(TPoint2D corner, double width, double height) {
  return {
      {corner, corner + TPoint2D{width, 0}, corner + TPoint2D{width, height}, corner + TPoint2D{0, height}, corner}};
}

inline TVPolyline2D Square(TPoint2D corner, double side = 10) { return Rectangle(corner, side, side); }

inline TVPolyline2D Circle(TPoint2D center, double radius, int sides = 24) {
  TVPolyline2D loop;
  for (int side = 0; side <= sides; ++side) loop.Add(center + TPoint2D::Polar(radius, kTwoPi * (side % sides) / sides));
  return loop;
}

/// Each starts at its first point and is free to move, as far as the parameters let it.
inline TSortElements Elements(const TVPolyline2DList& loops) {
  TSortElements elements;
  for (const TVPolyline2D& loop : loops) {
    elements.push_back({.Id = CountOf(elements),
                        .Polygon = {{loop}},
                        .RefPt = loop.Points.front(),
                        .StartPt = loop.Points.front(),
                        .CanChangeStart = true,
                        .CanReverse = !loop.IsClosed()});
  }
  return elements;
}

inline TSortElements Holes(const std::vector<TPoint2D>& centers, double radius = 1) {
  TVPolyline2DList loops;
  for (const TPoint2D center : centers) loops.push_back(Circle(center, radius));
  return Elements(loops);
}

/// Row by row from the origin.
inline std::vector<TPoint2D> Array(int columns, int rows, double pitch) {
  std::vector<TPoint2D> points;
  points.reserve(columns * rows);
  for (int at = 0; at < columns * rows; ++at) points.push_back(TPoint2D(at % columns, at / columns) * pitch);
  return points;
}

inline std::vector<TPoint2D> Scattered(int count, double side, unsigned seed = 1) {
  std::mt19937 random(seed);
  std::vector<TPoint2D> points(count);
  for (TPoint2D& point : points) point = TPoint2D{random() * 0x1p-32, random() * 0x1p-32} * side;
  return points;
}

inline TSortAlgoParam FreeStarts() { return {.CanChangeStartPt = true, .CanChangeLineStartPt = true}; }

template <class TResult>
std::vector<int> IdsOf(const std::vector<TResult>& results) {
  std::vector<int> ids;
  ids.reserve(results.size());
  for (const TResult& result : results) ids.push_back(result.Id);
  return ids;
}

/// Where the head is after cutting `element` from `start`.
inline TPoint2D EndOf(const TSortElement& element, TPoint2D start) {
  const std::vector<TPoint2D>& points = element.Polygon.Loops.front().Points;
  if (points.front() == points.back()) return start;
  return start == points.front() ? points.back() : points.front();
}

inline double Travel(const TSortElements& elements, const std::vector<TDataSortResult>& results,
                     const TSortAlgoParam& param = {}) {
  double travel = 0;
  TPoint2D head = param.StartPt;
  for (const TDataSortResult& result : results) {
    travel += head.DistanceTo(result.StartPt);
    head = EndOf(elements[result.Id], result.StartPt);
  }
  return travel + (param.EndPtValid ? head.DistanceTo(param.EndPt) : 0);
}

/// Gives the elements their new starts, as a sorter does, and returns their end points in cutting order.
inline std::vector<TNodePoint> Apply(TSortElements& elements, const std::vector<TDataSortResult>& results) {
  std::vector<TNodePoint> ends;
  for (const TDataSortResult& result : results) {
    TSortElement& element = elements[result.Id];
    element.StartPt = element.RefPt = result.StartPt;
    ends.push_back({result.Id, EndOf(element, result.StartPt)});
  }
  return ends;
}

}  // namespace dravik::sheet
