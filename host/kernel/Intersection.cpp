/*
 * Finds where curves meet a line, each other or themselves, and mostly returns the contacts in
 * order along the first curve or the line. The crossing itself is left to the curves' geometry;
 * the code here reduces overlaps to their ends and treats the seam of closed curves. The line
 * search adds to Items from call to call, while the curve searches return fresh lists.
 */
#include "host/kernel/Intersection.h"

#include <algorithm>

#include "host/kernel/ZorPolyCurve.h"

namespace dravik {
namespace {

void SortAlongFirst(std::vector<TCrossing>& crossings) {
  std::stable_sort(crossings.begin(), crossings.end(),
                   [](const TCrossing& a, const TCrossing& b) { return a.ParamA < b.ParamA; });
}

// On a closed curve both ends are one point, so with an end parameter of 4 a contact at 4 becomes
// 0. This has to happen before sorting.
double SeamAsZero(const TZorCurve& curve, double param) {
  return curve.GetIsClosed() && param >= curve.EndParam() ? 0 : param;
}

/// The points and the ends of the overlaps. A stretch that runs across the seam of `curve` has no end there.
std::vector<TCrossing> AllContacts(const TZorCurve& curve, TCrossings crossings) {
  const std::vector<TOverlap>& overlaps = crossings.Overlaps;
  // Relies on overlaps in order along the curve. With an end parameter of 4, overlaps 0 to 1 and 3
  // to 4 are one stretch, and only 1 and 3 remain as contacts. A single overlap all the way round
  // leaves none.
  const bool spansSeam = curve.GetIsClosed() && !overlaps.empty() && fEqual(overlaps.front().From.ParamA, 0) &&
                         fEqual(overlaps.back().To.ParamA, curve.EndParam());
  std::vector<TCrossing> contacts = std::move(crossings.Points);
  for (const TOverlap& overlap : overlaps) {
    if (!spansSeam || &overlap != &overlaps.front()) contacts.push_back(overlap.From);
    if (!spansSeam || &overlap != &overlaps.back()) contacts.push_back(overlap.To);
  }
  for (TCrossing& contact : contacts) contact.ParamA = SeamAsZero(curve, contact.ParamA);
  SortAlongFirst(contacts);
  return contacts;
}

}  // namespace

int TZorLineShapeIntersects::CheckIntersect(const TShapePtr& shape, const TLine2D& line) {
  return CheckIntersect(TZorShapeList{shape}, line);
}

int TZorLineShapeIntersects::CheckIntersect(const TZorShapeList& shapes, const TLine2D& line) {
  return CheckIntersect(OfClass<TZorCurve>(shapes), line);
}

int TZorLineShapeIntersects::CheckIntersect(const TCurveList& curves, const TLine2D& line) {
  // Written as a negation so that a length that is not a number is turned away too.
  if (!(line.Length() > 0)) return 0;
  const int countBefore = CountOf(Items);
  // The box of a level or upright line has no area, so it is widened to catch curves that just
  // touch it.
  const TRect2D reach = line.GetBoundBox().InflatedRect(kDefaultEpsilon);
  for (const TCurvePtr& curve : curves) {
    if (curve->IsDeleted() || !reach.IntersectWith(curve->GetBoundBox())) continue;
    for (const TCrossing& contact : AllContacts(*curve, curve->Geometry().CrossWith(TLABSegline(line)))) {
      Items.push_back({curve, contact.ParamB, contact.ParamA});
    }
  }
  if (CountOf(Items) > countBefore) {
    // Sorts earlier finds in with the new ones, so the new items are not necessarily the last; the
    // result counts only the new.
    std::stable_sort(Items.begin(), Items.end(),
                     [](const auto& a, const auto& b) { return a.ParamOnLine < b.ParamOnLine; });
  }
  return CountOf(Items) - countBefore;
}

std::vector<TCrossing> TZorCurveIntersects::CheckIntersect(const TZorCurve& a, const TZorCurve& b, double tol) {
  // Overlaps are ignored here, whereas CheckIntersectNew also reports their ends.
  return a.Geometry().CrossWith(b.Geometry(), tol).Points;
}

std::vector<TCrossing> TZorCurveIntersects::CheckIntersectNew(const TZorCurve& a, const TZorCurve& b, double tol) {
  return AllContacts(a, a.Geometry().CrossWith(b.Geometry(), tol));
}

std::vector<TCrossing> TZorCurveIntersects::CalcSelfIntersect(const TZorCurve& curve, double tol) {
  const TCrossings crossings = curve.Geometry().SelfCrossings(tol);
  std::vector<TCrossing> passes;
  // Each crossing is entered once for either pass, with the parameters swapped: one at 1.2 and 3.7
  // is met at both places on a walk along the curve.
  const auto addBothPasses = [&](const TCrossing& crossing) {
    passes.push_back(crossing);
    passes.push_back({crossing.Point, crossing.ParamB, crossing.ParamA, crossing.IsTangent});
  };
  for (const TCrossing& crossing : crossings.Points) addBothPasses(crossing);
  for (const TOverlap& overlap : crossings.Overlaps) {
    addBothPasses(overlap.From);
    addBothPasses(overlap.To);
  }
  if (curve.GetIsClosed() && dynamic_cast<const TZorPolyCurve*>(&curve)) {
    // The closing point of a closed poly curve is listed as a contact too, at 0 and at the end
    // parameter, which is not folded to 0 here.
    addBothPasses({curve.GetStartPoint(), 0, curve.EndParam()});
  }
  SortAlongFirst(passes);
  return passes;
}

}  // namespace dravik
