/*
 * Offsets vertex polylines by way of the line-and-arc offset, then cuts the resulting arcs into
 * chords. OffsetPolyline closes the outline and puts the loop with the largest area first;
 * OffsetSimplePolyline2 and OffsetOutline rely on that order when they keep the front loop alone.
 */
#include "host/geometry/PolyOffsetter.h"

#include <algorithm>

namespace dravik {
namespace {

constexpr double kFinestStep = DegToRad(0.1);
constexpr double kOutlineStep = DegToRad(10);

TVPolyline2DList ToChords(const std::vector<TLABPolyline>& curves, double angleStep) {
  // Bounds the chords of a full turn to between 4 and 3600, even for a step of zero.
  const double step = std::clamp(angleStep, kFinestStep, kHalfPi);
  TVPolyline2DList polylines;
  for (const TLABPolyline& curve : curves) {
    TVPolyline2D& polyline = polylines.emplace_back();
    polyline.Add(curve[0].StartPoint());
    for (const TLABSegline& segment : curve.Segments()) {
      // Without the epsilon, rounding could add a chord: a half turn at 10 degrees must give 18,
      // not 19.
      const int chords = segment.IsArc() ? Ceil(std::abs(segment.ToArc().SweepAngle) / step - kDefaultEpsilon) : 1;
      for (int i = 1; i < chords; ++i) polyline.Add(segment.PointByParam(static_cast<double>(i) / chords));
      polyline.Add(segment.EndPoint());
    }
    // The computed end may miss the start by rounding, so it is copied to close the loop exactly.
    if (curve.IsClosed()) polyline.Points.back() = polyline.Points.front();
  }
  return polylines;
}

}  // namespace

TVPolyline2DList TPolyOffsetter::IsometricPolyline(const TVPolyline2D& polyline, double distance, TOffsetJoin join,
                                                   double angleStep) {
  return ToChords(OffsetOutward(TLABPolyline(polyline), distance, {.Join = join}), angleStep);
}

TVPolyline2DList TPolyOffsetter::OffsetPolyline(const TVPolyline2D& outline, double distance, TOffsetJoin join,
                                                double angleStep) {
  if (outline.Points.empty()) return {};
  TVPolyline2D closed = outline;
  closed.Close();
  TVPolyline2DList loops = IsometricPolyline(closed, distance, join, angleStep);
  // Only a point has nothing round it.
  if (const TPoint2D center = closed.Points.front(); loops.empty() && fGreat(distance, 0) && center.IsFinite())
    return ToChords({TLABPolyline({TLABSegline(TCircle2D{center, distance})})}, angleStep);
  // The longest loop need not enclose most: 10 by 1 is longer than 4 by 4, but has area 10 against
  // 16.
  std::stable_sort(loops.begin(), loops.end(), [](const TVPolyline2D& a, const TVPolyline2D& b) {
    return std::abs(a.Area()) > std::abs(b.Area());
  });
  return loops;
}

TVPolyline2DList TPolyOffsetter::OffsetSimplePolyline2(const TVPolyline2D& outline, double distance, TOffsetJoin join,
                                                       double angleStep) {
  TVPolyline2DList loops = OffsetPolyline(outline, distance, join, angleStep);
  // Shrinking can split an outline into separate pieces, so there all loops stay.
  if (distance > 0 && !loops.empty()) loops.resize(1);
  return loops;
}

TVPolyline2D TPolyOffsetter::OffsetOutline(const TVPolyline2D& outline, double distance) {
  TVPolyline2DList loops = OffsetPolyline(outline, distance, TOffsetJoin::Round, kOutlineStep);
  if (loops.empty()) return {};
  if (loops.front().IsClockwise()) loops.front().Reverse();
  return std::move(loops.front());
}

}  // namespace dravik
