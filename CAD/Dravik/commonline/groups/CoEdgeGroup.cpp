#include "CAD/Dravik/commonline/groups/CoEdgeGroup.h"

#include <algorithm>

#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "CAD/Dravik/commonline/generator/CutTechnology.h"
#include "CAD/Dravik/commonline/generator/StartPointSearch.h"
#include "CAD/Dravik/commonline/groups/CoedgeCombine.h"
#include "host/geometry/BoxIndex.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/SegIntervalList.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"

namespace dravik::commonline::groups {
namespace {

constexpr double kPointKeysPerMillimetre = 10000;
/// A piece shorter than this (mm) is a rounding error.
constexpr double kEmptyPiece = 0.0001;
/// The step in parameter by which a start leaves a place where its lead-in does not fit.
constexpr double kStartShift = 0.01;

TCurvePtr NewSegment(const TLine2D& line, bool asPolyline) {
  if (asPolyline) return std::make_shared<TZorLwPolyline>(std::vector<TZorPolyPoint>{{line.StartPt}, {line.EndPt}});
  return std::make_shared<TZorPolyBezier>(std::vector{TBezierSegment2D::Straight(line.StartPt, line.EndPt)});
}

/// The common segments, each with how near it cuts what lies beside it: half the gap that it runs in, and a margin.
class TCommonCuts {
 public:
  TCommonCuts(const TMatchList& couples, const TCurveList& segments) {
    for (int i = 0; i < CountOf(segments); ++i) {
      FLines.push_back({segments[i]->GetStartPoint(), segments[i]->GetEndPoint()});
      FReaches.push_back(couples[i].Offset.Length() / 2 + kCoverMargin);
    }
    FIndex = TBoxIndex::Of(FLines, [](const TLine2D& line) { return line.GetBoundBox(); });
  }

  /// Their kerf takes all of the piece: each short step along it lies within the reach of one segment.
  bool Cover(const TZorCurve& piece) const {
    const double length = piece.Length();
    const int steps = std::max(1, Ceil(length / kStep));
    TPoint2D from = piece.GetStartPoint();
    for (int step = 1; step <= steps; ++step) {
      const TPoint2D to = piece.PointAtParam(piece.ParamAtLength(length * step / steps, piece.StartParam()));
      // A segment that reaches both ends of a chord reaches all of it.
      const auto reachesChord = [&](int id) {
        return FLines[id].DistanceLimit(from) <= FReaches[id] && FLines[id].DistanceLimit(to) <= FReaches[id];
      };
      if (!std::ranges::any_of(FIndex.Search(TRect2D::CreateNormalize(from, to), kMaxReach), reachesChord))
        return false;
      from = to;
    }
    return true;
  }

 private:
  /// Beyond half the gap.
  static constexpr double kCoverMargin = 0.01;
  /// No couple is further apart than a common side may be.
  static constexpr double kMaxReach = kCommonSideDistance / 2 + kCoverMargin;
  /// Short enough that a chord stands for an arc.
  static constexpr double kStep = 0.01;

  std::vector<TLine2D> FLines;
  std::vector<double> FReaches;
  TBoxIndex FIndex;
};

/// The pieces of the curve outside its shared ranges. The two that meet at the seam of a polyline become one.
TCurveList SplitCurve(const TRefShape& ref, const TSegIntervalList& shared) {
  const TZorCurve& curve = *ref.Curve;
  TCurveList pieces;
  for (const auto& [from, to] : shared.GetComplement(curve.StartParam(), curve.EndParam())) {
    const TCurvePtr piece = SubWithJoints(curve, from, to);
    if (!piece || piece->IsTrivial(kEmptyPiece)) continue;
    piece->AssignStyle(*ref.OrgCurve);
    const auto polyline = As<TZorLwPolyline>(piece);
    if (polyline && !pieces.empty() && piece->GetEndPoint().Equals(pieces.front()->GetStartPoint())) {
      polyline->ConnectWith(*pieces.front());
      polyline->CopyMicroConnects(*pieces.front(), /*replace=*/false);
      pieces.erase(pieces.begin());
    }
    pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace

TCoEdgeGroup::TCoEdgeGroup(const TCoedgeCombine& combine)
    : TCoEdgeGroup(combine.FCoedgeParam, combine.CreateInsert(), combine.SrcShapes()) {}

TCoEdgeGroup::TCoEdgeGroup(TCoedgeParam param, TInsertPtr insert, const TZorShapeList& sources)
    : FParam(std::move(param)), FSrcShapes(sources), FInsert(std::move(insert)) {}

void TCoEdgeGroup::CoedgeCombine() {
  for (TMatchSideCouple& couple : FMatchList) {
    couple.SideA.CalcCurveParams();
    couple.SideB.CalcCurveParams();
  }
  ExtractCommonSegs();
  SplitCurves();
}

void TCoEdgeGroup::ExtractCommonSegs() {
  for (const TMatchSideCouple& couple : FMatchList) {
    const TLine2D stretch = couple.SideA.Stretch();
    const TLine2D middle{stretch.StartPt + couple.Offset / 2, stretch.EndPt + couple.Offset / 2};
    const TCurvePtr segment = NewSegment(middle, Is<TZorLwPolyline>(FMatchList.front().SideA.Ref().OrgCurve));
    segment->AssignStyle(*couple.SideA.Ref().OrgCurve);
    FCommonSegs.push_back(segment);
    for (const TMatchSide* side : {&couple.SideA, &couple.SideB}) {
      FPointCurvesDic[GetIntPoint(middle.StartPt)].push_back(side->Ref());
      FPointCurvesDic[GetIntPoint(middle.EndPt)].push_back(side->Ref());
      GetCurves(side->Ref(), FCoedgeListDic).push_back(segment);
    }
  }
}

void TCoEdgeGroup::SplitCurves() {
  std::unordered_map<const TZorCurve*, TSegIntervalList> sharedRanges;
  for (const TMatchSideCouple& couple : FMatchList) {
    for (const TMatchSide* side : {&couple.SideA, &couple.SideB}) {
      const TRefShape& ref = side->Ref();
      const auto [ranges, isNew] = sharedRanges.try_emplace(ref.Curve.get());
      ranges->second.AddSeg(side->CurveStart, side->CurveEnd);
      if (!isNew) continue;
      FRefShapes.push_back(ref);
      FOriRefDic[ref.SourceIndex].push_back(ref);
    }
  }
  // A short piece is where two shared stretches nearly meet. Where parts are spaced apart, it may lie beside no
  // common segment, and is then cut with its part.
  const TCommonCuts commonCuts(FMatchList, FCommonSegs);
  for (const TRefShape& ref : FRefShapes) {
    TCurveList& pieces = GetCurves(ref, FIslListDic) = SplitCurve(ref, sharedRanges.at(ref.Curve.get()));
    std::erase_if(pieces, [&](const TCurvePtr& piece) {
      return piece->IsTrivial(kCommonSideDistance) && commonCuts.Cover(*piece);
    });
    FIsoSegs.insert(FIsoSegs.end(), pieces.rbegin(), pieces.rend());
  }
}

TPoint TCoEdgeGroup::GetIntPoint(TPoint2D point) {
  return {Trunc64(point.X * kPointKeysPerMillimetre), Trunc64(point.Y * kPointKeysPerMillimetre)};
}

bool TCoEdgeGroup::EndsNear(const TZorCurve& curve, TPoint2D point) {
  return std::min(point.DistanceTo(curve.GetStartPoint()), point.DistanceTo(curve.GetEndPoint())) < kCommonSideDistance;
}

bool TCoEdgeGroup::AnyEndsNear(const TCurveList& curves, TPoint2D point) {
  return std::ranges::any_of(curves, [&](const TCurvePtr& curve) { return EndsNear(*curve, point); });
}

std::vector<TJoinedCurve> TCoEdgeGroup::ConnectSegs(TCurveList& curves) {
  std::vector<TJoinedCurve> joined = TZorConnear::Join(curves, kCommonSideDistance);
  curves = LoneCurves(curves, joined);
  for (const TJoinedCurve& chain : joined) curves.push_back(chain.Curve);
  return joined;
}

void TCoEdgeGroup::AddOtherShapes(const TRefShape& ref, TZorShapes& path) {
  if (!ref.AttatchShapes) return;
  for (const TShapePtr& shape : *ref.AttatchShapes) path.Add(shape);
}

void TCoEdgeGroup::ResetLeads() {
  for (const TCurveList* curves : {&FCommonSegs, &FIsoSegs}) {
    for (const TCurvePtr& curve : *curves) {
      curve->SetLeadIn(curve->GetLeadIn().WithoutExtent());
      curve->SetLeadOut(curve->GetLeadOut().WithoutExtent());
    }
  }
}

void TCoEdgeGroup::ResetMicons() {
  for (const TCurveList* curves : {&FCommonSegs, &FIsoSegs}) {
    for (const TCurvePtr& curve : *curves) curve->ClearMicroConnects(TMiconKind::All);
  }
}

void TCoEdgeGroup::ResetFirstShapeStartPoint(const TShapePtr& shape, const TRefShape& ref, TStartRule rule) {
  const TCurvePtr curve = As<TZorCurve>(shape);
  if (!curve) return;
  const TPoint2D start = rule == TStartRule::MinCorner ? NearestToMinCorner(*curve) : StartPointOf(ref);
  const auto placeLeadIn = [&] {
    SetCurveLeadIn(*curve, FParam.LeadIns);
    curve->SetPathStart(start);
  };
  curve->SetIsFill(true);
  placeLeadIn();
  if (fEqual(curve->GetLeadIn().Angle, DegToRad(FParam.LeadIns.LeadInAngle))) return;

  // A host may turn a lead-in that does not fit. One in line with the cut fits everywhere.
  const double param = curve->PathStartParam();
  curve->SetPathStartParam(param + (fEqual(param, curve->StartParam()) ? kStartShift : -kStartShift));
  FParam.LeadIns.LeadInAngle = 0;
  placeLeadIn();
}

TPoint2D TCoEdgeGroup::StartPointOf(const TRefShape& ref) {
  const TCurveList& pieces = GetCurves(ref, FIslListDic);
  if (pieces.empty()) return ref.OrgCurve->GetStartPoint();
  const TCurvePtr longest = std::ranges::max(pieces, {}, [](const TCurvePtr& piece) { return piece->Length(); });
  return MiddlePoint(*longest, GetCurves(ref, FCoedgeListDic));
}

TPoint2D TCoEdgeGroup::MiddlePoint(const TZorCurve& piece, const TCurveList& commonSegs) const {
  const TLABPolyline& chain = piece.Geometry();
  if (FParam.AlgParams.FDeepEdit) return std::ranges::max(chain.Segments(), {}, &TLABSegline::Length).PointByParam(0.5);
  if (chain.Count() > 1) return chain[dynamic_cast<const TZorLwPolyline*>(&piece) ? chain.Count() / 2 : 1].StartPoint();

  const bool isStartTouched = AnyEndsNear(commonSegs, piece.GetStartPoint());
  if (isStartTouched == AnyEndsNear(commonSegs, piece.GetEndPoint())) return chain[0].PointByParam(0.5);
  return isStartTouched ? piece.GetEndPoint() : piece.GetStartPoint();
}

TCommonResult TCoEdgeGroup::ResultOf(const TBlockPtr& block) const {
  block->SetName(Cadstrs::SCommonSidedPart);
  FInsert->SetBlock(block);
  FInsert->SetChannelPort(1);
  return {FRefShapes, block, FInsert};
}

}  // namespace dravik::commonline::groups
