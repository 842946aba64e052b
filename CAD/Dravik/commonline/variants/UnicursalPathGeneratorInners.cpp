// What is cut before the common edges: the inner contours and the iso parts.
#include <algorithm>

#include "CAD/Dravik/commonline/generator/InnerSort.h"
#include "CAD/Dravik/commonline/variants/UnicursalPathGenerator.h"
#include "host/kernel/ZorShapes.h"

namespace dravik::commonline {
namespace {

/// The chord of the loop's first curve, towards the second.
TLine2D FirstStepOf(const TCurveLoop& loop) {
  // The curves of a loop may run either way, so the end of the first that lies nearer to the
  // second decides. With (0,0)-(10,0) followed by (10,5)-(10,0), the gaps are 10 and 0 and the
  // first is kept as it is. A tie reverses it. The loop needs at least two curves.
  const TLine2D first = ChordOf(*loop.front().first);
  const TLine2D second = ChordOf(*loop.at(1).first);
  const auto gapAt = [&](TPoint2D end) {
    return std::min(end.DistanceTo(second.StartPt), end.DistanceTo(second.EndPt));
  };
  return fGreat(gapAt(first.StartPt), gapAt(first.EndPt)) ? first : first.Reversed();
}

/// Closed, and beginning between the first two curves.
TVPolyline2D CornersOf(const TCurveLoop& loop) {
  TVPolyline2D corners{{FirstStepOf(loop).EndPt}};
  for (auto member = loop.begin() + 1; member != loop.end(); ++member) {
    const auto [start, end] = ChordOf(*member->first);
    // The farther end of each curve is the next corner. After (10,0), a side stored as
    // (10,10)-(10,0) adds (10,10). A square gives five points, the last equal to the first.
    corners.Add(corners.Points.back().DistanceTo(start) < corners.Points.back().DistanceTo(end) ? end : start);
  }
  corners.Add(corners.Points.front());
  return corners;
}

}  // namespace

std::vector<TUnicursalPathGenerator::TIsoCut> TUnicursalPathGenerator::AddInnersAndIsoCuts() {
  std::vector<TIsoCut> isoCuts;
  TZorShapeList shapes;
  for (const TCurveLoop& isoPart : FIsoPart) {
    FPts.push_back(CornersOf(isoPart));
    TPoint2D lastPt;
    // An entry is made even when the curves do not join and Curve is null, so that the graph still
    // learns the junctions. The curves of the loop then go into `shapes` one by one.
    const TCurvePtr cut = isoCuts.emplace_back(MakeIsoCut(isoPart, FirstStepOf(isoPart).StartPt, lastPt)).Curve;
    std::ranges::copy(cut ? TCurveList{cut} : CurvesOf(isoPart), std::back_inserter(shapes));
  }
  // Unless InnerSort is set, this is the cutting order: the iso parts come before the other inner
  // shapes.
  std::ranges::copy(InnerShapes(), std::back_inserter(shapes));
  SortInnersAndAdd(shapes);
  return isoCuts;
}

/// Everything that is no common edge, and lies neither round an iso part nor round the group.
TZorShapeList TUnicursalPathGenerator::InnerShapes() const {
  // FOuter is set here, since BuildResultNew gives up earlier when there is no joined outer
  // contour.
  const std::unordered_set<TCurvePtr> outer(FOuter->begin(), FOuter->end());
  const auto isLoose = [&](const TCurvePtr& curve) { return !IsoPartOf(curve) && !outer.contains(curve); };
  TZorShapeList shapes;
  for (const TShapePtr& part : FSrcShapes) {
    for (const TShapePtr& member : MembersOf(part)) {
      const auto curve = As<TZorCurve>(member);
      // Members that are no curves, and curves that are not filled, are copied whole even if they
      // are split. Of a split filled curve only the loose pieces go in, and these are the pieces
      // themselves, not copies.
      if (!curve || !curve->GetIsFill() || (!IsSplit(curve) && isLoose(curve))) {
        shapes.push_back(CopyOfMember(member));
      } else {
        std::ranges::copy_if(ListOf(FIslListDic, curve), std::back_inserter(shapes), isLoose);
      }
    }
  }
  return shapes;
}

TUnicursalPathGenerator::TIsoCut TUnicursalPathGenerator::MakeIsoCut(const TCurveLoop& isoPart, TPoint2D start,
                                                                     TPoint2D& lastPt) {
  const TCurvePtr& first = isoPart.front().first;
  std::vector<TPoint2D> cutPoints;
  TIsoCut isoCut{AddIso(first, cutPoints, lastPt), CornersOf(isoPart)};
  // AddIso hands back the first curve itself when it could not join the loop.
  if (isoCut.Curve == first) return {nullptr, isoCut.Junctions};

  if (auto lengthened = FIsoOverCut ? AddIsoByOverCut(first, start) : std::nullopt) {
    // The plain cut is recorded before the next line replaces it, because ChooseStartPtForIso
    // needs it to choose a start. If the over-cuts fail, the plain cut is used as it is.
    FIsoWithOverCutDic.Add(lengthened->Curve, isoCut.Curve);
    isoCut = std::move(*lengthened);
  }
  FIsoCurves.insert(isoCut.Curve);
  return isoCut;
}

std::optional<TUnicursalPathGenerator::TIsoCut> TUnicursalPathGenerator::AddIsoByOverCut(const TCurvePtr& curve,
                                                                                         TPoint2D start) {
  const TSortedIsoCurves sorted = FindSortedIsoCurves(curve);
  TCurveCurveDic wholeSegments;
  for (const TCurvePtr& member : sorted.Curves) {
    // All copies are made before the first over-cut, which changes the segments in place. A
    // segment that lies near two corners is copied twice, but still in its whole form.
    for (const TCurvePtr& segment : CommonSegsNear(member->GetStartPoint())) wholeSegments[segment] = CloneOf(segment);
  }
  TIsoCut isoCut = SetOverCutForIsoCurves(sorted.Curves);
  if (!isoCut.Curve) {
    // The over-cuts will not be made, so the segments must cut their own ends after all.
    for (const auto& [segment, whole] : wholeSegments) segment->Assign(*whole);
    return std::nullopt;
  }
  isoCut.Junctions.Add(isoCut.Junctions.Points.front());

  TZorCurve& cut = *isoCut.Curve;
  const TLine2D way = curve->GetEndPoint().Equals(start) ? ChordOf(*curve).Reversed() : ChordOf(*curve);
  cut.SetIsFill(!sorted.Mixed && curve->GetIsFill());
  // Parameters now count from the start of the first curve. If the cut runs the right way, the
  // middle of that curve comes before its end, say 5 before 10 on a ring of 40. The other way
  // round they are 35 and 30, and the cut is reversed.
  cut.SetPathStart(way.StartPt);
  if (cut.ParamAtPoint(ParamMidPoint(*curve)) > cut.ParamAtPoint(way.EndPt)) cut.ReverseDir();
  return isoCut;
}

TUnicursalPathGenerator::TIsoCut TUnicursalPathGenerator::SetOverCutForIsoCurves(const TCurveList& isoCurves) {
  TCurveList pieces;
  TVPolyline2D junctions;
  for (const TCurvePtr& curve : isoCurves) {
    // The list keeps the over-cuts of earlier curves, so the old count marks where the new ones
    // begin. With 4 known and one added, only index 4 is read below.
    const int knownOverCuts = FOverCurEndPosList.Count();
    FLightPts.clear();
    TCurveCurveDic extended;
    const TPoint2D corner = SnapToEnd(curve->GetStartPoint(), CommonSegsNear(curve->GetStartPoint()));
    const TCurvePtr lengthened = SetOneEdgeOverCut(FPointCurveDic, curve, nullptr, nullptr, corner, extended, false);
    pieces.push_back(lengthened ? lengthened : curve);

    // Light points take precedence as junctions, then the ends of the new over-cuts. A corner
    // without either gives the start of the curve.
    if (!FLightPts.empty()) {
      std::ranges::copy(FLightPts, std::back_inserter(junctions.Points));
    } else if (FOverCurEndPosList.Count() > knownOverCuts) {
      for (int i = knownOverCuts; i < FOverCurEndPosList.Count(); ++i) junctions.Add(FOverCurEndPosList[i].EndPt);
    } else {
      junctions.Add(curve->GetStartPoint());
    }
  }
  return {JoinIsoCurves(pieces), std::move(junctions)};
}

/// All that an over-cut at the point could run into.
TCurveList TUnicursalPathGenerator::CommonSegsNear(TPoint2D point) {
  // The index is filled once, at the first call, so FCommonSegs must be complete by then.
  if (FCommonSegIndex.IsEmpty()) {
    for (const TCurvePtr& segment : FCommonSegs) FCommonSegIndex.Add(segment);
  }
  return FCommonSegIndex.Near(point, kPointTol + FMinMergeTol);
}

void TUnicursalPathGenerator::ChooseStartPtForIso(const TCurvePtr& cut) {
  // The start is chosen on the plain cut, so that it never lies on an over-cut.
  const TCurvePtr* replaced = FIsoWithOverCutDic.TryGetValue(cut);
  const TCurvePtr& plain = replaced ? *replaced : cut;
  // With over-cuts, both calls work on the plain cut, and only the start point found is carried
  // over to the cut that goes into the block. Without them `plain` is `cut` itself.
  ChoseCurveStartPoint(plain, plain);
  JudgeAndModifyStart(*plain);
  SetCurveLeadIn(*cut);
  cut->SetPathStart(plain->GetPathStart());
}

bool TUnicursalPathGenerator::DivideIsoCurve(const TCurvePtr& cut) {
  const TCurveList pieces = DivideCurve({cut}, false, nullptr);
  // Nothing has been added yet at this point, so the caller adds the cut whole. After true it must
  // not, or the cut would be in the block twice.
  if (pieces.size() < 2) return false;
  for (const TCurvePtr& piece : pieces) AddToResult(piece);
  return true;
}

void TUnicursalPathGenerator::SortInnersAndAdd(const TZorShapeList& shapes) {
  AddInners(FParam.InnerSorts.InnerSort ? SortInners(shapes, true) : shapes);
}

TZorShapeList TUnicursalPathGenerator::SortInners(const TZorShapeList& shapes, bool inCommon) const {
  TZorShapesSortParam param = InnerSortParam(FParam.InnerSorts, {});
  // True for the route build and false for the array build.
  param.InCommon = inCommon;
  TZorShapes sorted(shapes);
  sorted.Sort(param);
  return sorted.All();
}

void TUnicursalPathGenerator::AddInners(const TZorShapeList& shapes) {
  for (const TShapePtr& shape : shapes) {
    const auto cut = As<TZorCurve>(shape);
    if (FIsoCurves.contains(cut)) {
      // The start is chosen only now, when the shapes before this one are already in the block.
      ChooseStartPtForIso(cut);
      if (FIsoOverCut && DivideIsoCurve(cut)) continue;
    }
    AddToResult(shape);
  }
}

}  // namespace dravik::commonline
