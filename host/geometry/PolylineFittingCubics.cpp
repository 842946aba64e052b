#include <algorithm>
#include <optional>

#include "host/geometry/PolylineFitting.h"

namespace dravik {
namespace {

/// A vertex that turns by more is a corner, however short its sides.
constexpr double kCornerAngle = DegToRad(30);
/// Directions are taken over this many tolerances, so that jitter within the tolerance does not count.
constexpr double kSightInTolerances = 5;
/// The shares of the tolerance for sampling the source and for fitting the samples; the rest covers what happens
/// between two probes.
constexpr double kSamplingShare = 0.1;
constexpr double kFittingShare = 0.8;
/// Samples per chord. A cubic could swing wide between two that lie far apart.
constexpr int kSamplesPerChord = 3;
constexpr int kMaxRefinements = 20;
/// Refining does not rescue a fit that misses by more tolerances than this, unless it is gaining fast.
constexpr double kHopeless = 4;
constexpr double kFastGain = 0.9;

/// A vertex of the source with the directions in which a cubic has to arrive there and to leave.
struct TKnot {
  TPoint2D Arriving;
  TPoint2D Leaving;
  bool IsCorner = true;
  int Sample = 0;
};

/// Fits one cubic with given end directions to a row of points by least squares, moving the parameter of each point
/// to its foot on the cubic between the rounds.
class TCubicFit {
 public:
  TCubicFit(std::vector<TPoint2D> points, TPoint2D leaving, TPoint2D arriving)
      : FPoints(std::move(points)), FLeaving(leaving), FArriving(arriving), FParams(FPoints.size()) {
    for (int i = 1; i < CountOf(FPoints); ++i) FParams[i] = FLength += FPoints[i].DistanceTo(FPoints[i - 1]);
    for (double& param : FParams) param /= FLength;
  }

  std::optional<TBezierSegment2D> Within(double tolerance) {
    double lastError = std::numeric_limits<double>::infinity();
    for (int round = 0; round < kMaxRefinements; ++round) {
      const TBezierSegment2D cubic = Solve();
      MoveParamsToFeet(cubic);
      const double error = Error(cubic);
      if (error <= tolerance) return cubic;
      if (error > kHopeless * tolerance && error > kFastGain * lastError) break;
      lastError = error;
    }
    return std::nullopt;
  }

 private:
  TBezierSegment2D WithHandles(double first, double second) const {
    return {FPoints.front(), FPoints.front() + FLeaving * first, FPoints.back() - FArriving * second, FPoints.back()};
  }

  TBezierSegment2D Solve() const {
    const TBezierSegment2D bare = WithHandles(0, 0);
    double aa = 0, ab = 0, bb = 0, aRest = 0, bRest = 0;
    for (int i = 0; i < CountOf(FPoints); ++i) {
      const double t = FParams[i];
      const TPoint2D a = FLeaving * (3 * t * Sqr(1 - t));
      const TPoint2D b = FArriving * (-3 * Sqr(t) * (1 - t));
      const TPoint2D rest = FPoints[i] - bare.EvalPoint(t);
      aa += a.DotMul(a);
      ab += a.DotMul(b);
      bb += b.DotMul(b);
      aRest += a.DotMul(rest);
      bRest += b.DotMul(rest);
    }
    const double determinant = aa * bb - ab * ab;
    if (determinant > 0) {
      const double first = (aRest * bb - bRest * ab) / determinant;
      const double second = (bRest * aa - aRest * ab) / determinant;
      if (std::min(first, second) > kDefaultEpsilon * FLength) return WithHandles(first, second);
    }
    return WithHandles(FLength / 3, FLength / 3);
  }

  void MoveParamsToFeet(const TBezierSegment2D& cubic) {
    for (int i = 1; i + 1 < CountOf(FPoints); ++i) {
      double& t = FParams[i];
      const TPoint2D speed = cubic.Derivative(t);
      if (speed != TPoint2D{}) t += (FPoints[i] - cubic.EvalPoint(t)).DotMul(speed) / speed.SquaredLength();
      t = std::clamp(t, FParams[i - 1], 1.0);
    }
  }

  /// Both ways: from the points to the cubic, and from the cubic between two points to their chord.
  double Error(const TBezierSegment2D& cubic) const {
    double error = 0;
    for (int i = 1; i < CountOf(FPoints); ++i) {
      const TPoint2D between = cubic.EvalPoint((FParams[i - 1] + FParams[i]) / 2);
      error = std::max({error, FPoints[i].DistanceTo(cubic.EvalPoint(FParams[i])),
                        TLine2D{FPoints[i - 1], FPoints[i]}.DistanceLimit(between)});
    }
    return error;
  }

  std::vector<TPoint2D> FPoints;
  TPoint2D FLeaving;
  TPoint2D FArriving;
  std::vector<double> FParams;
  double FLength = 0;
};

/// Walks a chain from corner to corner, covering each time as many segments with one cubic as the tolerance allows.
class TChainSmoother {
 public:
  TChainSmoother(TLABPolyline chain, bool closed, double tolerance)
      : FChain(std::move(chain)), FClosed(closed), FTolerance(tolerance), FSamples{FChain[0].StartPoint()} {
    for (int vertex = 0; vertex <= FChain.Count(); ++vertex) {
      if (vertex > 0) Sample(FChain[vertex - 1]);
      FKnots.push_back(KnotAt(vertex));
      FKnots.back().Sample = CountOf(FSamples) - 1;
    }
  }

  TLABPolyline Run() const {
    std::vector<TLABSegline> smooth;
    for (int from = 0, corner = 0; from < FChain.Count();) {
      while (corner <= from || (corner < FChain.Count() && !FKnots[corner].IsCorner)) ++corner;
      const TSpan span = LongestSpan(from, corner);
      smooth.push_back(span.Segment);
      from = span.To;
    }
    return TLABPolyline(std::move(smooth));
  }

 private:
  struct TSpan {
    int To = 0;
    TLABSegline Segment;
  };

  void Sample(const TLABSegline& segment) {
    std::vector<TPoint2D> ends;
    segment.AppendSamples(FTolerance * kSamplingShare, ends);
    for (const TPoint2D end : ends) {
      const TPoint2D start = FSamples.back();
      for (int i = 1; i <= kSamplesPerChord; ++i)
        FSamples.push_back(Lerp(start, end, static_cast<double>(i) / kSamplesPerChord));
    }
  }

  /// The chord from `vertex` to the point `length` further on (negative: back), in the direction of travel.
  TPoint2D Sight(int vertex, double length) const {
    double target = FChain.LengthAtParam(vertex) + length;
    if (FClosed) target -= FChain.Length() * std::floor(target / FChain.Length());
    return (FChain.PointByParam(FChain.ParamOfLength(target)) - FChain.PointByParam(vertex)) * Sign(length);
  }

  TKnot KnotAt(int vertex) const {
    const TLABSegline& before = FChain[Wrap(vertex - 1, FChain.Count())];
    const TLABSegline& after = FChain[Wrap(vertex, FChain.Count())];
    const double sight = std::min(kSightInTolerances * FTolerance, FChain.Length() / 8);
    const TPoint2D in =
        before.IsLine() ? Sight(vertex, -std::max(sight, before.Length())) : before.TangentVector(1) * before.Length();
    const TPoint2D out =
        after.IsLine() ? Sight(vertex, std::max(sight, after.Length())) : after.TangentVector(0) * after.Length();

    // Jitter turns sharply only up close, and the neighbours of a corner only from afar.
    const double turn = std::min(in.AngleBetween(out), before.TangentVector(1).AngleBetween(after.TangentVector(0)));
    // An arc through such vertices would stand this far off the sides.
    const double sagitta = std::min(before.Length(), after.Length()) * turn / 8;
    const bool isEnd = !FClosed && (vertex == 0 || vertex == FChain.Count());
    if (isEnd || turn > kCornerAngle || sagitta > FTolerance) return {in.Normal(), out.Normal()};
    // The longer side has the greater say, so that a straight edge stays straight up to a finely sampled fillet.
    const TPoint2D tangent = (in + out).Normal();
    return {tangent, tangent, false};
  }

  std::optional<TLABSegline> Fit(int from, int to) const {
    std::vector<TPoint2D> points(FSamples.begin() + FKnots[from].Sample, FSamples.begin() + FKnots[to].Sample + 1);
    const auto cubic =
        TCubicFit(std::move(points), FKnots[from].Leaving, FKnots[to].Arriving).Within(FTolerance * kFittingShare);
    if (!cubic) return std::nullopt;
    if (cubic->IsLinear()) return TLine2D{cubic->StartPt, cubic->EndPt};
    return *cubic;
  }

  /// Doubles the span until a fit fails, then bisects.
  TSpan LongestSpan(int from, int corner) const {
    TSpan best{from + 1, FChain[from]};
    if (best.Segment.IsLine()) best.Segment = Fit(from, from + 1).value_or(best.Segment);
    for (int failed = corner + 1; best.To + 1 < failed;) {
      const int to = failed > corner ? std::min(corner, 2 * best.To - from) : (best.To + failed) / 2;
      if (const auto segment = Fit(from, to))
        best = {to, *segment};
      else
        failed = to;
    }
    return best;
  }

  TLABPolyline FChain;
  bool FClosed;
  double FTolerance;
  std::vector<TPoint2D> FSamples;
  std::vector<TKnot> FKnots;
};

}  // namespace

TLABPolyline TPolylineFitting::FitCubics(const TLABPolyline& chain, double tolerance) {
  if (!chain.IsFinite() || !std::isfinite(chain.Length() + tolerance))
    throw ERangeError("Cannot smooth with a number that is not finite.");
  std::vector<TLABSegline> segments = chain.Segments();
  std::erase_if(segments, [](const TLABSegline& segment) { return segment.IsPoint(); });
  if (segments.empty()) return {};
  return TChainSmoother(TLABPolyline(std::move(segments)), chain.IsClosed(), std::max(tolerance, kDefaultEpsilon))
      .Run();
}

}  // namespace dravik
