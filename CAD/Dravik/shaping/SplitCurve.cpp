/*
 * Cuts a stretch out of a curve, with a rule for its parameters that depends on the class. A
 * circle takes the path of closed curves and its arc is then wrapped in a polyline, so that the
 * closing step, which acts on poly-curves alone, reaches it too. A null from a helper is passed on
 * to the caller.
 */
#include "CAD/Dravik/shaping/SplitCurve.h"

#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik::shaping {
namespace {

TCurvePtr ClosedCurvePiece(const TZorCurve& curve, double from, double to) {
  // From the very end to the very start is no way at all, though both name the seam.
  if (fEqual(from, curve.EndParam()) && fEqual(to, 0)) return nullptr;
  // Nearly equal parameters are made exactly equal: from 2 to 2 plus a rounding error then means
  // once round, not a sliver.
  return curve.SubForward(from, fEqual(from, to) ? from : to);
}

TCurvePtr OpenCurvePiece(const TZorCurve& curve, double t1, double t2) {
  return fEqual(t1, t2) ? nullptr : curve.Sub(std::min(t1, t2), std::max(t1, t2));
}

TCurvePtr CirclePiece(const TZorCurve& circle, double from, double to) {
  const auto arc = As<TZorArc>(ClosedCurvePiece(circle, from, to));
  if (!arc) return nullptr;
  auto piece = std::make_shared<TZorLwPolyline>();
  piece->AssignStyle(circle);
  piece->AddArc(arc->ToArc2D());
  return piece;
}

TCurvePtr Piece(const TZorCurve& curve, double t1, double t2) {
  if (dynamic_cast<const TZorCircle*>(&curve)) return CirclePiece(curve, t1, t2);
  if (dynamic_cast<const TZorPolyCurve*>(&curve))
    return curve.GetIsClosed() ? ClosedCurvePiece(curve, t1, t2) : OpenCurvePiece(curve, t1, t2);
  if (dynamic_cast<const TZorLine*>(&curve)) return OpenCurvePiece(curve, t1, t2);
  if (dynamic_cast<const TZorArc*>(&curve)) return fEqual(t1, t2) ? nullptr : curve.Sub(t1, t2);
  return nullptr;
}

}  // namespace

TCurvePtr GetSplitCurve(const TZorCurve& curve, double t1, double t2, bool close) {
  TCurvePtr piece = Piece(curve, t1, t2);
  if (const auto poly = As<TZorPolyCurve>(piece); poly && close) {
    // A piece that CheckClosed already finds closed needs no closing chord.
    if (!poly->CheckClosed()) poly->SetClosed(true);
    poly->SetFlagBit(TZorPolyCurve::kDirectionGivenBit, false);
  }
  return piece;
}

}  // namespace dravik::shaping
