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

/// The cuts beside which a short piece needs no cut of its own: the common segments, each reaching half the gap that it
/// runs in and a margin, and the straight stretches of the pieces that are cut, reaching the margin, for parts that
/// touch.
class TCutsBeside {
 public:
  TCutsBeside(const TMatchList& couples, const TCurveList& segments) {
    for (int i = 0; i < CountOf(segments); ++i) {
      Add({segments[i]->GetStartPoint(), segments[i]->GetEndPoint()}, couples[i].Offset.Length() / 2 + kCoverMargin,
          nullptr);
    }
  }

  /// The piece of `curve` is cut.
  void AddPiece(const TZorCurve& piece, const TZorCurve* curve) {
    for (const TLABSegline& segment : piece.Geometry().Segments()) {
      if (segment.IsStraight()) Add(segment.ToLine(), kCoverMargin, curve);
    }
  }

  /// Their kerf takes all of the piece of `curve`: each short step along it lies within the reach of one cut that is
  /// not the curve's own.
  bool Cover(const TZorCurve& piece, const TZorCurve* curve) const {
    const double length = piece.Length();
    const int steps = std::max(1, Ceil(length / kStep));
    TPoint2D from = piece.GetStartPoint();
    for (int step = 1; step <= steps; ++step) {
      const TPoint2D to = piece.PointAtParam(piece.ParamAtLength(length * step / steps, piece.StartParam()));
      // A line that reaches both ends of a chord reaches all of it.
      const auto reachesChord = [&](int id) {
        return FOwners[id] != curve && FLines[id].DistanceLimit(from) <= FReaches[id] &&
               FLines[id].DistanceLimit(to) <= FReaches[id];
      };
      if (!std::ranges::any_of(FIndex.Search(TRect2D::CreateNormalize(from, to), kMaxReach), reachesChord))
        return false;
      from = to;
    }
    return true;
  }

 private:
  void Add(const TLine2D& line, double reach, const TZorCurve* owner) {
    FIndex.Add(line.GetBoundBox());
    FLines.push_back(line);
    FReaches.push_back(reach);
    FOwners.push_back(owner);
  }

  /// Beyond half the gap.
  static constexpr double kCoverMargin = 0.01;
  /// No couple is further apart than a common side may be.
  static constexpr double kMaxReach = kCommonSideDistance / 2 + kCoverMargin;
  /// Short enough that a chord stands for an arc.
  static constexpr double kStep = 0.01;

  std::vector<TLine2D> FLines;
  std::vector<double> FReaches;
  /// The curve of a piece; none for a common segment.
  std::vector<const TZorCurve*> FOwners;
  TBoxIndex FIndex;
};

/// Too short for a common side: such a piece lies where two shared stretches nearly meet, or on a stretch that touching
/// parts share.
bool IsShort(const TZorCurve& piece) { return TCoEdgeGroup::IsTooShortForASide(piece); }

/// The pieces of the curve outside its shared ranges. The two that meet at the seam of a polyline become one.
TCurveList SplitCurve(const TRefShape& ref, const TSegIntervalList& shared) {
  const TZorCurve& curve = *ref.Curve;
  TCurveList pieces;
  for (const auto& [from, to] : shared.GetComplement(curve.StartParam(), curve.EndParam())) {
    const TCurvePtr piece = SubWithJoints(curve, from, to);
    if (!piece || piece->IsTrivial(kEmptyPiece)) continue;
    piece->AssignStyle(*ref.OrgCurve);
    // A piece of a tool path lies where it is cut, and so does one of a contour that is cut as drawn.
    piece->SetCompensation({});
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
  // Where parts are spaced apart, a short piece may lie beside no common segment, and is then cut with its part. A
  // stretch between touching parts that is too short for a common side is a piece of both: the first of them cuts it.
  TCutsBeside cuts(FMatchList, FCommonSegs);
  for (const TRefShape& ref : FRefShapes) {
    TCurveList& pieces = GetCurves(ref, FIslListDic) = SplitCurve(ref, sharedRanges.at(ref.Curve.get()));
    for (const TCurvePtr& piece : pieces) {
      if (!IsShort(*piece)) cuts.AddPiece(*piece, ref.Curve.get());
    }
  }
  for (const TRefShape& ref : FRefShapes) {
    TCurveList& pieces = GetCurves(ref, FIslListDic);
    std::erase_if(pieces,
                  [&](const TCurvePtr& piece) { return IsShort(*piece) && cuts.Cover(*piece, ref.Curve.get()); });
    for (const TCurvePtr& piece : pieces) {
      if (IsShort(*piece)) cuts.AddPiece(*piece, ref.Curve.get());
    }
    FIsoSegs.insert(FIsoSegs.end(), pieces.rbegin(), pieces.rend());
  }
}

bool TCoEdgeGroup::IsTooShortForASide(const TZorCurve& piece) { return piece.IsTrivial(TSideLineList::kMinLength); }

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

double TCoEdgeGroup::WidestGap() const {
  double widest = 0;
  for (const TMatchSideCouple& couple : FMatchList) widest = std::max(widest, couple.Offset.Length());
  return widest;
}

TCommonResult TCoEdgeGroup::ResultOf(const TBlockPtr& block) const {
  block->SetName(Cadstrs::SCommonSidedPart);
  FInsert->SetBlock(block);
  FInsert->SetChannelPort(1);
  return {FRefShapes, block, FInsert};
}

}  // namespace dravik::commonline::groups
