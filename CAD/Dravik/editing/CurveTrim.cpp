/*
 * Splits a curve at its cutting points and answers either the piece around a picked position or
 * what is left without it. The constructor gathers and sorts the cutting parameters once, Pick
 * stores the position as a parameter of the same curve, and PickedPiece and Remainder read both
 * without changing them. Until Pick is called the position is parameter 0.
 */
#include "CAD/Dravik/editing/CurveTrim.h"

#include <algorithm>

#include "host/kernel/Intersection.h"
#include "host/kernel/ZorConnear.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorShapes.h"

namespace dravik::editing {
namespace {

constexpr double kTrivialPiece = 0.1;
constexpr double kTrivialLastSegment = 0.0001;
constexpr double kJoinDistance = 0.01;

/// The pieces that are worth cutting, closed where their ends meet. A piece without extent is null.
TCurveList WorthKeeping(TCurveList pieces) {
  // An emptied list is a valid result: the trim then leaves no curve, unlike the nullopt of
  // Remainder, which refuses the trim.
  std::erase_if(pieces, [](const TCurvePtr& piece) { return !piece || piece->IsTrivial(kTrivialPiece); });
  for (const auto& piece : OfClass<TZorPolyCurve>(pieces)) {
    piece->CheckClosed();
    const auto polyline = As<TZorLwPolyline>(piece);
    if (polyline && polyline->Geometry().Segments().back().Length() < kTrivialLastSegment) polyline->DeleteLastPoint();
  }
  return pieces;
}

}  // namespace

TCurveTrim::TCurveTrim(TCurvePtr curve, const TZorShapes& others) : FCurve(std::move(curve)) {
  const auto add = [&](const std::vector<TCrossing>& crossings) {
    // ParamA belongs to FCurve, which is the first argument of the intersection call.
    for (const TCrossing& crossing : crossings) FIntersects.push_back(crossing.ParamA);
  };
  const TRect2D box = FCurve->GetBoundBox();
  for (const TCurvePtr& other : others.LiveCurves()) {
    if (other != FCurve && box.IntersectWith(other->GetBoundBox(), kDefaultEpsilon))
      add(TZorCurveIntersects::CheckIntersectNew(*FCurve, *other));
  }
  add(TZorCurveIntersects::CalcSelfIntersect(*FCurve));
  if (FCurve->GetIsClosed() && Is<TZorPolyCurve>(FCurve)) {
    for (int vertex = 0; vertex < FCurve->Geometry().Count(); ++vertex) FIntersects.push_back(vertex);
  }
  // HasEnoughPoints reads the extremes from the two ends of the list, and the binary searches need
  // it ascending.
  std::sort(FIntersects.begin(), FIntersects.end());
}

void TCurveTrim::Pick(TPoint2D point) { FPicParam = FCurve->ParamAtPoint(point); }

/// It takes two different points to cut a piece out of a closed curve.
bool TCurveTrim::HasEnoughPoints() const {
  // One point is enough for an open curve, as it parts two sides. A closed one that is cut once,
  // or twice at the same parameter, has no piece to take out.
  return !FIntersects.empty() && (!FCurve->GetIsClosed() || fSmall(FIntersects.front(), FIntersects.back()));
}

bool TCurveTrim::IsBeforeFirst() const { return fSmall(FPicParam, FIntersects.front()); }

bool TCurveTrim::IsAfterLast() const { return fGreat(FPicParam, FIntersects.back()); }

TCurvePtr TCurveTrim::PickedPiece() const {
  if (!HasEnoughPoints()) return nullptr;
  if (IsBeforeFirst()) return FCurve->Sub(FCurve->StartParam(), FIntersects.front());
  if (IsAfterLast()) return FCurve->Sub(FIntersects.back(), FCurve->EndParam());
  const auto next = std::lower_bound(FIntersects.begin(), FIntersects.end(), FPicParam);
  // The search finds the first point not below the pick: with points 1, 2 and 4, a pick at 2.5
  // answers the piece from 2 to 4.
  return next == FIntersects.begin() || next == FIntersects.end() ? nullptr : FCurve->Sub(next[-1], *next);
}

std::optional<TCurveList> TCurveTrim::Remainder() const {
  if (!HasEnoughPoints()) return std::nullopt;
  const double start = FCurve->StartParam();
  const double end = FCurve->EndParam();
  if (IsBeforeFirst() || IsAfterLast()) {
    // Before the first and after the last point is the same piece here, since it runs across the
    // start. Cut at 1 and 4, a closed curve keeps 1 to 4 whether the pick is 0.5 or 5.
    if (FCurve->GetIsClosed()) return WorthKeeping({FCurve->Sub(FIntersects.front(), FIntersects.back())});
    return WorthKeeping(
        {IsBeforeFirst() ? FCurve->Sub(FIntersects.front(), end) : FCurve->Sub(start, FIntersects.back())});
  }

  // A pick on a cutting point chooses neither of its sides.
  const auto next = std::lower_bound(FIntersects.begin(), FIntersects.end(), FPicParam);
  if (next == FIntersects.begin() || next == FIntersects.end() || *next == FPicParam) return std::nullopt;
  if (FCurve->GetIsClosed()) return ClosedRemainder(next[-1], *next);
  return WorthKeeping({FCurve->Sub(start, next[-1]), FCurve->Sub(*next, end)});
}

/// One open curve, joined across the seam.
std::optional<TCurveList> TCurveTrim::ClosedRemainder(double from, double to) const {
  if (fEqual(from, to)) return std::nullopt;
  const TCurvePtr before = FCurve->Sub(FCurve->StartParam(), from);
  const TCurvePtr after = FCurve->Sub(to, FCurve->EndParam());
  // A piece that begins or ends at the seam leaves a single run, so there is nothing to join.
  if (fEqual(from, FCurve->StartParam())) return WorthKeeping({after});
  if (fEqual(to, FCurve->EndParam())) return WorthKeeping({before});
  if (!before || !after) return WorthKeeping({before, after});
  const std::vector<TJoinedCurve> joined = TZorConnear::Join({before, after}, kJoinDistance);
  // If the two runs do not join into one curve, the trim is refused.
  if (joined.size() != 1) return std::nullopt;
  return TCurveList{joined.front().Curve};
}

}  // namespace dravik::editing
