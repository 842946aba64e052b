/*
 * Evaluates, measures, joins, cuts and flattens a single cubic segment. Points and cuts come from
 * repeated interpolation between the control points; the box, the nearest point and the breaks for
 * measuring length come from the parameters where a polynomial taken from TCubicForm is
 * stationary. Each length query builds a TLengthGauge, which adds up quadrature panels, and
 * ParamOfLength inverts that sum by a bracketed search.
 */
#include "host/types/BezierSegment2D.h"

#include <array>

#include "host/types/CubicForm.h"
#include "host/types/Line2D.h"
#include "host/types/RootFinding.h"

namespace dravik {
namespace {

constexpr double kLengthTol = 1e-11;  // Relative to the control polygon.
constexpr int kMaxLengthDepth = 16;
constexpr double kParamTol = 1e-11;
// Eighteen halvings of the full range reach this span, so Flatten yields at most 2^18 chords.
constexpr double kShortestSpan = 0x1p-18;
constexpr double kStandstill = 1e-9;       // A speed, relative to the control polygon.
constexpr double kFinestChordTol = 1e-10;  // Relative to the control polygon; it bounds the number of samples.

/// The polar form: the curve's point for three equal parameters, a control point of a part of it for mixed ones.
TPoint2D Blossom(const TBezierSegment2D& bezier, double u, double v, double w) {
  // The order of the three parameters does not matter, so Sub can name a control point by how
  // often each end of its range occurs.
  const TPoint2D first = Lerp(bezier.StartPt, bezier.Control1, u);
  const TPoint2D second = Lerp(bezier.Control1, bezier.Control2, u);
  const TPoint2D third = Lerp(bezier.Control2, bezier.EndPt, u);
  return Lerp(Lerp(first, second, v), Lerp(second, third, v), w);
}

/// Measures stretches of one cubic by adaptive Gauss-Legendre quadrature.
class TLengthGauge {
 public:
  explicit TLengthGauge(const TBezierSegment2D& bezier) : FForm(bezier), FTol(kLengthTol * bezier.ControlLength()) {
    // The speed has a kink where the curve all but stops, and quadrature must not straddle that.
    const TPoint2D first = bezier.Control1 - bezier.StartPt;
    const TPoint2D second = bezier.Control2 - bezier.Control1;
    const TPoint2D third = bezier.EndPt - bezier.Control2;
    // The velocity blends these three legs with weights that are never negative, so it cannot
    // vanish while each two legs make an acute angle, and the search is spared. A leg of zero
    // length gives a product of 0 and takes the search.
    if (first.DotMul(second) <= 0 || second.DotMul(third) <= 0 || first.DotMul(third) <= 0) {
      FBreaks = StationaryParams(FForm.SquaredSpeed());
    }
  }

  double Speed(double param) const { return FForm.Velocity(param).Length(); }

  /// Negative when `to` lies before `from`.
  double Between(double from, double to) const {
    if (to < from) return -Between(to, from);
    double length = 0;
    for (const double param : FBreaks) {
      // `from` moves up to each break used, so FBreaks has to ascend. With breaks at 0.3 and 0.7,
      // the stretch from 0.2 to 0.5 is measured as 0.2 to 0.3 and 0.3 to 0.5.
      if (param <= from || param >= to) continue;
      length += Refine(from, param, Estimate(from, param), 0);
      from = param;
    }
    return length + Refine(from, to, Estimate(from, to), 0);
  }

 private:
  double Estimate(double from, double to) const {
    constexpr std::array kNodes{0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
    // The nodes lie in mirrored pairs, so four stand for eight. The weights add up to 1: a
    // constant speed of 2 over a span of 0.5 sums to 4, and times 0.25 gives 1.
    constexpr std::array kWeights{0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
    const double middle = (from + to) / 2;
    const double half = (to - from) / 2;
    double sum = 0;
    for (int i = 0; i < CountOf(kNodes); ++i) {
      sum += kWeights[i] * (Speed(middle - half * kNodes[i]) + Speed(middle + half * kNodes[i]));
    }
    return sum * half;
  }

  double Refine(double from, double to, double estimate, int depth) const {
    const double middle = (from + to) / 2;
    const double left = Estimate(from, middle);
    const double right = Estimate(middle, to);
    // The negated comparison also stops at once when an estimate is not a number. The halves'
    // estimates are handed down, so no panel is measured twice.
    if (depth == kMaxLengthDepth || !(std::abs(left + right - estimate) > FTol)) return left + right;
    return Refine(from, middle, left, depth + 1) + Refine(middle, to, right, depth + 1);
  }

  TCubicForm FForm;
  double FTol;
  TRoots FBreaks;
};

/// Halves `piece`, which covers `span` of the parameter range, until it is flat, and appends the end of each chord.
void Flatten(const TBezierSegment2D& piece, double span, double chordTol, std::vector<TPoint2D>& points) {
  // Only the end is appended, so the caller has to put the start into `points` first.
  if (span <= kShortestSpan || piece.IsLinear(chordTol)) return points.push_back(piece.EndPt);
  const auto [head, tail] = piece.Split(0.5);
  Flatten(head, span / 2, chordTol, points);
  Flatten(tail, span / 2, chordTol, points);
}

/// The cubic whose parts before and after the parameter `joint` leave and arrive as `first` and `next` do.
TBezierSegment2D Unsplit(const TBezierSegment2D& first, const TBezierSegment2D& next, double joint) {
  // Cutting a cubic at `joint` shortens its first handle to that share and its last to the rest,
  // which is undone here. At 0.25 the first grows 4 times and the last 4/3 times. `joint` must lie
  // strictly between 0 and 1.
  return {first.StartPt, Lerp(first.StartPt, first.Control1, 1 / joint),
          Lerp(next.EndPt, next.Control2, 1 / (1 - joint)), next.EndPt};
}

}  // namespace

TBezierSegment2D TBezierSegment2D::FitConnect(const TBezierSegment2D& first, const TBezierSegment2D& next) {
  const TLine2D chord{first.StartPt, next.EndPt};
  if (first.IsLinear() && next.IsLinear() && chord.IsOn(first.EndPt) && chord.IsOn(next.StartPt)) {
    return Straight(chord.StartPt, chord.EndPt);
  }
  const double firstLength = first.CurveLength();
  const double nextLength = next.CurveLength();
  // A piece without length would put the joint at 0 or 1, where Unsplit divides by zero. The other
  // piece keeps its control points and only its end moves.
  if (firstLength <= kDefaultEpsilon) return {first.StartPt, next.Control1, next.Control2, next.EndPt};
  if (nextLength <= kDefaultEpsilon) return {first.StartPt, first.Control1, first.Control2, next.EndPt};

  // The handles at the joint give its parameter if the two came from one cubic; else their lengths are the better
  // guide.
  const TBezierSegment2D byLengths = Unsplit(first, next, firstLength / (firstLength + nextLength));
  // A cut at t leaves handles at the joint in the ratio t to 1 - t, so lengths of 1 and 3 mean a
  // joint at 0.25. A handle of length 0 tells nothing.
  const double arriving = first.Control2.DistanceTo(first.EndPt);
  const double leaving = next.StartPt.DistanceTo(next.Control1);
  if (arriving == 0 || leaving == 0) return byLengths;
  const TBezierSegment2D byHandles = Unsplit(first, next, arriving / (arriving + leaving));
  const auto error = [&](const TBezierSegment2D& fit) {
    return fit.GetClosedPointTo(first.EvalPoint(0.5)).Distance + fit.GetClosedPointTo(first.EndPt).Distance +
           fit.GetClosedPointTo(next.EvalPoint(0.5)).Distance;
  };
  return error(byHandles) <= error(byLengths) ? byHandles : byLengths;
}

TPoint2D TBezierSegment2D::EvalPoint(double param) const { return Blossom(*this, param, param, param); }

TPoint2D TBezierSegment2D::Derivative(double param) const {
  const TPoint2D middle = Control2 - Control1;
  return Lerp(Lerp(Control1 - StartPt, middle, param), Lerp(middle, EndPt - Control2, param), param) * 3;
}

TPoint2D TBezierSegment2D::TangentVector(double param) const {
  const double standstill = kStandstill * ControlLength();
  const TPoint2D velocity = Derivative(param);
  if (velocity.Length() > standstill) return velocity.Normal();
  // From a standstill the curve leaves along its acceleration, and it arrives against it.
  const TCubicForm form(*this);
  const TPoint2D acceleration = form.Acceleration(param);
  // With Control2 on EndPt the velocity at 1 is zero and the acceleration points back along the
  // curve, hence the sign below. Where the acceleration is negligible too, the jerk sets the
  // direction, with the same sign on both sides.
  if (acceleration.Length() > std::sqrt(kStandstill) * form.Jerk().Length() * 4) {
    return fEqual(param, 1) ? -acceleration.Normal() : acceleration.Normal();
  }
  return form.Jerk().Normal();
}

double TBezierSegment2D::CurveLength(double from, double to) const {
  return std::abs(TLengthGauge(*this).Between(from, to));
}

double TBezierSegment2D::ParamOfLength(double length) const {
  if (!(length > 0)) return 0;
  const TLengthGauge gauge(*this);
  const double total = gauge.Between(0, 1);
  if (!(length < total)) return 1;
  double reachedParam = 0;
  double reachedLength = 0;
  const auto excess = [&](double param) {
    // Each call measures only from the last parameter tried. When the search steps back, Between
    // is negative and the running length shrinks to match.
    reachedLength += gauge.Between(reachedParam, param);
    reachedParam = param;
    return TValueAndSlope{reachedLength - length, gauge.Speed(param)};
  };
  return BracketedNewton(excess, 0, 1, length / total, kParamTol);
}

TRect2D TBezierSegment2D::GetBoundBox() const {
  TRect2D box = TRect2D::CreateNormalize(StartPt, EndPt);
  // The curve stays within the hull of its control points, so no extremum can leave this box.
  if (box.Contains(Control1) && box.Contains(Control2)) return box;
  const TCubicForm form(*this);
  for (const TPolynomial& coordinate : {form.X(), form.Y()}) {
    for (const double param : StationaryParams(coordinate)) box.Extend(EvalPoint(param));
  }
  return box;
}

TNearestPoint TBezierSegment2D::GetClosedPointTo(TPoint2D point) const {
  TNearestPoint nearest{StartPt, 0, StartPt.DistanceTo(point)};
  const auto consider = [&](double param) {
    const TPoint2D foot = EvalPoint(param);
    const double distance = foot.DistanceTo(point);
    // The strict comparison keeps the first of equal candidates: at the common end of a closed
    // curve the parameter is 0, not 1.
    if (distance < nearest.Distance) nearest = {foot, param, distance};
  };
  consider(1);
  for (const double param : StationaryParams(TCubicForm(*this, point).SquaredDistance())) consider(param);
  return nearest;
}

double TBezierSegment2D::ControlLength() const {
  return StartPt.DistanceTo(Control1) + Control1.DistanceTo(Control2) + Control2.DistanceTo(EndPt);
}

bool TBezierSegment2D::IsLinear(double tol) const {
  const TLine2D chord{StartPt, EndPt};
  return chord.IsOn(Control1, tol) && chord.IsOn(Control2, tol);
}

std::vector<TPoint2D> TBezierSegment2D::GetSamplePoints(double chordTol) const {
  const double size = ControlLength();
  // With such a size no flatness test is reliable, and Flatten could halve down to its limit.
  if (!std::isfinite(size)) return {StartPt, EndPt};
  std::vector<TPoint2D> points{StartPt};
  Flatten(*this, 1, std::fmax(chordTol, kFinestChordTol * size), points);
  return points;
}

std::pair<TBezierSegment2D, TBezierSegment2D> TBezierSegment2D::Split(double param) const {
  const TPoint2D first = Lerp(StartPt, Control1, param);
  const TPoint2D second = Lerp(Control1, Control2, param);
  const TPoint2D third = Lerp(Control2, EndPt, param);
  const TPoint2D before = Lerp(first, second, param);
  const TPoint2D after = Lerp(second, third, param);
  const TPoint2D joint = Lerp(before, after, param);
  return {{StartPt, first, before, joint}, {joint, after, third, EndPt}};
}

TBezierSegment2D TBezierSegment2D::Sub(double from, double to) const {
  // `from` may exceed `to`, and the part then runs backwards: from 1 to 0 the inner points are
  // Control2 and Control1, as in Reversed.
  return {EvalPoint(from), Blossom(*this, from, from, to), Blossom(*this, from, to, to), EvalPoint(to)};
}

}  // namespace dravik
