#include "host/types/Overlaps.h"

#include "host/types/CubicForm.h"

namespace dravik {
namespace {

/// Two different cubics share nine points at most, so with both ends this many settle it.
constexpr int kCurvedSamples = 11;
constexpr double kAlignedSine = 0.02;
constexpr double kCurvatureShare = 0.02;

double Curvature(const TLABSegline& segment, double param) {
  if (segment.IsLine()) return 0;
  if (segment.IsArc()) return Sign(segment.ToArc().SweepAngle) / segment.ToArc().Radius;
  const TCubicForm form(segment.ToBezier());
  const TPoint2D velocity = form.Velocity(param);
  const double cubedSpeed = velocity.SquaredLength() * velocity.Length();
  return cubedSpeed > 0 ? velocity.CrossMul(form.Acceleration(param)) / cubedSpeed : 0;
}

/// `part` stays within `tol` of `guide` and runs the same way.
bool Follows(const TLABSegline& part, const TLABSegline& guide, double tol) {
  const int count = part.IsLine() && guide.IsLine() ? 1 : kCurvedSamples;
  int agreement = 0;
  for (int i = 1; i <= count; ++i) {
    const double param = i / (count + 1.0);
    const TNearestPoint foot = guide.GetClosedPointTo(part.PointByParam(param));
    if (!(foot.Distance <= tol)) return false;
    agreement += Sign(part.TangentVector(param).DotMul(guide.TangentVector(foot.Param)));
  }
  return agreement > 0;
}

/// Tells a shared stretch from the short one in which a tangency or a flat crossing stays within the tolerance:
/// direction and curvature must agree.
bool ShareTheirCourse(const TSegmentPair& pair, const TLABSegline& onA, const TLABSegline& onB) {
  const TPoint2D middle = onA.PointByParam(0.5);
  // Curves that stay together through a deep bend agree on the whole, however a fitted one may wobble.
  if (kCurvatureShare * onA.ToLine().DistanceDirect(middle) > pair.Tol) return true;
  const double param = onB.GetClosedPointTo(middle).Param;
  if (std::abs(onA.TangentVector(0.5).CrossMul(onB.TangentVector(param))) > kAlignedSine) return false;
  const double curvature = Curvature(onA, 0.5);
  const double unnoticeable = 8 * pair.Tol / Sqr(std::min(pair.A.Length(), pair.B.Length()));
  return fEqual(curvature, Curvature(onB, param), kCurvatureShare * std::abs(curvature) + unnoticeable);
}

bool IsShared(const TSegmentPair& pair, const TCrossing& from, const TCrossing& to) {
  const TLABSegline onA = pair.A.Sub(from.ParamA, to.ParamA);
  const TLABSegline onB = pair.B.Sub(from.ParamB, to.ParamB);
  if (onA.IsPoint(pair.Tol) || onB.IsPoint(pair.Tol)) return false;
  const double tol = pair.Tol + pair.Noise;
  if (!Follows(onA, onB, tol) || !Follows(onB, onA, tol)) return false;
  const bool isWholeSegment = to.ParamA - from.ParamA == 1 || std::abs(to.ParamB - from.ParamB) == 1;
  return isWholeSegment || ShareTheirCourse(pair, onA, onB);
}

double SpanOnA(const TOverlap& overlap) { return overlap.To.ParamA - overlap.From.ParamA; }

bool Covers(const TOverlap& overlap, const TOverlap& part) {
  const double middle = part.From.ParamA + SpanOnA(part) / 2;
  return middle >= overlap.From.ParamA && middle <= overlap.To.ParamA;
}

}  // namespace

std::vector<TOverlap> FindOverlaps(const TSegmentPair& pair, const std::vector<TContact>& endContacts) {
  std::vector<TOverlap> candidates;
  for (const TContact& from : endContacts) {
    for (const TContact& to : endContacts) {
      if (from.ParamA < to.ParamA) candidates.push_back({from, to});
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const TOverlap& a, const TOverlap& b) { return SpanOnA(a) > SpanOnA(b); });

  std::vector<TOverlap> overlaps;
  for (TOverlap candidate : candidates) {
    const auto covers = [&](const TOverlap& longer) { return Covers(longer, candidate); };
    if (std::any_of(overlaps.begin(), overlaps.end(), covers) || !IsShared(pair, candidate.From, candidate.To))
      continue;
    candidate.From.IsTangent = candidate.To.IsTangent = true;
    overlaps.push_back(candidate);
  }
  std::sort(overlaps.begin(), overlaps.end(),
            [](const TOverlap& a, const TOverlap& b) { return a.From.ParamA < b.From.ParamA; });
  return overlaps;
}

}  // namespace dravik
