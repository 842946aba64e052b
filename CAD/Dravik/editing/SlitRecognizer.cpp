#include "CAD/Dravik/editing/SlitRecognizer.h"

#include "host/types/MathUtils.h"

namespace dravik::editing {
namespace {

constexpr double kParallelAngleOffset = DegToRad(1);
/// The sine of 85 degrees: a turn with a larger one is a right angle.
constexpr double kConnectAngleOffset = 0.9961946980917455;
/// The sine of 179.9 degrees: a turn back with a smaller one is a reversal.
constexpr double kTwoLineAngleOffset = 0.0017453283658983;
/// A notch drawn exactly at a limit is no slit, however its coordinates were rounded.
constexpr double kRoundingNoise = 1e-9;

double Sine(const TLine2D& from, const TLine2D& to) { return from.GetDirection().CrossMul(to.GetDirection()); }

double Cosine(const TLine2D& from, const TLine2D& to) { return from.GetDirection().DotMul(to.GetDirection()); }

bool IsParallel(const TLine2D& a, const TLine2D& b) {
  return a.Vector().AngleBetween(b.Vector()) < kParallelAngleOffset;
}

bool HasFootOn(const TLine2D& side, TPoint2D point) {
  return TMathUtils::IsInRange(side.ParamOfPoint(point), 0, 1, kDefaultEpsilon);
}

/// The slit whose way out ends at `end`, beside its way in.
TSlit SlitEndingBeside(const TLine2D& in, TPoint2D end, TPoint2D depth) {
  const TPoint2D foot = in.GetClosedPointTo(end).Point;
  const TPoint2D middle = MidPoint(foot, end);
  return {foot, {foot, end}, {middle, middle + depth}};
}

/// The same slit for an outline that runs the other way.
TSlit Reversed(TSlit slit) {
  slit.Mouth = slit.Mouth.Reversed();
  return slit;
}

/// The slit whose way in starts at `start`, beside its way out.
TSlit SlitStartingBeside(const TLine2D& out, TPoint2D start, TPoint2D depth) {
  return Reversed(SlitEndingBeside(out, start, depth));
}

}  // namespace

/// Positive for a turn away from the enclosed area.
double TSlitRecognizer::ConcaveSine(const TLine2D& from, const TLine2D& to) const {
  return FClockwise ? Sine(from, to) : -Sine(from, to);
}

/// A U-turn of two concave right angles.
bool TSlitRecognizer::CheckIsConcave(const TLine2D& in, const TLine2D& bottom, const TLine2D& out) const {
  return ConcaveSine(in, bottom) > kConnectAngleOffset && ConcaveSine(bottom, out) > kConnectAngleOffset &&
         IsParallel(in, out.Reversed());
}

/// What two opposite right angles in a side do to the slit, in the direction of the outline.
TSlitRecognizer::TStep TSlitRecognizer::StepOf(const TLine2D& before, const TLine2D& step, const TLine2D& after) const {
  if (!IsParallel(before, after)) return TStep::None;
  const double first = ConcaveSine(before, step);
  const double second = ConcaveSine(step, after);
  if (first > kConnectAngleOffset && second < -kConnectAngleOffset) return TStep::Narrows;
  if (first < -kConnectAngleOffset && second > kConnectAngleOffset) return TStep::Widens;
  return TStep::None;
}

/// `point` lies beside `side`, less than the slit's width away.
bool TSlitRecognizer::IsNarrow(const TLine2D& side, TPoint2D point, bool coincide) const {
  const double width = side.DistanceLimit(point);
  return (fSmall(width, FParam.SlitWidth, kRoundingNoise) || (coincide && fEqual(width, 0))) && HasFootOn(side, point);
}

bool TSlitRecognizer::IsDeep(double depth) const { return fGreat(depth, FParam.SlitDepth, kRoundingNoise); }

std::optional<TSlit> TSlitRecognizer::CheckSlitIsValid(const TLine2D& in, const TLine2D& out, bool coincide) const {
  if (IsNarrow(in, out.EndPt, coincide) && IsDeep(out.Length()))
    return SlitEndingBeside(in, out.EndPt, in.Vector().Stretch(out.Length()));
  if (IsNarrow(out, in.StartPt, coincide) && IsDeep(in.Length()))
    return SlitStartingBeside(out, in.StartPt, in.Vector());
  return std::nullopt;
}

/// For a slit that is entered along its `plain` side and left along `inner`, the step and `outer`.
std::optional<TSlit> TSlitRecognizer::CheckSteppedSlit(const TLine2D& plain, const TLine2D& inner, const TLine2D& outer,
                                                       TStep step, TPoint2D inward) const {
  if (step == TStep::None || inner.Length() > plain.Length()) return std::nullopt;
  // The mouth is measured below. Where the step narrows the way to it, the inner part is the wider one.
  if (step == TStep::Narrows && !IsNarrow(plain, inner.EndPt)) return std::nullopt;
  const double depth = std::min(plain.Length(), inner.Length() + outer.Length());
  if (!IsDeep(depth)) return std::nullopt;

  if (IsNarrow(plain, outer.EndPt)) return SlitEndingBeside(plain, outer.EndPt, inward * depth);
  if (!HasFootOn(plain, outer.EndPt) && IsNarrow(outer, plain.StartPt))
    return SlitStartingBeside(outer, plain.StartPt, inward * depth);
  return std::nullopt;
}

std::optional<TSlit> TSlitRecognizer::CheckFiveLinesIsSlit(std::span<const TLine2D, 5> lines) const {
  const TPoint2D inward = lines[0].GetDirection();
  if (CheckIsConcave(lines[0], lines[1], lines[2]))
    return CheckSteppedSlit(lines[0], lines[2], lines[4], StepOf(lines[2], lines[3], lines[4]), inward);
  if (!CheckIsConcave(lines[2], lines[3], lines[4])) return std::nullopt;

  // The step is on the way in: seen from an outline that runs the other way, it is on the way out.
  const TLine2D inner = lines[2].Reversed();
  const TLine2D outer = lines[0].Reversed();
  const TSlitRecognizer backward(FParam, !FClockwise);
  const TStep step = backward.StepOf(inner, lines[1].Reversed(), outer);
  const std::optional<TSlit> slit = CheckSteppedSlit(lines[4].Reversed(), inner, outer, step, inward);
  return slit ? std::optional(Reversed(*slit)) : std::nullopt;
}

std::optional<TSlit> TSlitRecognizer::CheckThreeLinesIsSlit(const TLine2D& in, const TLine2D& bottom,
                                                            const TLine2D& out) const {
  return CheckIsConcave(in, bottom, out) ? CheckSlitIsValid(in, out, false) : std::nullopt;
}

std::optional<TSlit> TSlitRecognizer::CheckTwoLinesIsSlit(const TLine2D& in, const TLine2D& out) const {
  const bool coincide = Coincide(in, out);
  const double sine = ConcaveSine(in, out);
  const bool reverses = fGreat(sine, 0) && sine <= kTwoLineAngleOffset && Cosine(in, out) < kDefaultEpsilon;
  return coincide || reverses ? CheckSlitIsValid(in, out, coincide) : std::nullopt;
}

bool TSlitRecognizer::Coincide(const TLine2D& in, const TLine2D& out) {
  return fEqual(Sine(in, out), 0) && fEqual(Cosine(in, out), -1);
}

}  // namespace dravik::editing
