// Editing, joining, splitting and finding paths.
#include "CAD/Dravik/NewCut/ZorCalculator.h"

#include <algorithm>

#include "CAD/Dravik/NewCut/CutInfo.h"
#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "CAD/Dravik/commonline/generator/InnerSort.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::newcut {
namespace {

using commonline::CheckAPtIsOn;

bool IsUnCutPiece(const TCutPath& path) {
  return !path.State.Excluded && (path.PathKind == TCutPathType::Common || path.PathKind == TCutPathType::Free);
}

void Reverse(TCutPath& path) {
  CurveOf(path)->ReverseDir();
  Refresh(path);
}

/// The inner sort may have turned the member round or moved its start.
void RefreshAfterSort(TOriCurve& oriCurve, TZorCurve& member) {
  if (oriCurve.Kind == TCutOriCurveType::Split) return UpdateCutPathInfo(oriCurve, member.GetCompensationPathIfExist());
  for (TCutPath* path : oriCurve.CutPaths) Refresh(*path);
}

}  // namespace

void TZorCalculator::SortOriShape(TOriShape& oriShape, const TCutParam& param, TPoint2D from) {
  const auto part = As<TZorInsert>(oriShape.Data);
  if (!part || param.AlgParams.FIsArray || !param.InnerSorts.InnerSort) return;
  std::unordered_map<TShapePtr, TOriCurve*> oriCurves;
  for (const TShapePtr& member : part->GetShapes()) oriCurves[member] = OriCurveOfMember(member);

  commonline::SortInnerContours(*part, ConvertSortParams<commonline::TSortParams>(param.InnerSorts), from);

  TOriCurveList order;
  for (const TShapePtr& member : part->GetShapes()) {
    TOriCurve* oriCurve = oriCurves[member];
    if (!oriCurve) continue;
    if (const auto curve = As<TZorCurve>(member)) RefreshAfterSort(*oriCurve, *curve);
    order.push_back(oriCurve);
  }
  oriShape.ReOrderBy(order);
}

TOriCurve* TZorCalculator::OriCurveOfMember(const TShapePtr& member) const {
  TOriCurve* oriCurve = FOriCurves.PointerBy(member);
  return oriCurve ? oriCurve : FOriCurves.PointerBy(member->GetCompensationShapeIfExist());
}

void TZorCalculator::CutPathSubCurve(TCutPath& path, double fromParam, double toParam) {
  const auto curve = As<TZorCurve>(path.Data);
  const TCurvePtr piece = curve ? commonline::SubWithJoints(*curve, fromParam, toParam) : nullptr;
  if (!piece) return;
  // A circle cannot hold the arc that is left of it.
  if (Is<TZorCircle>(curve)) return UpdateCutPathInfo(path, piece);
  curve->Assign(*piece);
  Refresh(path);
}

std::vector<TJoinedCutPath> TZorCalculator::CutPathConnectNear(const TCutPathList& paths, double tol) {
  const TCurveList curves = CurvesOf(paths);
  const std::vector<TJoinedCurve> joinedCurves = TZorConnear::Join(curves, tol);
  const TPathsByCurve pathOf(paths);
  std::vector<TJoinedCutPath> result;
  for (const TJoinedCurve& joined : joinedCurves) {
    const TCutPathList members = pathOf(joined.Sources);
    AlignMembers(*joined.Curve, members);
    result.push_back({GetNewCutPath(joined, members), members});
  }
  for (TCutPath* lone : pathOf(LoneCurves(curves, joinedCurves))) result.push_back({lone, {}});
  return result;
}

void TZorCalculator::AlignMembers(TZorCurve& joined, const TCutPathList& members) {
  TPoint2D reached = joined.GetStartPoint();
  for (TCutPath* member : members) {
    const TCurvePtr curve = CurveOf(*member);
    joined.CopyMicroConnects(*curve, false);
    if (curve->GetEndPoint().Equals(reached)) curve->ReverseDir();
    Refresh(*member);
    reached = member->EndPt;
  }
}

TCutPath* TZorCalculator::GetNewCutPath(const TJoinedCurve& joined, const TCutPathList& members) {
  TCutPath* first = members[commonline::GetFirstSeg(*joined.Curve, joined.Sources)];
  TCutPath* last = members[commonline::GetLastSeg(*joined.Curve, joined.Sources)];
  TCutPathList order = members;
  std::erase_if(order, [&](const TCutPath* member) { return member == first || member == last; });
  order.insert(order.begin(), first);
  if (last != first) order.push_back(last);
  return &FResult.CreateConnectCutPath(std::move(order), std::ranges::any_of(members, &TCutPath::MemberMark),
                                       CutInfoOf(joined.Curve));
}

TCutPath* TZorCalculator::GetNeedFreeCutPath(const TCutPath& parent, const TCurvePtr& curve) {
  return &FResult.CreateNeedFreeCutPath(parent, CutInfoOf(curve));
}

void TZorCalculator::SetCutPathLeadIn(TCutPath& path) {
  const TCurvePtr curve = CurveOf(path);
  TZorLeadParam leadIn = curve->GetLeadIn();
  leadIn.Kind = TLeadKind::None;
  curve->SetLeadIn(leadIn);
}

void TZorCalculator::CutPathReverse(TCutPath& path) {
  Reverse(path);
  auto* connected = dynamic_cast<TConnectCutPath*>(&path);
  if (!connected) return;
  connected->ReSetCutPaths({connected->Members.rbegin(), connected->Members.rend()});
  for (TCutPath* member : connected->Members) Reverse(*member);
}

void TZorCalculator::CutPathSetStartPos(TCutPath& path, TPoint2D point) {
  CurveOf(path)->SetPathStart(point);
  Refresh(path);
}

std::optional<std::pair<TCutPath*, TCutPath*>> TZorCalculator::CutPathSplit(TCutPath& path, TPoint2D point) {
  const TCurvePtr curve = CurveOf(path);
  if (point.Equals(curve->GetStartPoint())) return std::nullopt;
  const auto [before, after] = curve->SplitAt(point);
  if (!before || !after) return std::nullopt;
  before->CopyMicroConnects(*curve, false);
  after->CopyMicroConnects(*curve, false);
  return {{GetNeedFreeCutPath(path, before), GetNeedFreeCutPath(path, after)}};
}

bool TZorCalculator::CutPathIsOn(const TCutPath& path, TPoint2D point, TGeTolerance tol) {
  return CurveOf(path)->IsOn(point, tol);
}

bool TZorCalculator::ConnectPathReOrderByPt(TConnectCutPath& path, TPoint2D point, bool allMembers) {
  if (!path.IsClosed()) return false;
  TCutPathList order = path.Members;
  const auto isCandidate = [&](const TCutPath* member) { return allMembers || !member->NoStart; };
  auto first = std::ranges::find_if(order, [&](const TCutPath* member) {
    return isCandidate(member) && CurveOf(*member)->GetStartPoint().Equals(point);
  });
  if (first == order.end()) {
    first = std::ranges::find_if(
        order, [&](const TCutPath* member) { return isCandidate(member) && CurveOf(*member)->IsOn(point); });
  }
  if (first == order.end()) return false;

  std::rotate(order.begin(), first, order.end());
  if (const auto pieces = CutPathSplit(*order.front(), point)) {
    order.front() = pieces->second;
    order.push_back(pieces->first);
  }
  path.ReSetCutPaths(std::move(order));
  return true;
}

TCutPath* TZorCalculator::GetCutPathOnOriCurveByPt(const TOriCurve& oriCurve, TPoint2D point, TGeTolerance tol) {
  return GetCutPathOnOriCurveByPt(oriCurve, nullptr, point, tol);
}

TCutPath* TZorCalculator::GetCutPathOnOriCurveByPt(const TOriCurve& oriCurve, const TCutPath* skip, TPoint2D point,
                                                   TGeTolerance tol) {
  for (TCutPath* path : oriCurve.CutPaths) {
    if (path != skip && IsUnCutPiece(*path) && CheckAPtIsOn(*CurveOf(*path), point, tol)) return path;
  }
  return nullptr;
}

TCutPath* TZorCalculator::GetCutPathOnOriCurveByPt(const TOriCurve& oriCurve, TPoint2D point, TGeTolerance tol,
                                                   TPoint2D& endPt) {
  for (TCutPath* path : oriCurve.CutPaths) {
    if (!IsUnCutPiece(*path)) continue;
    for (const TPoint2D end : {path->EndPt, path->StartPt}) {
      if (!end.Equals(point, tol)) continue;
      endPt = end;
      return path;
    }
  }
  return nullptr;
}

std::optional<TLABPolyline> TZorCalculator::CutPathShape(const TCutPath& path) {
  const auto curve = As<TZorCurve>(path.Data);
  return curve ? std::optional(curve->Geometry()) : std::nullopt;
}

TLABPolyline TZorCalculator::GetLABShape(const TShapePtr& data) { return GetLABPolyline(*data); }

double TZorCalculator::CutPathLength(const TCutPath& path) {
  const auto curve = As<TZorCurve>(path.Data);
  return curve ? curve->Length() : 0;
}

double TZorCalculator::CutPathStartParam(const TCutPath& path) { return CurveOf(path)->StartParam(); }

double TZorCalculator::CutPathEndParam(const TCutPath& path) { return CurveOf(path)->EndParam(); }

double TZorCalculator::ParamOfLength(const TCutPath& path, double param, double length) {
  return CurveOf(path)->ParamAtLength(length, param);
}

}  // namespace dravik::newcut
