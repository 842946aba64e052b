/*
 * Splits a graph whose vertices are curves into connected parts and peels the outer loop off a
 * graph. FindConnectes and DeleteOuter both rebuild through Construct, which numbers the curves
 * anew, so an id holds only until the next rebuild, while curve pointers stay usable. FindOuter
 * walks from the lowest end and at each junction takes the exit that SortRound puts first.
 */
#include "CAD/Dravik/commonline/graphs/RulerGraph.h"

#include <algorithm>

#include "CAD/Dravik/commonline/graphs/JunctionOrder.h"
#include "host/geometry/TarjanComponents.h"
#include "host/kernel/ZorCurve.h"
#include "host/runtime/Sorting.h"

namespace dravik::commonline {
namespace {

/// Directions are taken this far from the end, where curves that leave a junction on one tangent have parted.
constexpr double kDerivParam = 0.001;
constexpr double kStraightDown = 3 * kHalfPi;

}  // namespace

std::vector<TRulerGraph> TRulerGraph::FindConnectes() const {
  std::vector<TRulerGraph> parts;
  for (TVertexIdList& component : TTarjanComponents(CloneAdjcent()).GetStrongConnectedCompnents()) {
    parts.push_back(Construct(std::move(component)));
  }
  return parts;
}

// The new graph starts with an empty FAddingCurve and FTraceIntoDict, as the constructor used here
// hands only the base its source.
TRulerGraph TRulerGraph::Construct(TVertexIdList scc) const {
  std::ranges::sort(scc);
  TRulerGraph part(this);
  for (const int id : scc) {
    const int newId = part.AddCurve(GetVertex(id));
    for (int entry = 0; entry < CountOf(FAdjList[id]); ++entry) {
      const auto neighbour = std::ranges::lower_bound(scc, FAdjList[id][entry]);
      if (neighbour == scc.end() || *neighbour != FAdjList[id][entry]) continue;
      // Because `scc` is sorted, a position in it is the new id: with ids 2, 5 and 9, neighbour 9
      // becomes 2, even while its curve is still to be added.
      part.AddEdgeNoErr(newId, static_cast<int>(neighbour - scc.begin()));
      part.FAdjType[newId].push_back(FAdjType[id][entry]);
    }
  }
  return part;
}

TCurveList TRulerGraph::DeleteOuter() {
  TCurveList loop;
  std::vector<bool> isInLoop(VertexCount());
  for (const int id : FindOuter()) {
    loop.push_back(GetVertex(id));
    isInLoop[id] = true;
  }
  TVertexIdList others;
  for (int id = 0; id < VertexCount(); ++id) {
    if (!isInLoop[id]) others.push_back(id);
  }
  TRulerGraph rest = Construct(std::move(others));
  // Only vertices and edges are replaced, so the FTraceIntoDict that FindOuter has just filled
  // stays, keyed by curves and not by the old ids.
  FVertices = std::move(rest.FVertices);
  FAdjList = std::move(rest.FAdjList);
  FAdjType = std::move(rest.FAdjType);
  return loop;
}

TVertexIdList TRulerGraph::FindOuter() {
  FTraceIntoDict.clear();
  if (VertexCount() == 0) return {};
  TEndRefs star = LowestStar();
  SortRound(star, GetPt(star.front()), std::nullopt);
  // Counted from straight down, exits at 10 and 170 degrees lie 100 and 260 degrees round, so the
  // walk leaves by the first and the second closes the loop.
  const int closingCurve = star.back().Curve;
  // Without the closing curve, star[1] can only be a curve between the two. A lone curve is kept,
  // and the walk then stops at once with a loop of one.
  star.resize(std::max(CountOf(star) - 1, 1));

  // The first exit counter-clockwise from the way back is the sharpest turn to the right, which keeps to the outside.
  TVertexIdList loop;
  std::vector<bool> isInLoop(VertexCount());
  while (!star.empty()) {
    const TEndRef chosen = star.front();
    if (star.size() > 1) FTraceIntoDict[GetVertex(chosen.Curve)] = GetVertex(star[1].Curve);
    if (chosen.Curve == closingCurve) break;
    loop.push_back(chosen.Curve);
    isInLoop[chosen.Curve] = true;

    const TEndRef arrival = chosen.Opposite();
    star = EndsMeeting(arrival);
    std::erase_if(star, [&](TEndRef end) { return isInLoop[end.Curve]; });
    SortRound(star, GetPt(arrival), arrival);
  }
  loop.push_back(closingCurve);
  return loop;
}

TEndRefs TRulerGraph::LowestStar() const {
  TEndRef lowest;
  for (int id = 0; id < VertexCount(); ++id) {
    for (const TEndRef end : {TEndRef{id, false}, TEndRef{id, true}}) {
      if (GetPt(end).Y < GetPt(lowest).Y) lowest = end;
    }
  }
  TEndRefs star = EndsMeeting(lowest);
  star.insert(star.begin(), lowest);
  return star;
}

TPoint2D TRulerGraph::GetDeriv(TEndRef end) const {
  const TZorCurve& curve = *GetVertex(end.Curve);
  // The tangent at the far end runs into the junction, so it is negated to point away from it.
  return end.IsEnd ? -curve.TangentBefore(curve.EndParam() - kDerivParam) : curve.TangentAfter(kDerivParam);
}

void TRulerGraph::SortRound(TEndRefs& ends, TPoint2D junction, std::optional<TEndRef> arrival) const {
  const auto sortWith = [&](const auto& comparer) {
    const auto exitOf = [&](TEndRef end) { return TJunctionExit{GetPt(end), GetDeriv(end).Angle()}; };
    TolerantSort(ends, [&](TEndRef left, TEndRef right) { return comparer(exitOf(left), exitOf(right)); });
  };
  const std::optional<double> backAngle = arrival ? std::optional(GetDeriv(*arrival).Angle()) : std::nullopt;
  if (const std::optional<int> iso = TryGetPtOnIso(junction)) {
    sortWith(TIsoComparer(IsoPolyline(*iso), FCLockWiseList.at(*iso), junction, backAngle));
  } else {
    sortWith(TSegComparer(backAngle.value_or(kStraightDown)));
  }
}

}  // namespace dravik::commonline
