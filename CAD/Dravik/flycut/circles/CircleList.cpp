/*
 * Builds fly-cut chains from a run of circles and swaps them into the drawing. BuildResult thins
 * the circles, then walks them in order: Extend tries to fly on from the last chain, and where it
 * cannot, AddFirst opens a new one. A final pass offers circles that stayed alone to the chain
 * before them. A circle is cut from its path start round to the same point, so the choice of that
 * start also fixes where the next flight leaves. The obstacles are shared by reference and grow
 * along the way, so the order of these steps matters.
 */
#include "CAD/Dravik/flycut/circles/CircleList.h"

#include <algorithm>

#include "CAD/Dravik/flycut/FlyScanBlock.h"
#include "CAD/Dravik/flycut/FlyScanParams.h"
#include "CAD/Dravik/flycut/FlyTechnology.h"
#include "CAD/Dravik/flycut/circles/CircleConnection.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorInsert.h"
#include "host/view/ShapeSwap.h"

namespace dravik::flycut {
namespace {

constexpr double kMinRadius = 0.25;
constexpr double kLengthSlack = 0.0001;
/// Up to this sine a turn counts as none, or as a half turn.
constexpr double kStraightSine = 0.001;

bool IsTooLong(const TCircleConnection& tangent) {
  return fGreat(tangent.ConnLine.Length(), FlyScanParams().MaxScanLineLength + kLengthSlack);
}

// Circles that touch, overlap or lie one inside the other all fail: radii 5 and 3 need centres
// more than 8 apart.
bool AreApart(const TZorCircle& a, const TZorCircle& b) {
  return fGreat(a.GetCenterPoint().DistanceTo(b.GetCenterPoint()), a.GetRadius() + b.GetRadius());
}

TCirclePtr CopyStartingAt(const TZorCircle& circle, TPoint2D start) {
  TCirclePtr copy = CloneOf(circle);
  copy->SetPathStart(start);
  return copy;
}

}  // namespace

TCirclePtr TCircleList::TChain::LastCircle() const { return As<TZorCircle>(Path.back()); }

TCircleList::TCircleList(TCircles circles, bool reserveMicon, bool checkValid, TFlyObstacles& holes)
    : FCircles(std::move(circles)), FReserveMicon(reserveMicon), FCheckValid(checkValid), FHoleRTree(holes) {}

bool TCircleList::BuildResult(const TCircleSources& sources) {
  RemoveOverlap();
  for (int i = 0; i < CountOf(FCircles); ++i) {
    const TCircleSource& source = sources.at(FCircles[i].get());
    if (i == 0 || !Extend(i, source)) AddFirst(*FCircles[i], source);
    // The circle joins the obstacles only after the flight to it has been tried, since that flight
    // ends on it and would count as a crossing. The circle before it is already an obstacle, but
    // contact at the start of a flight is exempt.
    AddHole(FCircles[i]);
  }
  AttachLoneCircles();
  return !FOrderedShapeLists.empty();
}

bool TCircleList::HasFlight() const { return !std::ranges::all_of(FOrderedShapeLists, &TChain::IsLone); }

void TCircleList::Commit(TShapeSwap& swap) const {
  for (const TChain& chain : FOrderedShapeLists) {
    const TShapePtr& first = chain.Path.front();
    const TShapePtr result =
        chain.IsLone() ? first : PlaceFlyScanBlock(NewFlyScanBlock(), chain.Path, first->GetChannelPort());
    // The result goes in before the sources are removed, because one of them marks the place. With
    // orders 4, 9 and 2 it goes behind the curve of order 9.
    swap.AddAfter(*std::ranges::max_element(chain.Sources, {}, &TCircleSource::Order)->Curve, result);
    for (const TCircleSource& source : chain.Sources) swap.Remove(source.Curve);
  }
}

/// Drops the tiny circles, and of two neighbours that touch the earlier one, so that neighbours always have a tangent.
void TCircleList::RemoveOverlap() {
  TCircles kept;
  // Runs backwards so that kept.back() is the next circle to be cut. With radius 5 and centres at
  // 0, 8 and 20 on a line, 20 stays, 8 stays (12 apart) and 0 goes (8 apart).
  for (auto circle = FCircles.rbegin(); circle != FCircles.rend(); ++circle) {
    if (fGreat((*circle)->GetRadius(), kMinRadius) && (kept.empty() || AreApart(**circle, *kept.back()))) {
      kept.push_back(*circle);
    } else {
      AddHole(*circle);
    }
  }
  FCircles.assign(kept.rbegin(), kept.rend());
}

void TCircleList::AddHole(const TCirclePtr& circle) {
  if (FCheckValid) FHoleRTree.Add(circle);
}

void TCircleList::AddFirst(const TZorCircle& circle, const TCircleSource& source) {
  TChain& chain = FOrderedShapeLists.emplace_back();
  // Taken before this circle is added itself, so that its own entry lies outside the count.
  chain.EarlierHoles = FHoleRTree.Count();
  AddToBlock(chain, CloneOf(circle), source);
}

void TCircleList::AddToBlock(TChain& chain, const TCirclePtr& copy, const TCircleSource& source) const {
  copy->SetLeadIn(TZorLeadParam::Default());
  copy->SetLeadOut(TZorLeadParam::Default());
  CopyMicroConnects(*copy, FReserveMicon);
  chain.Path.push_back(copy);
  chain.Sources.push_back(source);
}

bool TCircleList::Extend(int index, const TCircleSource& source) {
  TChain& chain = FOrderedShapeLists.back();
  const TCirclePtr previous = chain.LastCircle();
  const TCircleConnection tangent(*previous, *FCircles[index]);
  if (IsTooLong(tangent)) return false;

  // The first circle of a chain may start anywhere, but keeps its own start if it stays alone.
  const TCirclePtr from = chain.IsLone() ? CopyStartingAt(*previous, tangent.ConnLine.StartPt) : previous;
  const TLink link = CalcLink(*from, chain.CutEnd, tangent, index);
  if (!link.Flight) return false;

  // Only now, with the flight found, is the first circle of the chain turned: its cut has to end
  // where the flight begins.
  if (chain.IsLone()) previous->SetPathStart(tangent.ConnLine.StartPt);
  chain.Path.push_back(AsFlyGap(link.Flight, previous->GetChannelPort()));
  AddToBlock(chain, link.Circle, source);
  chain.CutEnd = link.CutEnd;
  return true;
}

/// Chooses the cut start of circle `index`, with an eye to the circle after it, and finds the flight to there.
TCircleList::TLink TCircleList::CalcLink(const TZorCircle& from, TCutEnd cutEnd, const TCircleConnection& tangent,
                                         int index) const {
  const TZorCircle& circle = *FCircles[index];
  const TPoint2D arrival = tangent.ConnLine.EndPt;
  const auto flyTo = [&](TPoint2D start, TCutEnd newCutEnd) {
    const TCirclePtr copy = CopyStartingAt(circle, start);
    return TLink{CalcConnect(from, *copy), copy, newCutEnd};
  };
  if (index + 1 == CountOf(FCircles)) return flyTo(arrival, TCutEnd::AtTangent);

  const TCircleConnection onward(circle, *FCircles[index + 1]);
  const TPoint2D departure = onward.ConnLine.StartPt;
  // The last cut ended well before its tangent, so there is no straight way along it. A curve
  // leads to the departure point instead, from which the next flight can leave straight.
  if (cutEnd == TCutEnd::Pending) return flyTo(departure, TCutEnd::AtTangent);

  // How far the circle turns from arrival to departure. At 90 degrees the sine is 1, and the
  // flight at the end of this method follows the circle round to the departure point. At 270
  // degrees it is -1, so the cut starts on arrival and its end is marked as pending for the next
  // link.
  const double turn = CalcTurnAngle(tangent.AngleB, onward.AngleA, circle.IsClockwise());
  if (std::sin(turn) < -kStraightSine) return flyTo(arrival, TCutEnd::Pending);
  if (std::sin(turn) <= kStraightSine)
    return flyTo(arrival, std::cos(turn) < 0 ? TCutEnd::HalfTurnAway : TCutEnd::AtTangent);
  // After a half turn the head is on the far side of the last circle, not where the tangent begins.
  if (cutEnd == TCutEnd::HalfTurnAway) return flyTo(departure, TCutEnd::AtTangent);

  const TCirclePtr copy = CopyStartingAt(circle, departure);
  const TArc2D arc = TArc2D::CreateRadius(arrival, departure, circle.GetRadius(), !circle.IsClockwise());
  return {CalcConnect1(from, *copy, tangent.ConnLine, arc), copy, TCutEnd::AtTangent};
}

/// A circle that has stayed alone need not suit a successor, which gives it a second chance with the chain before it.
void TCircleList::AttachLoneCircles() {
  // Goes from last to first, so that a chain is emptied only after it has had its chance to take
  // in its successor. The other way round, Attach could ask a path that was just cleared for its
  // last circle.
  for (int i = CountOf(FOrderedShapeLists) - 1; i > 0; --i) {
    TChain& chain = FOrderedShapeLists[i];
    if (chain.IsLone() && Attach(FOrderedShapeLists[i - 1], chain)) chain.Path.clear();
  }
  std::erase_if(FOrderedShapeLists, [](const TChain& chain) { return chain.Path.empty(); });
}

bool TCircleList::Attach(TChain& chain, const TChain& lone) {
  const TCirclePtr from = chain.LastCircle();
  const TCirclePtr circle = lone.LastCircle();
  const TCircleConnection tangent(*from, *circle);
  if (IsTooLong(tangent)) return false;

  if (chain.IsLone()) from->SetPathStart(tangent.ConnLine.StartPt);
  const TCirclePtr copy = CopyStartingAt(*circle, tangent.ConnLine.EndPt);
  // By now the obstacles include this circle and later ones, which are cut after the flight. With
  // 7 obstacles at the outset, none dropped, and this as the fifth circle, the limit is 11: ids 0
  // to 10 count, its own id 11 does not. The limit must be gone again before any return.
  FHoleLimit = lone.EarlierHoles;
  const TCurvePtr flight = CalcConnect(*from, *copy);
  FHoleLimit.reset();
  if (!flight) return false;

  chain.Path.push_back(AsFlyGap(flight, from->GetChannelPort()));
  chain.Path.push_back(copy);
  chain.Sources.push_back(lone.Sources.front());
  return true;
}

}  // namespace dravik::flycut
