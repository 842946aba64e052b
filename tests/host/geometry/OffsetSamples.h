#pragma once

#include <random>
#include <vector>

#include "host/geometry/Clipper.h"
#include "host/geometry/LABPolyline.h"

/// Contours and a reference for the tests and benchmarks of offsetting and fitting.
namespace dravik::offset_samples {

struct TVertex {
  double X = 0;
  double Y = 0;
  double Bulge = 0;
};

inline TLABPolyline Contour(const std::vector<TVertex>& vertices) {
  TLABPolyline contour;
  for (int i = 0; i < CountOf(vertices); ++i) {
    const TVertex& from = vertices[i];
    const TVertex& to = vertices[(i + 1) % vertices.size()];
    contour.Add(TLABSegline::FromBulge({from.X, from.Y}, {to.X, to.Y}, from.Bulge));
  }
  return contour;
}

/// The same with every standard library.
inline double Uniform(std::mt19937& random, double low, double high) { return low + (high - low) * random() / 0x1p32; }

/// A simple counter-clockwise contour of ragged teeth, about half of its segments arcs.
inline TLABPolyline RandomContour(std::mt19937& random, int segments) {
  const double radius = 3.0 * segments;
  for (double maxBulge = 0.8;; maxBulge *= 0.9) {
    std::vector<TVertex> vertices;
    for (int i = 0; i < segments; ++i) {
      const double angle = kTwoPi * (i + Uniform(random, 0, 0.45)) / segments;
      const TPoint2D point = TPoint2D::Polar(radius + Uniform(random, 0, 30), angle);
      vertices.push_back({point.X, point.Y, random() % 2 == 0 ? 0 : Uniform(random, -maxBulge, maxBulge)});
    }
    if (TLABPolyline contour = Contour(vertices); contour.SelfCrossings().IsEmpty()) return contour;
  }
}

inline double TotalArea(const std::vector<TLABPolyline>& contours) {
  double area = 0;
  for (const TLABPolyline& contour : contours) area += contour.Area();
  return area;
}

/// The area of Clipper's round offset, whose joins are sampled within `chordTol`.
inline double ClipperArea(const TVPolyline2D& polygon, double distance, double chordTol, double scale = 1e6) {
  TClipperOffset clipper(2, chordTol * scale);
  clipper.AddPath(TPathUtils::CreatePath(polygon, scale), TJoinType::Round, TEndType::Polygon);
  double area = 0;
  for (const TPath64& path : clipper.Execute(distance * scale)) area += TPathUtils::Area(path);
  return area / Sqr(scale);
}

}  // namespace dravik::offset_samples
