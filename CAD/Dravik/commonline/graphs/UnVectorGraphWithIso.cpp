/*
 * Links curves into a graph by the places where their ends meet, with all vertices of one iso
 * polyline counted as a single place. JunctionCode reduces each curve end to a key, and the
 * constructor attaches the curves one by one to a map from these keys to the curves that already
 * end there. That map lives only during construction. What stays is the adjacency list and, entry
 * for entry beside it, the meeting types in FAdjType, which EndsMeeting turns back into ends. The
 * iso polylines must be indexed before the first curve is attached, because every key depends on
 * them.
 */
#include "CAD/Dravik/commonline/graphs/UnVectorGraphWithIso.h"

#include <algorithm>

#include "host/kernel/ZorCurve.h"

namespace dravik::commonline {
namespace {

/// The codes of the iso polylines lie beyond those of all points, and too far apart to be neighbours.
constexpr std::int64_t kFirstIsoCode = -(std::int64_t{1} << 60);
constexpr std::int64_t kIsoCodeStep = 1'000'000'000;

/// A junction reaches one cell further in x than other points do.
TVertexIdList* TryGetPt(std::unordered_map<TPointCode, TVertexIdList, THash>& junctions, TPointCode code) {
  constexpr std::array<TPointCode, 2> kFartherCells{{{2, 0}, {-2, 0}}};
  TVertexIdList* near = ProbeCells(junctions, code);
  return near ? near : ProbeCells(junctions, code, kFartherCells);
}

TAdjType MeetingOf(TEndRef own, TEndRef other) {
  if (own.IsEnd) return other.IsEnd ? TAdjType::EndEnd : TAdjType::EndStart;
  return other.IsEnd ? TAdjType::StartEnd : TAdjType::StartStart;
}

}  // namespace

TUnVectorGraphWithIso::TIsos::TIsos(TVPolyline2DList polylines) : FPts(std::move(polylines)) {
  for (int index = 0; index < CountOf(FPts); ++index) {
    std::vector<TPointCode> codes;
    for (const TPoint2D point : FPts[index].Points) {
      const TPointCode code = GetPointCode(point);
      const int owner = FIsoDict.try_emplace(code, index).first->second;
      // Scrap pieces that touch are one place. The repeated first point takes along what came after the contact.
      if (owner != index) {
        // Say polyline 1 runs A, B, C, D, A and touches polyline 0 at C. At C the cells of A and B
        // pass to 0, D is then entered under 1, and the closing A, now owned by 0, takes D along.
        for (const TPointCode earlier : codes) FIsoDict[earlier] = owner;
      }
      codes.push_back(code);
    }
  }
}

// The size of `isos` is read before the list is moved away, because FCLockWiseList is declared
// ahead of FIsos and members are initialised in that order.
TUnVectorGraphWithIso::TUnVectorGraphWithIso(const TCurveList& curves, TVPolyline2DList isos)
    : FCLockWiseList(isos.size()), FIsos(std::make_shared<TIsos>(std::move(isos))) {
  TPointsMap junctions;
  for (const TCurvePtr& curve : curves) {
    // The curve becomes a vertex first, so one that fails to attach stays in the graph without
    // edges.
    FIsOk = AttachCurve(AddCurve(curve), junctions);
    if (!FIsOk) return;
  }
}

TUnVectorGraphWithIso::TUnVectorGraphWithIso(const TUnVectorGraphWithIso* source)
    : FCLockWiseList(source->FCLockWiseList), FIsos(source->FIsos) {}

int TUnVectorGraphWithIso::AddCurve(TCurvePtr curve) {
  AddVertex(std::move(curve));
  FAdjType.emplace_back();
  return MaxVertexId();
}

bool TUnVectorGraphWithIso::AttachCurve(int id, TPointsMap& junctions) {
  const TEndRef start{id, false};
  const TEndRef end{id, true};
  const TPointCode startCode = JunctionCode(start);
  const TPointCode endCode = JunctionCode(end);
  const bool returnsToStart = CodeEqual(startCode, endCode);
  TVertexIdList* atStart = TryGetPt(junctions, startCode);
  // Both look-ups come before anything is entered, so the end cannot find the junction that its
  // own start is about to open.
  TVertexIdList* atEnd = TryGetPt(junctions, endCode);
  if (!atEnd && startCode == endCode) return false;

  if (!atStart) atStart = &junctions[startCode];
  atStart->push_back(id);
  if (!atEnd) {
    // This insertion leaves atStart valid, since an unordered_map does not move its elements when
    // it rehashes.
    atEnd = &(junctions[endCode] = {id});
  } else if (!returnsToStart) {
    atEnd->push_back(id);
  }
  ConnectToAll(start, *atStart);
  if (!returnsToStart) ConnectToAll(end, *atEnd);
  return true;
}

void TUnVectorGraphWithIso::ConnectToAll(TEndRef own, const TVertexIdList& curves) {
  const TPointCode code = JunctionCode(own);
  for (const int other : curves) {
    // If both ends of the other curve lie at this place, its start is the one recorded.
    if (other != own.Curve) Connect(own, {other, !CodeEqual(JunctionCode({other, false}), code)});
  }
}

// If the start of curve 1 meets the end of curve 0, curve 1 notes StartEnd and curve 0 EndStart.
// When the end of curve 1 then meets the start of curve 0, both entries become Crosswise.
void TUnVectorGraphWithIso::Connect(TEndRef own, TEndRef other) {
  const auto entryFor = [&](int vertex, int neighbour) {
    const TVertexIdList& neighbours = FAdjList[vertex];
    return FAdjType[vertex].begin() + (std::ranges::find(neighbours, neighbour) - neighbours.begin());
  };
  const auto known = entryFor(own.Curve, other.Curve);
  // An unlisted neighbour maps to the end of FAdjType only while both lists have the same length,
  // so each AddEdge needs its push_back.
  if (known == FAdjType[own.Curve].end()) {
    AddEdge(own.Curve, other.Curve);
    AddEdge(other.Curve, own.Curve);
    FAdjType[own.Curve].push_back(MeetingOf(own, other));
    FAdjType[other.Curve].push_back(MeetingOf(other, own));
  } else if (own.IsEnd && (*known == TAdjType::StartStart || *known == TAdjType::StartEnd)) {
    *known = *known == TAdjType::StartStart ? TAdjType::Straight : TAdjType::Crosswise;
    *entryFor(other.Curve, own.Curve) = *known;
  }
}

TEndRefs TUnVectorGraphWithIso::EndsMeeting(TEndRef end) const {
  TEndRefs ends;
  for (int entry = 0; entry < CountOf(FAdjList[end.Curve]); ++entry) {
    const TAdjType type = FAdjType[end.Curve][entry];
    // An entry yields at most one end. For the end of a curve and the type EndStart, the first
    // test looks for EndEnd and fails, and the second matches and gives the neighbour's start.
    const TEndRef sameEnd{FAdjList[end.Curve][entry], end.IsEnd};
    if (type == TAdjType::Straight || type == MeetingOf(end, sameEnd)) ends.push_back(sameEnd);
    if (type == TAdjType::Crosswise || type == MeetingOf(end, sameEnd.Opposite())) ends.push_back(sameEnd.Opposite());
  }
  return ends;
}

TPoint2D TUnVectorGraphWithIso::GetPt(TEndRef end) const {
  const TZorCurve& curve = *GetVertex(end.Curve);
  return end.IsEnd ? curve.GetEndPoint() : curve.GetStartPoint();
}

std::optional<int> TUnVectorGraphWithIso::TryGetPtOnIso(TPoint2D point) const {
  const int* index = ProbeCells(FIsos->FIsoDict, GetPointCode(point));
  return index ? std::optional(*index) : std::nullopt;
}

TPointCode TUnVectorGraphWithIso::JunctionCode(TEndRef end) const {
  const TPoint2D point = GetPt(end);
  const std::optional<int> iso = TryGetPtOnIso(point);
  // Index 2 gives x = -2^60 - 2,000,000,000 at whichever vertex the curve ends, so curves that end
  // at different vertices still share a junction.
  return iso ? TPointCode{kFirstIsoCode - *iso * kIsoCodeStep, 0} : GetPointCode(point);
}

}  // namespace dravik::commonline
