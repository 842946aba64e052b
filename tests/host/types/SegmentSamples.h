#pragma once

#include <limits>
#include <random>
#include <vector>

#include "host/types/LABSegline.h"

namespace dravik {

/// Seeded random segments within about 100 mm of an origin.
class TRandomSegments {
 public:
  explicit TRandomSegments(unsigned seed, TPoint2D origin = {}) : FEngine(seed), FOrigin(origin) {}

  double Number(double low, double high) { return low + (high - low) * (static_cast<double>(FEngine()) / 0x1p32); }
  TPoint2D Point() { return FOrigin + TPoint2D{Number(-50, 50), Number(-50, 50)}; }

  /// Successive values of `kind` give lines, arcs, circles, cubics, and cubics that start from a standstill.
  TLABSegline Segment(int kind) {
    const TBezierSegment2D cubic{Point(), Point(), Point(), Point()};
    switch (kind % kKinds) {
      case 0: return TLine2D{cubic.StartPt, cubic.EndPt};
      case 1: return TLABSegline::FromBulge(cubic.StartPt, cubic.EndPt, Number(-2, 2));
      case 2: return TArc2D{cubic.StartPt, Number(1, 60), Number(0, kTwoPi), Number(0, 1) < 0.5 ? kTwoPi : -kTwoPi};
      case 3: return cubic;
      default: return TBezierSegment2D{cubic.StartPt, cubic.StartPt, cubic.Control2, cubic.EndPt};
    }
  }

  static constexpr int kKinds = 5;

 private:
  std::mt19937 FEngine;
  TPoint2D FOrigin;
};

/// `count` chords' worth of points, evenly spaced in the parameter.
inline std::vector<TPoint2D> DensePoints(const TLABSegline& segment, int count) {
  std::vector<TPoint2D> points;
  for (int i = 0; i <= count; ++i) points.push_back(segment.PointByParam(static_cast<double>(i) / count));
  return points;
}

/// Segments of each kind with a number in them that is not finite.
inline std::vector<TLABSegline> BrokenSegments() {
  std::vector<TLABSegline> segments;
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    segments.insert(segments.end(), {TLine2D{{0, 0}, {bad, 1}}, TArc2D{{bad, 0}, 1, 0, 1}, TArc2D{{0, 0}, bad, 0, 1},
                                     TArc2D{{0, 0}, 1, 0, bad}, TLABSegline::FromBulge({0, 0}, {1, 0}, bad),
                                     TBezierSegment2D{{0, 0}, {1, bad}, {2, 1}, {3, 0}}});
  }
  return segments;
}

}  // namespace dravik
