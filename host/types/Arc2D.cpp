#include "host/types/Arc2D.h"

#include <array>

namespace dravik {
namespace {

constexpr double kCollinearSine = 1e-12;

}  // namespace

std::optional<TCircle2D> TCircle2D::Through(TPoint2D a, TPoint2D b, TPoint2D c) {
  const TPoint2D toB = b - a;
  const TPoint2D toC = c - a;
  const double area = toB.CrossMul(toC);
  if (!(std::abs(area) > kCollinearSine * toB.Length() * toC.Length())) return std::nullopt;
  const TPoint2D toCenter = (toB * toC.SquaredLength() - toC * toB.SquaredLength()).RotateCcw90() / (2 * area);
  return TCircle2D{a + toCenter, toCenter.Length()};
}

TArc2D TArc2D::CreateAngle(TPoint2D center, double radius, double startAngle, double endAngle, bool counterClockwise) {
  const double turn = counterClockwise ? endAngle - startAngle : startAngle - endAngle;
  const double sweep = fEqual(turn, kTwoPi, 1e-12) ? kTwoPi : FitRadian(turn);
  return {center, radius, startAngle, counterClockwise ? sweep : -sweep};
}

TArc2D TArc2D::CreateCenter(TPoint2D center, TPoint2D start, TPoint2D end, bool counterClockwise) {
  const TPoint2D from = start - center;
  const TPoint2D to = end - center;
  return {center, from.Length(), from.Angle(), counterClockwise ? to.AngleFrom(from) : -from.AngleFrom(to)};
}

TArc2D TArc2D::CreateBulge(TPoint2D start, TPoint2D end, double bulge) {
  const TPoint2D chord = end - start;
  const TPoint2D toCenter = chord / 2 + chord.RotateCcw90() * ((1 / bulge - bulge) / 4);
  return {start + toCenter, toCenter.Length(), (-toCenter).Angle(), 4 * std::atan(bulge)};
}

TArc2D TArc2D::CreateRadius(TPoint2D start, TPoint2D end, double radius, bool counterClockwise) {
  const double halfChord = start.DistanceTo(end) / 2;
  if (halfChord == 0) return {start, 0, 0, 0};
  // A radius too small to span the chord gives the half circle.
  const double minor = 2 * std::asin(std::min(1.0, halfChord / std::abs(radius)));
  const double sweep = radius < 0 ? kTwoPi - minor : minor;
  return CreateBulge(start, end, std::tan((counterClockwise ? sweep : -sweep) / 4));
}

TRect2D TArc2D::GetBoundBox() const {
  constexpr std::array<TPoint2D, 4> kAxes{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
  TRect2D box = TRect2D::CreateNormalize(StartPoint(), EndPoint());
  const double lowest = FitRadian(std::min(StartAngle, EndAngle()));
  for (int quarter = 0; quarter < 8; ++quarter) {
    const double turn = quarter * kHalfPi - lowest;
    if (turn >= 0 && turn <= std::abs(SweepAngle)) box.Extend(Center + kAxes[quarter % 4] * Radius);
  }
  return box;
}

TPoint2D TArc2D::TangentVector(double param) const {
  return TPoint2D::Polar(IsClockwise() ? -1 : 1, StartAngle + SweepAngle * param).RotateCcw90();
}

double TArc2D::ParamOfPoint(TPoint2D point) const {
  const double sweep = std::abs(SweepAngle);
  if (sweep == 0) return 0;
  const double angle = (point - Center).Angle();
  const double turn = FitRadian(IsClockwise() ? StartAngle - angle : angle - StartAngle);
  return (turn - sweep > kTwoPi - turn ? turn - kTwoPi : turn) / sweep;
}

TNearestPoint TArc2D::GetClosedPointTo(TPoint2D point) const {
  const double param = std::clamp(ParamOfPoint(point), 0.0, 1.0);
  const TPoint2D foot =
      param > 0 && param < 1 && point != Center ? Center + (point - Center).Stretch(Radius) : EvalPoint(param);
  return {foot, param, foot.DistanceTo(point)};
}

}  // namespace dravik
