#include "CAD/Dravik/NewCut/cutManager.h"

#include "CAD/Dravik/NewCut/CutInfo.h"
#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "CAD/Dravik/commonline/generator/CutTechnology.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorText.h"

namespace dravik::newcut {

using commonline::ListOf;

TCoedgeGeneratorEx::TCoedgeGeneratorEx(commonline::TCoedgePathType pathType, commonline::TCoedgeParam param,
                                       const TCoedgeGeneratorDataRec& data)
    : FPathType(pathType),
      FParam(std::move(param)),
      FData(data),
      FZorCalculator(FParam, FOriCurves, FCutResult, data.FPointCurveDic),
      FGenerator(AppSys().GetObject<ICutPathGenerator>(ICutPathGenerator::kObjectName)) {}

TEngineStatus TCoedgeGeneratorEx::Execute() {
  Assert(FStatus == TEngineStatus::NotRun, "An engine adapter runs only once.");
  if (FGenerator) {
    DoGenerate();
  } else {
    FStatus = TEngineStatus::NoEngine;
  }
  return FStatus;
}

void TCoedgeGeneratorEx::DoGenerate() {
  ZorPreProcess();
  InternalGenerate();
  ZorPostProcess();
}

void TCoedgeGeneratorEx::ZorPreProcess() {
  MakeParams();
  MakeOriShapes();
  MakeCutPaths();
  MakeIsoCutPaths();
  MakePointDic(FData.FPointCurveDic, FCutCoedgePtDic);
  MakeCircleCoedge();
  MakeCoedgeOriCurveDic();
  MakePointDic(FData.FIslCrossCurves, FPointIslCoedgeDic);
}

void TCoedgeGeneratorEx::InternalGenerate() {
  FGenerator->GenerateCutPath(FCutParam,
                              {FOriShapes, FOriCurves, FCutPaths, FIsoCutPaths, FCutCoedgePtDic, FPointIslCoedgeDic,
                               FCircleCoedgeDic, FCutPathCoedgeDic, FCutResult},
                              FZorCalculator);
}

void TCoedgeGeneratorEx::ZorPostProcess() {
  FStatus = FCutResult.Success ? TEngineStatus::Success : TEngineStatus::Failure;
  if (FCutResult.Success) MakeResults();
}

void TCoedgeGeneratorEx::MakeParams() {
  const commonline::TCutParams& cuts = FParam.Cuts;
  const commonline::TCoedgeAlgoParams& algorithm = FParam.AlgParams;
  FCutParam.IsSinglePart = FPathType == commonline::TCoedgePathType::SinglePart;
  FCutParam.Cuts = {.FOverCutLength = cuts.FOverCutLength,
                    .FLightDis = cuts.FLightDis,
                    .FCloseLight = cuts.FCloseLight,
                    .IsoOverCut = cuts.IsoOverCut,
                    .FGapDis = cuts.FGapDis,
                    .FIsTwoTermGap = cuts.FIsTwoTermGap,
                    .FIsoFirst = cuts.FIsoFirst,
                    .FAllAfterForC = cuts.FAllAfterForC,
                    .PlateAfter = cuts.PlateAfter,
                    .FOneGap = cuts.FOneGap};
  FCutParam.InnerSorts = ConvertSortParams<TCutParam::TInnerSorts>(FParam.InnerSorts);
  FCutParam.AlgParams = {.Plate = algorithm.Plate,
                         .GapDist = algorithm.GapDist,
                         .FArrayDirection = algorithm.FArrayDirection,
                         .FIsArray = algorithm.FIsArray,
                         .StartPt = algorithm.StartPt,
                         .FRefPt = algorithm.FRefPt,
                         .FDeepEdit = algorithm.FDeepEdit,
                         .FIsCoedgeBoth = algorithm.FIsCoedgeBoth};
}

void TCoedgeGeneratorEx::MakeOriShapes() {
  for (const TShapePtr& shape : FData.FSrcShapes) {
    if (shape->GetIsCutupLine()) {
      FOriShapes.AddSkeleton(shape->GetShape(), shape);
    } else if (Is<TZorInsert>(shape)) {
      FOriShapes.AddPart(shape->GetShape(), shape);
    } else {
      FOriShapes.AddOriShape(shape->GetShape(), shape);
    }
  }
}

void TCoedgeGeneratorEx::MakeCutPaths() {
  for (TOriShape& oriShape : FOriShapes) {
    if (oriShape.OwnerKind == TCutPathOwnerType::Part) {
      for (const TShapePtr& member : As<TZorInsert>(oriShape.Data)->GetShapes().Live()) AddMember(member, oriShape);
    } else {
      AddWholeShape(oriShape.Data, oriShape);
    }
  }
}

void TCoedgeGeneratorEx::AddMember(const TShapePtr& member, TOriShape& part) {
  const auto curve = As<TZorCurve>(member);
  if (member->GetChannelPort() == kUncutPort) {
    FUnCuttedCurves.push_back(CloneOf(member));
  } else if (FData.FIslListDic.contains(curve) || FData.FCoedgeListDic.contains(curve)) {
    AddSplitCurve(curve, part);
  } else {
    AddWholeShape(member, part);
  }
}

void TCoedgeGeneratorEx::AddSplitCurve(const TCurvePtr& member, TOriShape& part) {
  TOriCurve& oriCurve = AddOriCurve(member->GetCompensationPathIfExist(), part, TCutOriCurveType::Split);
  for (const TCurvePtr& piece : ListOf(FData.FIslListDic, member)) {
    FCutPaths.AddCutPath(CutInfoOf(piece), oriCurve, TCutPathType::Free);
  }
  for (const TCurvePtr& segment : ListOf(FData.FCoedgeListDic, member)) {
    if (TCutPath* path = FCutPaths.PointerBy(segment)) {
      path->SetPairOriCurve(oriCurve);
    } else {
      FCutPaths.AddCutPath(CutInfoOf(segment), oriCurve, TCutPathType::Common);
    }
  }
}

void TCoedgeGeneratorEx::AddWholeShape(const TShapePtr& shape, TOriShape& owner) {
  const auto add = [&](TCutOriCurveType curveKind, TCutPathType pathKind) {
    FCutPaths.AddCutPath(CutInfoOf(shape), AddOriCurve(shape, owner, curveKind), pathKind);
  };
  if (Is<TZorCurve>(shape)) {
    add(shape == owner.Data ? TCutOriCurveType::Loose : TCutOriCurveType::Whole, TCutPathType::Whole);
  } else if (Is<TZorText>(shape)) {
    add(TCutOriCurveType::Text, TCutPathType::Text);
  } else {
    add(TCutOriCurveType::Other, TCutPathType::Other);
  }
}

TOriCurve& TCoedgeGeneratorEx::AddOriCurve(const TShapePtr& shape, TOriShape& owner, TCutOriCurveType kind) {
  return FOriCurves.AddOriCurve(CutInfoOf(shape), owner, kind, shape->GetKind(), shape->GetChannelPort());
}

void TCoedgeGeneratorEx::MakeIsoCutPaths() {
  for (const commonline::TCurveLoop& loop : FData.FIsoPart) {
    TCutPathList members;
    for (const auto& [curve, partIdx] : loop) {
      if (TCutPath* path = FCutPaths.PointerBy(curve)) members.push_back(path);
    }
    // A side that is not cut has no path, and leaves the scrap attached.
    if (members.size() < loop.size()) continue;
    if (const TCurvePtr joined = commonline::JoinIsoCurves(CurvesOf(members))) {
      joined->SetIsFill(false);
      FIsoCutPaths.AddIsoCutPath(std::move(members), CutInfoOf(joined));
    }
  }
}

void TCoedgeGeneratorEx::MakePointDic(const commonline::TPointCurveDic& source, TPointCoedgeDic& target) const {
  for (const auto& [key, curves] : source) {
    target[key] = OriCurvesOfToolPaths(curves);
    std::erase(target[key], nullptr);
  }
}

void TCoedgeGeneratorEx::MakeCircleCoedge() {
  if (FData.FCoedgeCircleResults.empty()) return;
  // The circles are tool paths, while a whole curve is known to the engine by the member itself.
  std::unordered_map<TShapePtr, TOriCurve*> byToolPath;
  for (TOriCurve& oriCurve : FOriCurves) byToolPath.emplace(oriCurve.Data->GetCompensationShapeIfExist(), &oriCurve);
  for (int i = 0; i < CountOf(FData.FCoedgeCircleResults); ++i) {
    const TCircleCoedgeRec pair{byToolPath[FData.FCoedgeCircleResults[i]], byToolPath[FData.FCoedgeCirclesOther[i]]};
    if (pair.First && pair.Second) FCircleCoedgeDic.push_back(pair);
  }
}

void TCoedgeGeneratorEx::MakeCoedgeOriCurveDic() {
  for (const auto& [segment, curves] : FData.FCoedgeCurveDic) {
    if (const TCutPath* path = FCutPaths.PointerBy(segment)) FCutPathCoedgeDic.Add(path, OriCurvesOfToolPaths(curves));
  }
}

/// Null for each curve that has none.
TOriCurveList TCoedgeGeneratorEx::OriCurvesOfToolPaths(const TCurveList& curves) const {
  TOriCurveList oriCurves;
  for (const TCurvePtr& curve : curves) oriCurves.push_back(FOriCurves.PointerBy(curve->GetCompensationPathIfExist()));
  return oriCurves;
}

void TCoedgeGeneratorEx::MakeResults() {
  TZorShapes& shapes = FData.FResultBlock.GetShapes();
  for (const TCutPath* path : FCutResult.Paths) {
    if (path->Data) shapes.Add(ResultShapeOf(*path));
  }
  for (const TShapePtr& shape : FUnCuttedCurves) shapes.Add(shape);
  FData.FResultBlock.SetName(Cadstrs::SCommonSidedPart);
}

/// A copy of the path's data, with what the engine has decided about it.
TShapePtr TCoedgeGeneratorEx::ResultShapeOf(const TCutPath& path) const {
  const auto curve = As<TZorCurve>(path.Data);
  if (!curve) return CloneOf(path.Data);
  if (path.State.Reverse) curve->ReverseDir();
  curve->SetFastPierce(path.State.FastPierce);

  if (path.PathKind == TCutPathType::Whole && path.OriCurve->Code == TCutOriCurveCode::SecondCircle) {
    const TCurvePtr toolPath = curve->GetCompensationPathIfExist();
    return commonline::CommonCircleCut(*FData.FCoedgeCircleDict.at(toolPath), *toolPath);
  }
  const TCurvePtr copy = CloneOf(curve);
  if (path.State.WantLeadIn) commonline::SetCurveLeadIn(*copy, FParam.LeadIns);
  return copy;
}

}  // namespace dravik::newcut
