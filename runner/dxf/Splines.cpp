#include "runner/dxf/Splines.h"

#include "host/runtime/Text.h"

namespace dravik::runner {
namespace {

constexpr int kMaxDegree = 64;
constexpr int kMaxHalvings = 16;
constexpr double kMaxWeightRatio = 1e9;
/// Rounding may make equal knots descend by this share of their range.
constexpr double kKnotNoise = 1e-9;

/// A control point in homogeneous coordinates, where a rational curve is a polynomial one.
struct TWeighted {
  TPoint2D Scaled;
  double Weight = 1;

  TPoint2D Point() const { return Scaled / Weight; }
};

TWeighted Mix(const TWeighted& a, const TWeighted& b, double t) {
  return {a.Scaled * (1 - t) + b.Scaled * t, a.Weight * (1 - t) + b.Weight * t};
}

/// The control points of a rational Bezier of any degree.
using TRationalBezier = std::vector<TWeighted>;

std::pair<TRationalBezier, TRationalBezier> SplitAt(TRationalBezier bezier, double t) {
  TRationalBezier head;
  for (int last = CountOf(bezier) - 1; last >= 0; --last) {
    head.push_back(bezier[0]);
    for (int i = 0; i < last; ++i) bezier[i] = Mix(bezier[i], bezier[i + 1], t);
  }
  return {head, bezier};
}

/// The cubic with the same ends and the same derivatives there; exact up to degree three without weights.
TBezierSegment2D HermiteCubic(const TRationalBezier& bezier) {
  const int degree = CountOf(bezier) - 1;
  const auto control = [degree](const TWeighted& end, const TWeighted& next) {
    return end.Point() + (next.Point() - end.Point()) * (degree * next.Weight / end.Weight / 3);
  };
  return {bezier[0].Point(), control(bezier[0], bezier[1]), control(bezier[degree], bezier[degree - 1]),
          bezier[degree].Point()};
}

bool Follows(const TBezierSegment2D& cubic, const TRationalBezier& bezier, double tolerance) {
  const int samples = std::max(6, CountOf(bezier));
  for (int i = 1; i < samples; ++i) {
    const double t = static_cast<double>(i) / samples;
    if (!SplitAt(bezier, t).second[0].Point().Equals(cubic.EvalPoint(t), {tolerance})) return false;
  }
  return true;
}

/// Many programs write a straight span with its inner control points on its ends, where it then has no derivative and
/// takes no fillet. Spread along the chord, they give the same line.
TBezierSegment2D WithEndDerivatives(const TBezierSegment2D& cubic) {
  const bool lacksOne = cubic.Control1.Equals(cubic.StartPt) || cubic.Control2.Equals(cubic.EndPt);
  return lacksOne && cubic.IsLinear() ? TBezierSegment2D::Straight(cubic.StartPt, cubic.EndPt) : cubic;
}

void AppendCubics(const TRationalBezier& bezier, double tolerance, int halvingsLeft,
                  std::vector<TBezierSegment2D>& cubics) {
  const TBezierSegment2D cubic = HermiteCubic(bezier);
  if (Follows(cubic, bezier, tolerance)) {
    if (cubic != TBezierSegment2D::Straight(cubic.StartPt, cubic.StartPt)) cubics.push_back(WithEndDerivatives(cubic));
  } else if (halvingsLeft == 0) {
    throw EConvertError("expected spline weights that are closer to each other");
  } else {
    const auto [head, tail] = SplitAt(bezier, 0.5);
    AppendCubics(head, tolerance, halvingsLeft - 1, cubics);
    AppendCubics(tail, tolerance, halvingsLeft - 1, cubics);
  }
}

/// The piece between the knots `span` and `span + 1`. Each of its control points is a value of the curve's blossom.
TRationalBezier BezierOfSpan(const std::vector<TWeighted>& points, const std::vector<double>& knots, int degree,
                             int span) {
  TRationalBezier bezier;
  for (int index = 0; index <= degree; ++index) {
    TRationalBezier level(points.begin() + (span - degree), points.begin() + (span + 1));
    for (int round = 1; round <= degree; ++round) {
      const double param = knots[round <= index ? span + 1 : span];
      for (int i = degree; i >= round; --i) {
        const double from = knots[span - degree + i];
        level[i] = Mix(level[i - 1], level[i], (param - from) / (knots[span + 1 + i - round] - from));
      }
    }
    bezier.push_back(level[degree]);
  }
  return bezier;
}

/// Repeats the first control points at the end, which closes a curve whose knots repeat likewise.
void WrapControlPoints(TSpline& spline) {
  for (int i = 0; i < spline.Degree; ++i) {
    spline.ControlPoints.push_back(spline.ControlPoints[i]);
    spline.Weights.push_back(spline.Weights[i]);
  }
}

/// Continues the knots of one period to both sides.
void WrapKnots(std::vector<double>& knots, int degree) {
  const int spans = CountOf(knots) - 1;
  const double period = knots.back() - knots.front();
  for (int i = 0; i < degree; ++i) {
    knots.push_back(knots[knots.size() - spans] + period);
    knots.insert(knots.begin(), knots[spans - 1] - period);
  }
}

/// A closed spline with open-ended knots, whose writer left the repeating of control points to the reader.
bool IsUnwrappedLoop(const TSpline& spline) {
  const std::vector<TPoint2D>& points = spline.ControlPoints;
  const bool isClamped = spline.Knots[1] == spline.Knots[spline.Degree];
  return spline.IsClosed && !isClamped && !points.front().Equals(points[points.size() - spline.Degree]) &&
         !points.front().Equals(points.back());
}

/// Brings the conventions of the writing programs to one: as many knots as control points, plus the degree, plus one.
void CompleteKnots(TSpline& spline) {
  std::vector<double>& knots = spline.Knots;
  const int count = CountOf(spline.ControlPoints);
  const int degree = spline.Degree;
  if (CountOf(knots) == count + degree + 1 && IsUnwrappedLoop(spline)) knots.clear();

  if (knots.empty()) {
    if (spline.IsClosed) WrapControlPoints(spline);
    const int total = CountOf(spline.ControlPoints);
    for (int i = 0; i <= total + degree; ++i) knots.push_back(spline.IsClosed ? i : std::clamp(i, degree, total));
  } else if (spline.IsClosed && CountOf(knots) == count + 1) {
    WrapControlPoints(spline);
    WrapKnots(knots, degree);
  } else if (spline.IsClosed && CountOf(knots) == count + 2 * degree + 1) {
    WrapControlPoints(spline);
  } else if (CountOf(knots) == count + degree - 1) {
    knots.insert(knots.begin(), knots.front());
    knots.push_back(knots.back());
  } else if (CountOf(knots) != count + degree + 1) {
    throw EConvertError(Format("expected {} spline knots, found {}", count + degree + 1, knots.size()));
  }
}

/// Takes out what is only a habit of the writing program.
void Tidy(TSpline& spline) {
  // A spline that is not rational may carry 0 or -1 for every weight.
  std::vector<double>& weights = spline.Weights;
  if (std::ranges::count(weights, weights.front()) == CountOf(weights)) std::ranges::fill(weights, 1);

  std::vector<double>& knots = spline.Knots;
  for (int i = 1; i < CountOf(knots); ++i) {
    if (knots[i] < knots[i - 1] && knots[i - 1] - knots[i] < kKnotNoise * (knots.back() - knots.front()))
      knots[i] = knots[i - 1];
  }
}

void CheckNurbs(const TSpline& spline) {
  if (spline.Degree < 1 || spline.Degree > kMaxDegree)
    throw EConvertError(Format("expected a spline degree from 1 to {}", kMaxDegree));
  if (!std::ranges::is_sorted(spline.Knots)) throw EConvertError("expected spline knots that do not descend");
  const auto [lightest, heaviest] = std::ranges::minmax(spline.Weights);
  if (lightest <= 0 || heaviest > lightest * kMaxWeightRatio)
    throw EConvertError("expected positive spline weights of comparable size");
}

/// The derivative by chord length at each fit point. `chords` are the vectors from each to the next.
std::vector<TPoint2D> DerivativesAtFitPoints(const TSpline& spline, const std::vector<TPoint2D>& chords) {
  const int last = CountOf(chords);
  const auto atEnd = [](TPoint2D tangent, TPoint2D chord, TPoint2D neighbour) {
    return tangent != TPoint2D{} ? tangent.Normal() : (chord.Normal() * 3 - neighbour) / 2;
  };
  const bool isPeriodic = spline.IsClosed && spline.StartTangent == TPoint2D{} && spline.EndTangent == TPoint2D{};

  // Each equation weighs its own unknown twice as much as both neighbours, so a sweep at least halves the error.
  std::vector<TPoint2D> slopes(last + 1);
  for (int sweep = 0; sweep < std::numeric_limits<double>::digits; ++sweep) {
    for (int i = isPeriodic ? 0 : 1; i < last; ++i) {
      const int previous = Wrap(i - 1, last);
      const double share = chords[i].Length() / (chords[previous].Length() + chords[i].Length());
      slopes[i] =
          Lerp(chords[i].Normal() * 3 - slopes[i + 1], chords[previous].Normal() * 3 - slopes[previous], share) / 2;
    }
    if (!isPeriodic) slopes[0] = atEnd(spline.StartTangent, chords.front(), slopes[1]);
    slopes[last] = isPeriodic ? slopes[0] : atEnd(spline.EndTangent, chords.back(), slopes[last - 1]);
  }
  return slopes;
}

}  // namespace

double CubicTolerance(double size) { return std::clamp(size * 1e-5, 1e-9, 0.002); }

std::vector<TBezierSegment2D> NurbsToCubics(TSpline spline) {
  if (spline.ControlPoints.size() < 2) return {};
  Tidy(spline);
  CheckNurbs(spline);
  if (spline.Degree >= CountOf(spline.ControlPoints)) {
    // Too few points for the degree: they are those of one Bezier.
    spline.Degree = CountOf(spline.ControlPoints) - 1;
    spline.Knots.clear();
  }
  CompleteKnots(spline);

  // Far from the origin, rounding would exceed the tolerance of a small curve.
  const TPoint2D origin = spline.ControlPoints.front();
  TRect2D box;
  std::vector<TWeighted> points;
  for (int i = 0; i < CountOf(spline.ControlPoints); ++i) {
    const double weight = spline.Weights[i] / spline.Weights[0];
    points.push_back({(spline.ControlPoints[i] - origin) * weight, weight});
    box.Extend(spline.ControlPoints[i]);
  }

  const double tolerance = CubicTolerance(std::max(box.Width(), box.Height()));
  std::vector<TBezierSegment2D> cubics;
  for (int span = spline.Degree; span < CountOf(points); ++span) {
    if (spline.Knots[span] < spline.Knots[span + 1])
      AppendCubics(BezierOfSpan(points, spline.Knots, spline.Degree, span), tolerance, kMaxHalvings, cubics);
  }
  for (TBezierSegment2D& cubic : cubics)
    cubic = {cubic.StartPt + origin, cubic.Control1 + origin, cubic.Control2 + origin, cubic.EndPt + origin};
  return cubics;
}

std::vector<TBezierSegment2D> FitPointsToCubics(const TSpline& spline) {
  std::vector<TPoint2D> points;
  for (const TPoint2D point : spline.FitPoints) {
    if (points.empty() || !point.Equals(points.back())) points.push_back(point);
  }
  if (points.size() < 2) return {};
  if (spline.IsClosed && !points.back().Equals(points.front())) points.push_back(points.front());

  std::vector<TPoint2D> chords;
  for (int i = 1; i < CountOf(points); ++i) chords.push_back(points[i] - points[i - 1]);
  const std::vector<TPoint2D> slopes = DerivativesAtFitPoints(spline, chords);
  std::vector<TBezierSegment2D> cubics;
  for (int i = 0; i < CountOf(chords); ++i) {
    const double reach = chords[i].Length() / 3;
    cubics.push_back({points[i], points[i] + slopes[i] * reach, points[i + 1] - slopes[i + 1] * reach, points[i + 1]});
  }
  return cubics;
}

}  // namespace dravik::runner
