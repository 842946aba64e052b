/*
 * Collects the places where two segments come within the tolerance of each other. Ends are tried
 * against the other segment, and the equations of the underlying curves suggest crossings and
 * tangencies. Each suggestion ends in Keep, which drops it if the gap is too wide, and otherwise
 * appends it to the caller's list. CrossSegments needs the end contacts first, since the overlaps
 * are found from them and then limit the search between two cubics. Nothing is merged here.
 */
#include "host/types/Contacts.h"

#include "host/types/CubicApproaches.h"
#include "host/types/CubicForm.h"

namespace dravik {
namespace {

/// Measures suggested places on a pair of segments and keeps those that are contacts.
class TContactProbe {
 public:
  TContactProbe(const TSegmentPair& pair, std::vector<TContact>& contacts) : FPair(pair), FContacts(contacts) {}

  void AddEnds() {
    for (const double end : {0.0, 1.0}) {
      AddEnd(FPair.A, end, FPair.B);
      AddEnd(FPair.B, end, FPair.A);
    }
  }

  void AddLineLine() {
    if (const auto point = FPair.A.ToLine().Cross(FPair.B.ToLine(), 0)) TryPoint(*point, TContactKind::Crossing);
  }

  void AddLineCircle(const TLine2D& line, const TCircle2D& circle) {
    const TPoint2D foot = line.Project(circle.Center);
    const double height = foot.DistanceTo(circle.Center);
    if (fEqual(height, circle.Radius, FPair.Tol)) TryPoint(foot, TContactKind::Tangency);
    TryChordEnds(foot, line.GetDirection(), circle.Radius, height);
  }

  void AddCircleCircle(TCircle2D small, TCircle2D large) {
    // Measuring from the smaller circle keeps the precision when the other is all but straight.
    if (small.Radius > large.Radius) std::swap(small, large);
    const double distance = small.Center.DistanceTo(large.Center);
    // Circles with a common centre have no axis to divide out.
    if (distance <= FPair.Noise) return;
    const TPoint2D axis = (large.Center - small.Center) / distance;
    // These are the two points of the small circle on the axis. For radii 2 and 5, a distance of 7
    // touches from outside (7 - 2 = 5) and a distance of 3 from inside (3 + 2 = 5).
    for (const double reach : {small.Radius, -small.Radius}) {
      if (fEqual(std::abs(distance - reach), large.Radius, FPair.Tol))
        TryPoint(small.Center + axis * reach, TContactKind::Tangency);
    }
    // The signed distance from the small centre to the common chord. Radii 3 and 4 at distance 5
    // give (1 * 9 + 9) / 10 = 1.8, and TryChordEnds then finds a half chord of 2.4.
    const double height = ((distance - large.Radius) * (distance + large.Radius) + Sqr(small.Radius)) / (2 * distance);
    TryChordEnds(small.Center + axis * height, axis.RotateCcw90(), small.Radius, height);
  }

  /// `other` is a line or an arc.
  void AddCubicWith(const TLABSegline& cubic, const TLABSegline& other) {
    // Zero where the cubic meets the infinite line or the full circle. Its stationary points catch
    // a tangency that rounding has left just short of a root.
    const TPolynomial side =
        other.IsLine() ? TCubicForm(cubic.ToBezier(), other.StartPoint()).Along(other.TangentVector(0).RotateCcw90())
                       : TCubicForm(cubic.ToBezier(), other.ToArc().Center).SquaredDistance() +
                             TPolynomial{-Sqr(other.ToArc().Radius)};
    for (const double param : side.RootsIn(0, 1)) TryParam(cubic, param, other, TContactKind::Crossing);
    for (const double param : StationaryParams(side)) TryParam(cubic, param, other, TContactKind::Tangency);
  }

  void AddCubicCubic(double from, double to) {
    if (from >= to) return;
    const TCubicApproaches found = FindApproaches(FPair.A.ToBezier(), from, to, FPair.B.ToBezier(), FPair.Tol);
    for (const TParamPair at : found.Crossings) TryParams(at, TContactKind::Crossing);
    for (const TParamPair at : found.Tangencies) TryParams(at, TContactKind::Tangency);
    for (const double param : found.Nearby) TryParam(FPair.A, param, FPair.B, TContactKind::Nearby);
  }

 private:
  void AddEnd(const TLABSegline& own, double end, const TLABSegline& other) {
    const TPoint2D point = own.PointByParam(end);
    bool isShared = false;
    for (const double otherEnd : {0.0, 1.0}) {
      if (!point.Equals(other.PointByParam(otherEnd), FPair.Tol)) continue;
      isShared = true;
      // The same pair of ends turns up again from the side of B, so it is recorded from A only.
      if (&own == &FPair.A) TryParams({end, otherEnd}, TContactKind::SharedEnd);
    }
    const auto tryFoot = [&](double param, double gap) {
      Keep(own, {point, end, param}, gap <= FPair.Noise ? TContactKind::ExactEnd : TContactKind::NearEnd, gap);
    };
    if (other.IsBezier()) {
      // A cubic can pass the same point twice.
      const TBezierSegment2D cubic = other.ToBezier();
      for (const double param : StationaryParams(TCubicForm(cubic, point).SquaredDistance())) {
        // Tests the curve halfway between the foot and the nearer end. A foot at 0.02 is checked
        // at 0.01 and belongs to the shared end if the curve is still close there; a later pass at
        // 0.6 is checked at 0.8 and kept if the curve has left the point.
        const bool isThatEnd = isShared && point.Equals(cubic.EvalPoint((param + std::round(param)) / 2), FPair.Tol);
        if (!isThatEnd) tryFoot(param, point.DistanceTo(cubic.EvalPoint(param)));
      }
    } else if (!isShared && !IsClearOfCircle(point, other)) {
      const TNearestPoint foot = other.GetClosedPointTo(point);
      tryFoot(foot.Param, foot.Distance);
    }
  }

  /// Spares most far points the trigonometry of their foot on an arc.
  bool IsClearOfCircle(TPoint2D point, const TLABSegline& segment) const {
    if (!segment.IsArc()) return false;
    const TArc2D& arc = segment.ToArc();
    // The distance to the full circle is never more than that to the arc, so skipping on it loses
    // no contact.
    return std::abs(point.DistanceTo(arc.Center) - std::abs(arc.Radius)) > 2 * (FPair.Tol + FPair.Noise);
  }

  /// The ends of a circle's chord, which has its middle at `height` from the centre.
  void TryChordEnds(TPoint2D middle, TPoint2D direction, double radius, double height) {
    if (!(std::abs(height) < radius)) return;
    // The factored form keeps its precision when the height is close to the radius, where a
    // difference of squares would cancel.
    const TPoint2D half = direction * std::sqrt((radius - height) * (radius + height));
    TryPoint(middle - half, TContactKind::Crossing);
    TryPoint(middle + half, TContactKind::Crossing);
  }

  void TryPoint(TPoint2D point, TContactKind kind) {
    const TNearestPoint onA = FPair.A.GetClosedPointTo(point);
    if (!(onA.Distance <= FPair.Tol)) return;
    const TNearestPoint onB = FPair.B.GetClosedPointTo(point);
    // The gap runs between the two feet, so Keep can still refuse: with a tolerance of 0.01, feet
    // 0.008 away on opposite sides are 0.016 apart.
    if (onB.Distance <= FPair.Tol) Keep(FPair.A, {point, onA.Param, onB.Param}, kind, onA.Point.DistanceTo(onB.Point));
  }

  void TryParam(const TLABSegline& own, double param, const TLABSegline& other, TContactKind kind) {
    const TPoint2D point = own.PointByParam(param);
    const TNearestPoint foot = other.GetClosedPointTo(point);
    Keep(own, {point, param, foot.Param}, kind, foot.Distance);
  }

  void TryParams(TParamPair at, TContactKind kind) {
    const TPoint2D point = FPair.A.PointByParam(at.A);
    Keep(FPair.A, {point, at.A, at.B}, kind, point.DistanceTo(FPair.B.PointByParam(at.B)));
  }

  /// `place` has its parameter on `own` first.
  void Keep(const TLABSegline& own, TCrossing place, TContactKind kind, double gap) {
    constexpr double kTangentSine = 1e-6;
    if (!(gap <= FPair.Tol)) return;
    if (&own != &FPair.A) std::swap(place.ParamA, place.ParamB);
    const TPoint2D alongA = FPair.A.TangentVector(place.ParamA);
    const TPoint2D alongB = FPair.B.TangentVector(place.ParamB);
    // Absolute values make opposite directions count as tangent too.
    place.IsTangent = std::abs(alongA.CrossMul(alongB)) < kTangentSine * std::abs(alongA.DotMul(alongB));
    FContacts.push_back({place, kind, gap});
  }

  const TSegmentPair& FPair;
  std::vector<TContact>& FContacts;
};

}  // namespace

void AddEndContacts(const TSegmentPair& pair, std::vector<TContact>& contacts) {
  TContactProbe(pair, contacts).AddEnds();
}

void AddInnerContacts(const TSegmentPair& pair, const std::vector<TOverlap>& overlaps,
                      std::vector<TContact>& contacts) {
  const TLABSegline& a = pair.A;
  const TLABSegline& b = pair.B;
  TContactProbe probe(pair, contacts);
  if (a.IsBezier() && b.IsBezier()) {
    double from = 0;
    for (const TOverlap& overlap : overlaps) {
      // Only the gaps between overlaps are searched: an overlap from 0.2 to 0.5 on A leaves 0 to
      // 0.2 and 0.5 to 1.
      probe.AddCubicCubic(from, overlap.From.ParamA);
      from = std::max(from, overlap.To.ParamA);
    }
    probe.AddCubicCubic(from, 1);
  } else if (a.IsBezier()) {
    probe.AddCubicWith(a, b);
  } else if (b.IsBezier()) {
    // The cubic goes first, and Keep puts the parameters back into the order of A and B.
    probe.AddCubicWith(b, a);
  } else if (a.IsArc() && b.IsArc()) {
    // Full circles are crossed here; TryPoint then drops what lies off either arc.
    probe.AddCircleCircle(a.ToArc().Circle(), b.ToArc().Circle());
  } else if (a.IsArc()) {
    probe.AddLineCircle(b.ToLine(), a.ToArc().Circle());
  } else if (b.IsArc()) {
    probe.AddLineCircle(a.ToLine(), b.ToArc().Circle());
  } else {
    probe.AddLineLine();
  }
}

}  // namespace dravik
