#include "host/types/CubicApproaches.h"

#include <array>
#include <optional>

#include "host/types/CubicForm.h"
#include "host/types/Line2D.h"

namespace dravik {
namespace {

/// Pieces are never made flatter than this share of the first bend, which bounds their number.
constexpr double kFinestBend = 1e-9;
constexpr int kMaxNewtonSteps = 24;
constexpr double kParamTol = 1e-11;

/// A stretch of a cubic, as a cubic of its own.
struct TPiece {
  TBezierSegment2D Curve;
  double From = 0;
  double To = 1;

  TLine2D Chord() const { return {Curve.StartPt, Curve.EndPt}; }
  double ParamOnWhole(double param) const { return From + (To - From) * param; }

  /// A bound on how far it strays from a point that runs evenly along its chord. Halving quarters it.
  double Bend() const {
    const TPoint2D middle = Curve.Control2 - Curve.Control1;
    return std::max(middle.DistanceTo(Curve.Control1 - Curve.StartPt), middle.DistanceTo(Curve.EndPt - Curve.Control2));
  }

  std::array<TPiece, 2> Halves() const {
    const auto [head, tail] = Curve.Split(0.5);
    return {{{head, From, ParamOnWhole(0.5)}, {tail, ParamOnWhole(0.5), To}}};
  }

  std::pair<double, double> ExtentAlong(TPoint2D axis) const {
    return std::minmax({Curve.StartPt.DotMul(axis), Curve.Control1.DotMul(axis), Curve.Control2.DotMul(axis),
                        Curve.EndPt.DotMul(axis)});
  }
};

bool AreApart(const TPiece& a, const TPiece& b, double tol) {
  const auto apartAlong = [&](TPoint2D axis) {
    const auto [lowA, highA] = a.ExtentAlong(axis);
    const auto [lowB, highB] = b.ExtentAlong(axis);
    return lowA - highB > tol || lowB - highA > tol;
  };
  return apartAlong({1, 0}) || apartAlong({0, 1}) || apartAlong(a.Chord().GetDirection().RotateCcw90()) ||
         apartAlong(b.Chord().GetDirection().RotateCcw90());
}

TParamPair ClosestParams(const TLine2D& a, const TLine2D& b) {
  if (const auto point = a.Cross(b, 0)) {
    const TParamPair crossing{a.ParamOfPoint(*point), b.ParamOfPoint(*point)};
    if (crossing.A >= 0 && crossing.A <= 1 && crossing.B >= 0 && crossing.B <= 1) return crossing;
  }
  const auto gap = [&](TParamPair at) { return a.EvalPoint(at.A).DistanceTo(b.EvalPoint(at.B)); };
  return std::min(
      {TParamPair{0, b.GetClosedPointTo(a.StartPt).Param}, TParamPair{1, b.GetClosedPointTo(a.EndPt).Param},
       TParamPair{a.GetClosedPointTo(b.StartPt).Param, 0}, TParamPair{a.GetClosedPointTo(b.EndPt).Param, 1}},
      [&](TParamPair left, TParamPair right) { return gap(left) < gap(right); });
}

/// Two equations in two parameters, linearised: their values, and their derivatives by each parameter.
struct TLinearised {
  TPoint2D Value;
  TPoint2D ByA;
  TPoint2D ByB;
};

/// Newton's method; nothing if it leaves the curves. Near a tangency it may end before it has settled.
template <class TEquations>
std::optional<TParamPair> Solve(const TEquations& equations, TParamPair at) {
  for (int i = 0; i < kMaxNewtonSteps; ++i) {
    const auto [value, byA, byB] = equations(at);
    if (value == TPoint2D{}) break;
    const double determinant = byA.CrossMul(byB);
    const TParamPair step{value.CrossMul(byB) / determinant, byA.CrossMul(value) / determinant};
    at = {at.A - step.A, at.B - step.B};
    if (!(at.A >= 0 && at.A <= 1 && at.B >= 0 && at.B <= 1)) return std::nullopt;
    if (std::abs(step.A) + std::abs(step.B) <= kParamTol) break;
  }
  return at;
}

/// Halves both cubics until the pieces that are not apart are as good as straight, and polishes what their chords say.
class TApproachSearch {
 public:
  TApproachSearch(const TBezierSegment2D& a, const TBezierSegment2D& b, double tol)
      : FA(a, {}),
        FB(b, {}),
        FTol(tol),
        FFlat(std::max({tol / 8, kFinestBend * TPiece{a}.Bend(), kFinestBend * TPiece{b}.Bend()})) {}

  void Search(const TPiece& a, const TPiece& b) {
    if (AreApart(a, b, FTol)) return;
    const double bendA = a.Bend();
    const double bendB = b.Bend();
    if (!(std::max(bendA, bendB) > FFlat)) {
      const TParamPair closest = ClosestParams(a.Chord(), b.Chord());
      Polish({a.ParamOnWhole(closest.A), b.ParamOnWhole(closest.B)});
    } else if (bendA > bendB) {
      for (const TPiece& half : a.Halves()) Search(half, b);
    } else {
      for (const TPiece& half : b.Halves()) Search(a, half);
    }
  }

  TCubicApproaches Found;

 private:
  TPoint2D Gap(TParamPair at) const { return FA.Position(at.A) - FB.Position(at.B); }

  void Polish(TParamPair guess) {
    const auto samePoint = [&](TParamPair at) { return TLinearised{Gap(at), FA.Velocity(at.A), -FB.Velocity(at.B)}; };
    // The tangents are parallel, and the gap is square to them.
    const auto sameTangent = [&](TParamPair at) {
      const TPoint2D alongA = FA.Velocity(at.A);
      const TPoint2D alongB = FB.Velocity(at.B);
      const TPoint2D turnB = FB.Acceleration(at.B);
      return TLinearised{{alongA.CrossMul(alongB), Gap(at).DotMul(alongB)},
                         {FA.Acceleration(at.A).CrossMul(alongB), alongA.DotMul(alongB)},
                         {alongA.CrossMul(turnB), Gap(at).DotMul(turnB) - alongB.SquaredLength()}};
    };
    Found.Nearby.push_back(guess.A);
    if (const auto crossing = Solve(samePoint, guess)) Found.Crossings.push_back(*crossing);
    if (const auto tangency = Solve(sameTangent, guess)) Found.Tangencies.push_back(*tangency);
  }

  TCubicForm FA;
  TCubicForm FB;
  double FTol;
  double FFlat;
};

TBezierSegment2D RelativeTo(TPoint2D origin, const TBezierSegment2D& bezier) {
  return {bezier.StartPt - origin, bezier.Control1 - origin, bezier.Control2 - origin, bezier.EndPt - origin};
}

}  // namespace

TCubicApproaches FindApproaches(const TBezierSegment2D& a, double from, double to, const TBezierSegment2D& b,
                                double tol) {
  const TBezierSegment2D localA = RelativeTo(a.StartPt, a);
  const TBezierSegment2D localB = RelativeTo(a.StartPt, b);
  TApproachSearch search(localA, localB, tol);
  search.Search({localA.Sub(from, to), from, to}, {localB});
  return std::move(search.Found);
}

}  // namespace dravik
