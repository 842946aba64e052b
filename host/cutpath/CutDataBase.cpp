/*
 * Links original shapes, their curves and the cut paths made from them. Adding a curve or path
 * also enters its pointer in its owner's list, so both directions can be followed. These links and
 * the index by shape data are plain pointers, so the items must keep their addresses while they
 * are in use.
 */
#include "host/cutpath/CutDataBase.h"

#include <algorithm>
#include <unordered_set>

#include "host/kernel/ZorShape.h"

namespace dravik {

TCutCurveItem::TCutCurveItem(const TCutCurveInfo& info)
    : Data(info.Data),
      StartPt(info.Ends.Start),
      EndPt(info.Ends.End),
      Polyline(info.Polyline),
      CurveType(info.CurveType),
      FIsClockwise(info.IsClockwise) {}

void TCutCurveItem::UpdateData(TShapePtr data, const TCutEnds& ends) {
  // The index entry moves to the new shape data while Data still holds the old key.
  if (FIndex && data != Data) {
    FIndex->erase(Data.get());
    (*FIndex)[data.get()] = this;
  }
  // Swapped ends mean that the curve was reversed: going from (0,0)-(10,0) to (10,0)-(0,0) flips
  // the direction. It must be tested before the ends are overwritten. A closed curve is left out,
  // as its equal ends cannot show a reversal.
  if (!IsClosed() && ends.Start.Equals(EndPt, MinFloar) && ends.End.Equals(StartPt, MinFloar)) {
    FIsClockwise = !FIsClockwise;
  }
  Data = std::move(data);
  StartPt = ends.Start;
  EndPt = ends.End;
}

// Moves the listed curves to the front in the given order; the others follow in their old order.
// With A, B, C, D and the order C, A the result is C, A, B, D. The order is inserted as it stands,
// so it should name each curve once.
void TOriShape::ReOrderBy(const TOriCurveList& order) {
  const std::unordered_set<TOriCurve*> listed(order.begin(), order.end());
  std::erase_if(Curves, [&](TOriCurve* curve) { return listed.contains(curve); });
  Curves.insert(Curves.begin(), order.begin(), order.end());
}

TOriShape& TOriShapes::AddOriShape(TVHPolygon outline, TShapePtr data) {
  return Add(std::move(outline), std::move(data), TCutPathOwnerType::Loose);
}

TOriShape& TOriShapes::AddPart(TVHPolygon outline, TShapePtr data) {
  return Add(std::move(outline), std::move(data), TCutPathOwnerType::Part);
}

TOriShape& TOriShapes::AddSkeleton(TVHPolygon outline, TShapePtr data) {
  return Add(std::move(outline), std::move(data), TCutPathOwnerType::Skeleton);
}

TOriShape* TOriShapes::PointerBy(const TShapePtr& data) const {
  const auto found = FIndex.find(data.get());
  return found == FIndex.end() ? nullptr : found->second;
}

TOriShape& TOriShapes::Add(TVHPolygon outline, TShapePtr data, TCutPathOwnerType kind) {
  FItems.push_back({std::move(data), kind, std::move(outline), CountOf(FItems), {}});
  // For shape data that is already indexed, emplace keeps the first entry, so PointerBy goes on
  // answering the earlier shape.
  FIndex.emplace(FItems.back().Data.get(), &FItems.back());
  return FItems.back();
}

bool TOriCurve::HasPathOfKind(TCutPathType kind) const {
  return std::ranges::any_of(CutPaths, [&](const TCutPath* path) { return path->PathKind == kind; });
}

bool TOriCurve::IsOutline() const { return OutlineKind == kOutlineKind; }

TCutPathList TOriCurve::UnCutPaths(TCutPathType kind) const {
  // Works on a copy, so the curve's own list stays whole.
  TCutPathList paths = CutPaths;
  std::erase_if(paths, [&](const TCutPath* path) { return path->PathKind != kind || path->State.Excluded; });
  return paths;
}

TOriCurve& TOriCurves::AddOriCurve(const TCutCurveInfo& info, TOriShape& oriShape, TCutOriCurveType kind,
                                   int outlineKind, int channelPort) {
  TOriCurve& curve = Add(info, oriShape, kind);
  curve.OutlineKind = outlineKind;
  curve.ChannelPort = channelPort;
  oriShape.Curves.push_back(&curve);
  return curve;
}

TCutPath::TCutPath(const TCutCurveInfo& info, TCutPathType kind, TOriCurve* oriCurve)
    : TCutCurveItem(info),
      PathKind(kind),
      OriCurve(oriCurve),
      LeadInKind(info.LeadInKind),
      NoStart(kind == TCutPathType::Common),
      MemberMark(kind == TCutPathType::Free || kind == TCutPathType::Iso),
      State{.PathStartPt = info.Ends.PathStart, .PathEndPt = info.Ends.PathEnd, .FastPierce = info.FastPierce} {}

void TCutPath::UpdateData(TShapePtr data, const TCutEnds& ends) {
  TCutCurveItem::UpdateData(std::move(data), ends);
  State.PathStartPt = ends.PathStart;
  State.PathEndPt = ends.PathEnd;
}

void TCutPath::SetPairOriCurve(TOriCurve& oriCurve) {
  // Keeps a path that already belongs to the curve from being listed there twice.
  if (BelongsTo(oriCurve)) return;
  PairOriCurve = &oriCurve;
  oriCurve.CutPaths.push_back(this);
}

TCutPath& TCutPaths::AddCutPath(const TCutCurveInfo& info, TOriCurve& oriCurve, TCutPathType kind) {
  TCutPath& path = Add(info, kind, &oriCurve);
  oriCurve.CutPaths.push_back(&path);
  return path;
}

TConnectCutPath::TConnectCutPath(const TCutCurveInfo& info, TCutPathList members, TCutPathType kind)
    : TCutPath(info, kind, members.at(0)->OriCurve), Members(std::move(members)) {}

TCutPath& TCutResult::CreateNeedFreeCutPath(const TCutPath& parent, const TCutCurveInfo& info) {
  TCutPath& piece = FPieces.emplace_back(info, TCutPathType::Connect, parent.OriCurve);
  // The constructor clears both marks for the kind Connect, so they are taken from the parent. The
  // piece is not entered in the CutPaths of the curve.
  piece.NoStart = parent.NoStart;
  piece.MemberMark = parent.MemberMark;
  return piece;
}

TConnectCutPath& TCutResult::CreateConnectCutPath(TCutPathList members, bool memberMark, const TCutCurveInfo& info) {
  TConnectCutPath& path = FConnected.emplace_back(info, std::move(members));
  path.MemberMark = memberMark;
  return path;
}

}  // namespace dravik
