/*
 * Runs one set of operations over a line, an arc or a cubic by branching on the kind and handing
 * the work to that shape's own type. The two ends are stored for every kind and an arc is kept
 * beside them, so code that changes an arc segment must change both together. An arc's ends are
 * reported from the stored points, not computed again, which keeps neighbouring segments joined
 * exactly.
 */
#include "host/types/LABSegline.h"

namespace dravik {
namespace {

/// Below this bulge the centre is so far away that its rounding error exceeds the height of the arc.
constexpr double kSmallestBulge = 1e-8;
// Serves as radians in IsCircle and as a fraction of a piece in PieceCount.
constexpr double kFullTurnTol = 1e-9;
// Keeps the count finite when the allowed turn is 0 and the division gives infinity.
constexpr double kMaxArcPieces = 1 << 17;

/// Into how many equal pieces an arc falls if none may turn further than `maxTurn`.
int PieceCount(const TArc2D& arc, double maxTurn) {
  if (!std::isfinite(arc.Length())) return 1;
  // The slack stops rounding from adding a piece: a half turn in quarter turns gives 2 - 1e-9,
  // which rounds up to 2, even if the division came out a hair above 2.
  const double count = std::abs(arc.SweepAngle) / maxTurn - kFullTurnTol;
  return count > 1 ? Ceil(std::min(count, kMaxArcPieces)) : 1;
}

/// The area between an arc and its chord, signed like the sweep.
double SegmentArea(const TArc2D& arc) {
  const double sweep = arc.SweepAngle;
  // The difference cancels for flat arcs; its series does not.
  const double excess = std::abs(sweep) < 1e-2 ? sweep * Sqr(sweep) / 6 * (1 - Sqr(sweep) / 20 * (1 - Sqr(sweep) / 42))
                                               : sweep - std::sin(sweep);
  // The sector less its triangle, R^2 (a - sin a) / 2. A full turn of radius 1 gives 2 pi / 2 =
  // pi.
  return Sqr(arc.Radius) * excess / 2;
}

/// The area between a cubic and its chord, positive where the cubic lies to the right.
double SegmentArea(const TBezierSegment2D& bezier) {
  const TPoint2D first = bezier.Control1 - bezier.StartPt;
  const TPoint2D second = bezier.Control2 - bezier.StartPt;
  const TPoint2D end = bezier.EndPt - bezier.StartPt;
  // Taking the points relative to the start drops the terms that hold it. Controls (0, 1) and (1,
  // 1) with the end (1, 0) give 0.15 * (-1 - 1 - 2) = -0.6, negative because the curve lies to the
  // left.
  return 0.15 * (first.CrossMul(second) + first.CrossMul(end) + 2 * second.CrossMul(end));
}

}  // namespace

TLABSegline::TLABSegline(const TArc2D& arc) : FKind(TSegKind::Arc), FStart(arc.StartPoint()), FArc(arc) {
  // Computing the end of a full turn could miss the start by a rounding error and leave the circle
  // open.
  FEnd = std::abs(arc.SweepAngle) == kTwoPi ? FStart : arc.EndPoint();
}

TLABSegline::TLABSegline(const TBezierSegment2D& bezier)
    : FKind(TSegKind::Bezier),
      FStart(bezier.StartPt),
      FEnd(bezier.EndPt),
      FControl1(bezier.Control1),
      FControl2(bezier.Control2) {}

TLABSegline TLABSegline::FromBulge(TPoint2D start, TPoint2D end, double bulge) {
  TLABSegline segment = TLine2D{start, end};
  // Equal ends have no chord to bend, so they stay a line without length whatever the bulge; a
  // full circle cannot be made this way.
  if (std::abs(bulge) < kSmallestBulge || start == end) return segment;
  segment.FKind = TSegKind::Arc;
  segment.FArc = TArc2D::CreateBulge(start, end, bulge);
  return segment;
}

bool TLABSegline::IsCircle() const { return IsArc() && std::abs(FArc.SweepAngle) >= kTwoPi - kFullTurnTol; }

bool TLABSegline::IsStraight(double tol) const { return IsLine() || (IsBezier() && ToBezier().IsLinear(tol)); }

bool TLABSegline::IsPoint(double tol) const {
  // The length decides, not the ends, because a full circle also starts and ends at one point.
  if (IsArc()) return FArc.Length() <= tol;
  return FStart.Equals(FEnd, tol) && (IsLine() || (FStart.Equals(FControl1, tol) && FStart.Equals(FControl2, tol)));
}

std::vector<TBezierSegment2D> TLABSegline::ToBeziers(double tol) const {
  if (IsLine()) return {TBezierSegment2D::Straight(FStart, FEnd)};
  if (IsBezier()) return {ToBezier()};
  // A cubic strays from an arc of turn a by less than R a^6 / 54000, up to a quarter turn.
  const double maxTurn = std::pow(54000 * std::fmax(tol / FArc.Radius, 1e-16), 1.0 / 6);
  // The bound on the error, solved for the turn: radius 1 and tolerance 1e-4 allow 5.4^(1/6),
  // about 1.32 radians, so a circle takes 5 pieces.
  const int count = PieceCount(FArc, std::fmin(maxTurn, kHalfPi));
  // The handle length for a piece of turn a is 4/3 R tan(a / 4), about 0.5523 R for a quarter
  // turn. The sweep loses its sign here because the tangents already point along the travel.
  const double handle = 4.0 / 3 * FArc.Radius * std::tan(std::abs(FArc.SweepAngle) / count / 4);
  std::vector<TBezierSegment2D> beziers;
  for (int i = 0; i < count; ++i) {
    const double from = static_cast<double>(i) / count;
    const double to = static_cast<double>(i + 1) / count;
    // Neighbouring pieces evaluate the same fraction and so share their joint exactly, and the
    // outermost points are the stored ends.
    const TPoint2D start = PointByParam(from);
    const TPoint2D end = PointByParam(to);
    beziers.push_back({start, start + FArc.TangentVector(from) * handle, end - FArc.TangentVector(to) * handle, end});
  }
  return beziers;
}

TPoint2D TLABSegline::PointByParam(double param) const {
  if (param == 0) return FStart;
  if (param == 1) return FEnd;
  if (IsLine()) return Lerp(FStart, FEnd, param);
  return IsArc() ? FArc.EvalPoint(param) : ToBezier().EvalPoint(param);
}

TPoint2D TLABSegline::TangentVector(double param) const {
  if (IsLine()) return ToLine().GetDirection();
  if (IsBezier()) return ToBezier().TangentVector(param);
  return FArc.Length() > 0 ? FArc.TangentVector(param) : TPoint2D{};
}

double TLABSegline::Length() const {
  if (IsLine()) return ToLine().Length();
  return IsArc() ? FArc.Length() : ToBezier().CurveLength();
}

double TLABSegline::LengthAtParam(double param) const {
  // Lines and arcs run at an even speed, so length grows in proportion to the parameter; a cubic
  // does not.
  return IsBezier() ? ToBezier().CurveLength(0, param) : Length() * param;
}

double TLABSegline::ParamOfLength(double length) const {
  if (IsBezier()) return ToBezier().ParamOfLength(length);
  // The negated test also sends NaN to 0. Below, a segment without length never reaches the
  // division, because no positive length is less than 0.
  if (!(length > 0)) return 0;
  const double total = Length();
  return length < total ? length / total : 1;
}

bool TLABSegline::IsWithin(const TRect2D& box) const {
  if (!box.Contains(FStart) || !box.Contains(FEnd)) return false;
  switch (FKind) {
    case TSegKind::Line: return true;
    // A cubic stays inside the hull of its four points, so testing them is enough. It may refuse a
    // curve that itself fits.
    case TSegKind::Bezier: return box.Contains(FControl1) && box.Contains(FControl2);
    case TSegKind::Arc:
      return FArc.Center.IsFinite() && std::isfinite(FArc.Radius) && std::isfinite(FArc.StartAngle) &&
             std::isfinite(FArc.SweepAngle) && box.Contains(BoundBox());
  }
  return false;
}

TRect2D TLABSegline::BoundBox() const {
  if (IsBezier()) return ToBezier().GetBoundBox();
  // Starting from the chord's box takes in the stored ends, which may differ from the arc's
  // computed ones by rounding.
  TRect2D box = ToLine().GetBoundBox();
  if (IsArc()) box.Extend(FArc.GetBoundBox());
  return box;
}

TNearestPoint TLABSegline::GetClosedPointTo(TPoint2D point) const {
  if (IsLine()) return ToLine().GetClosedPointTo(point);
  if (IsBezier()) return ToBezier().GetClosedPointTo(point);
  if (point == FStart) return {point, 0, 0};
  if (point == FEnd) return {point, 1, 0};
  const TNearestPoint nearest = FArc.GetClosedPointTo(point);
  if (nearest.Param != 0 && nearest.Param != 1) return nearest;
  // The arc answered with one of its computed ends, so the stored end replaces it and the distance
  // is measured again.
  const TPoint2D end = PointByParam(nearest.Param);
  return {end, nearest.Param, end.DistanceTo(point)};
}

double TLABSegline::SweptArea(TPoint2D origin) const {
  // The triangle from the origin to the chord; the area between chord and curve is added below. A
  // full circle has no chord, so its whole area comes from that second part.
  const double triangle = (FStart - origin).CrossMul(FEnd - FStart) / 2;
  if (IsLine()) return triangle;
  return triangle + (IsArc() ? SegmentArea(FArc) : SegmentArea(ToBezier()));
}

void TLABSegline::AppendSamples(double chordTol, std::vector<TPoint2D>& points) const {
  if (IsBezier()) {
    const std::vector<TPoint2D> samples = ToBezier().GetSamplePoints(chordTol);
    // The first sample is the start, which is not to be appended.
    points.insert(points.end(), samples.begin() + 1, samples.end());
    return;
  }
  if (IsArc()) {
    // A third of a turn at most, so that even a tiny circle keeps an area.
    const double maxTurn = 4 * std::asin(std::sqrt(std::fmax(chordTol, 0) / (2 * FArc.Radius)));
    // A chord over turn a strays by 2 R sin^2(a / 4). Radius 10 and tolerance 0.1 allow 0.283
    // radians, hence 23 pieces for a circle. A tolerance above the diameter makes asin return NaN,
    // and fmin then takes the third of a turn.
    const int count = PieceCount(FArc, std::fmin(maxTurn, kTwoPi / 3));
    for (int i = 1; i < count; ++i) points.push_back(FArc.EvalPoint(static_cast<double>(i) / count));
  }
  points.push_back(FEnd);
}

TLABSegline TLABSegline::Sub(double from, double to) const {
  if (IsBezier()) return ToBezier().Sub(from, to);
  TLABSegline part = *this;
  part.FStart = PointByParam(from);
  part.FEnd = PointByParam(to);
  // The arc is cut at the same parameters as the ends, so both still describe one stretch.
  if (IsArc()) part.FArc = FArc.Sub(from, to);
  return part;
}

// For a line or an arc, Sub(1, 0) swaps the stored ends without rounding.
TLABSegline TLABSegline::Reversed() const { return IsBezier() ? ToBezier().Reversed() : Sub(1, 0); }

TLABSegline TLABSegline::Transformed(const TMatrix2D& matrix) const {
  TLABSegline image = *this;
  image.FStart = matrix.Transform(FStart);
  image.FEnd = matrix.Transform(FEnd);
  if (IsBezier()) {
    image.FControl1 = matrix.Transform(FControl1);
    image.FControl2 = matrix.Transform(FControl2);
  } else if (IsArc()) {
    // A mirror reverses the turning, so angles count backwards from the image of the x axis.
    // Mirrored in the y axis, an arc from 0 with sweep pi/2 starts at pi with sweep -pi/2.
    const double sense = matrix.IsMirror() ? -1 : 1;
    image.FArc = {matrix.Transform(FArc.Center), FArc.Radius * matrix.XAxis.Length(),
                  FitRadian(matrix.XAxis.Angle() + sense * FArc.StartAngle), sense * FArc.SweepAngle};
  }
  return image;
}

}  // namespace dravik
