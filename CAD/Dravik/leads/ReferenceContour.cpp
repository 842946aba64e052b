/*
 * Turns a curve's tool path into a simplified polyline. ReferenceContour copies the path, sets its
 * direction, then passes it through RemoveOvercut and RemoveTinySeg. Both passes walk from the
 * last segment to the first and build a reversed list, so the back of that list is the segment
 * that follows the one in hand; FromLastToFirst restores the order.
 */
#include "CAD/Dravik/leads/ReferenceContour.h"

#include "host/kernel/ZorCurve.h"

namespace dravik::leads {
namespace {

constexpr double kCleanTolerance = 1e-4;

// Two lines qualify when the reversed first points the same way as the second. Angles on either
// side of zero differ by nearly 2 pi, hence the second comparison.
bool RunsBackOver(const TLABSegline& first, const TLABSegline& second) {
  if (first.IsLine() && second.IsLine()) {
    const double turn = std::abs(first.ToLine().Reversed().Angle() - second.ToLine().Angle());
    return fEqual(turn, 0, kCleanTolerance) || fEqual(turn, kTwoPi, kCleanTolerance);
  }
  return first.IsArc() && second.IsArc() && first.ToArc().Center.Equals(second.ToArc().Center, kCleanTolerance) &&
         first.ToArc().SweepAngle * second.ToArc().SweepAngle < 0;
}

/// What is left of two segments of which the second runs back over the first; nothing when they cancel.
std::optional<TLABSegline> Folded(const TLABSegline& first, const TLABSegline& second) {
  const TPoint2D start = first.StartPoint();
  const TPoint2D end = second.EndPoint();
  if (start.Equals(end, kCleanTolerance)) return std::nullopt;
  if (first.IsLine()) return TLine2D{start, end};
  // The sign of the summed sweeps gives the direction of the remainder: 90 degrees forward and 30
  // back leave 60 forward.
  const double sweep = first.ToArc().SweepAngle + second.ToArc().SweepAngle;
  return TArc2D::CreateCenter(first.ToArc().Center, start, end, sweep >= 0);
}

bool IsTiny(const TLABSegline& segment, TPoint2D end, double tol) {
  if (segment.IsArc() || !segment.StartPoint().Equals(end, tol)) return false;
  // A cubic that ends where it starts may be a whole loop.
  return segment.IsLine() || segment.IsPoint(2 * tol);
}

TLABSegline WithEnds(const TLABSegline& segment, TPoint2D start, TPoint2D end) {
  if (segment.IsCircle() || (start == segment.StartPoint() && end == segment.EndPoint())) return segment;
  if (!segment.IsBezier()) return TLABSegline::FromBulge(start, end, segment.Bulge());
  const TBezierSegment2D bezier = segment.ToBezier();
  return TBezierSegment2D{start, bezier.Control1, bezier.Control2, end};
}

TLABPolyline FromLastToFirst(std::vector<TLABSegline> segments) {
  std::ranges::reverse(segments);
  return TLABPolyline(std::move(segments));
}

}  // namespace

TLABPolyline RemoveOvercut(const TLABPolyline& contour) {
  std::vector<TLABSegline> kept;
  for (int i = contour.Count() - 1; i >= 0; --i) {
    std::optional<TLABSegline> segment = contour[i];
    // A folded segment may in turn run back over the next kept one, so it is tested again. A line
    // from 0 to 10 followed by one back to 7 becomes 0 to 7.
    while (segment && !kept.empty() && RunsBackOver(*segment, kept.back())) {
      segment = Folded(*segment, kept.back());
      kept.pop_back();
    }
    if (segment) kept.push_back(*segment);
  }
  return FromLastToFirst(std::move(kept));
}

TLABPolyline RemoveTinySeg(const TLABPolyline& contour, double tol) {
  if (contour.IsEmpty()) return contour;
  std::vector<TLABSegline> kept;
  TPoint2D end = contour.EndPoint();
  bool lostSuccessor = false;
  for (int i = contour.Count() - 1; i >= 0; --i) {
    const TLABSegline& segment = contour[i];
    // Measured to the start of the last kept segment, so short steps cannot add up unnoticed: with
    // a tol of 1 and steps of 0.6, the last is dropped, but the one before it starts 1.2 away and
    // is kept and stretched.
    const bool isTiny = IsTiny(segment, end, tol);
    if (!isTiny) {
      kept.push_back(lostSuccessor ? WithEnds(segment, segment.StartPoint(), end) : segment);
      end = segment.StartPoint();
    }
    lostSuccessor = isTiny;
  }
  if (kept.empty()) return TLABPolyline(std::vector<TLABSegline>{TLine2D{contour.StartPoint(), end}});
  // Leading segments may have been dropped, so the first remaining one is pulled back to the
  // contour's start.
  kept.back() = WithEnds(kept.back(), contour.StartPoint(), kept.back().EndPoint());
  return FromLastToFirst(std::move(kept));
}

TLABPolyline ReferenceContour(const TZorCurve& curve) {
  TLABPolyline path = curve.ToolPath().Geometry();
  path.SetIsClockwise(!curve.GetIsFill());
  return RemoveTinySeg(RemoveOvercut(path), kCleanTolerance);
}

}  // namespace dravik::leads
