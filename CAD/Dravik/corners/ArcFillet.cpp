// Fillets with an arc for a leg. The centre lies where the legs' offsets cross; which offsets, is found by trial.

#include "CAD/Dravik/corners/CornerSolvers.h"

namespace dravik::corners {
namespace {

/// The parameter of the foot of `point`, if that lies strictly inside the leg.
std::optional<double> InnerFoot(const TZorLwPolySegment& leg, TPoint2D point) {
  const double param = leg.IsLine() ? leg.Line().ParamOfPoint(point) : leg.Arc().ParamOfPoint(point);
  return fGreat(param, 0) && fSmall(param, 1) ? std::optional(param) : std::nullopt;
}

TZorLwPolySegment AsPolySegment(const TLABSegline& piece) {
  return {piece.StartPoint(), piece.EndPoint(), piece.Bulge()};
}

/// The fillet about the crossing of two offsets that lies nearer to the corner.
std::optional<TPolyCorner> FilletAbout(const TCircleContact& centres, const TZorLwPolySegment& seg1,
                                       const TZorLwPolySegment& seg2) {
  if (centres.Points.empty()) return std::nullopt;
  const TPoint2D first = centres.Points.front();
  const TPoint2D last = centres.Points.back();
  const TPoint2D centre = first.DistanceTo(seg1.EndPt) < last.DistanceTo(seg1.EndPt) ? first : last;
  const auto param1 = InnerFoot(seg1, centre);
  const auto param2 = InnerFoot(seg2, centre);
  if (!param1 || !param2) return std::nullopt;

  const TLABSegline in = seg1.ToSegline().Sub(0, *param1);
  const TLABSegline out = seg2.ToSegline().Sub(*param2, 1);
  TArc2D arc = TArc2D::CreateCenter(centre, in.EndPoint(), out.StartPoint(), true);
  if (arc.SweepAngle > kPi) arc = TArc2D::CreateCenter(centre, in.EndPoint(), out.StartPoint(), false);
  // An arc of nearly a full turn also touches circles on the wrong side, where the cut would have to turn back.
  if (arc.TangentVector(0).DotMul(in.TangentVector(1)) < 0 || arc.TangentVector(1).DotMul(out.TangentVector(0)) < 0)
    return std::nullopt;
  return TPolyCorner{AsPolySegment(in), {{in.EndPoint(), out.StartPoint(), arc.Bulge()}}, AsPolySegment(out)};
}

}  // namespace

std::optional<TPolyCorner> TRoundCorner::TryCorner(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                                   double radius) {
  if (seg1.IsLine() && seg2.IsLine()) return TryCornerLineLine(seg1, seg2, radius, true);
  if (!(radius > 0)) return std::nullopt;
  return seg1.IsLine() || seg2.IsLine() ? TryCornerLineArc(seg1, seg2, radius) : TryCornerArcArc(seg1, seg2, radius);
}

std::optional<TPolyCorner> TRoundCorner::TryCornerArcArc(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                                         double radius) {
  const TArc2D arc1 = seg1.Arc();
  const TArc2D arc2 = seg2.Arc();
  for (const auto& [side1, side2] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
    const TCircle2D offset1{arc1.Center, arc1.Radius + side1 * radius};
    const TCircle2D offset2{arc2.Center, arc2.Radius + side2 * radius};
    if (offset1.Radius <= 0 || offset2.Radius <= 0) continue;
    if (auto corner = FilletAbout(offset1.Intersect(offset2), seg1, seg2)) return corner;
  }
  return std::nullopt;
}

std::optional<TPolyCorner> TRoundCorner::TryCornerLineArc(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                                          double radius) {
  const TLine2D line = (seg1.IsLine() ? seg1 : seg2).Line();
  const TArc2D arc = (seg1.IsLine() ? seg2 : seg1).Arc();
  const TPoint2D left = line.GetDirection().RotateCcw90() * radius;
  for (const double offsetRadius : {arc.Radius + radius, arc.Radius - radius}) {
    if (offsetRadius <= 0) continue;
    const TCircle2D offset{arc.Center, offsetRadius};
    for (const TPoint2D shift : {left, -left}) {
      const TLine2D shifted{line.StartPt + shift, line.EndPt + shift};
      if (auto corner = FilletAbout(offset.Intersect(shifted), seg1, seg2)) return corner;
    }
  }
  return std::nullopt;
}

}  // namespace dravik::corners
