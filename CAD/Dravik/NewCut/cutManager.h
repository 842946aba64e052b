#pragma once

#include "CAD/Dravik/NewCut/ZorCalculator.h"
#include "CAD/Dravik/commonline/graphs/UnVectorGraph.h"

namespace dravik::newcut {

/// A group as a generator has prepared it; the fields are those of TCoedgePathGenerator.
struct TCoedgeGeneratorDataRec {
  TZorBlock& FResultBlock;
  const TZorShapeList& FSrcShapes;
  const commonline::TCurveAttachDic& FIslListDic;
  const commonline::TCurveAttachDic& FCoedgeListDic;
  const commonline::TCurveLoops& FIsoPart;
  const commonline::TPointCurveDic& FPointCurveDic;
  const TCurveList& FCoedgeCircleResults;
  const TCurveList& FCoedgeCirclesOther;
  const commonline::TCurveCurveDic& FCoedgeCircleDict;
  const commonline::TCurveAttachDic& FCoedgeCurveDic;
  const commonline::TPointCurveDic& FIslCrossCurves;
};

enum class TEngineStatus { NotRun = 0, Success = 1, Failure = 2, NoEngine = 10 };

/// Has the host's cut-path engine plan a prepared group. It describes the group in the engine's model, lends the engine
/// a TZorCalculator, and copies the paths that come back into the result block. The group's curves may change.
class TCoedgeGeneratorEx {
 public:
  TCoedgeGeneratorEx(commonline::TCoedgePathType pathType, commonline::TCoedgeParam param,
                     const TCoedgeGeneratorDataRec& data);
  virtual ~TCoedgeGeneratorEx() = default;

  /// To be called once. Unless it succeeds, the block stays as it was.
  TEngineStatus Execute();

 protected:
  /// Builds the engine's input.
  virtual void ZorPreProcess();
  /// Reads its result.
  virtual void ZorPostProcess();
  virtual void InternalGenerate();

 private:
  void DoGenerate();

  void MakeParams();
  void MakeOriShapes();
  void MakeCutPaths();
  void AddMember(const TShapePtr& member, TOriShape& part);
  void AddSplitCurve(const TCurvePtr& member, TOriShape& part);
  void AddWholeShape(const TShapePtr& shape, TOriShape& owner);
  TOriCurve& AddOriCurve(const TShapePtr& shape, TOriShape& owner, TCutOriCurveType kind);
  void MakeIsoCutPaths();
  void MakePointDic(const commonline::TPointCurveDic& source, TPointCoedgeDic& target) const;
  void MakeCircleCoedge();
  void MakeCoedgeOriCurveDic();
  TOriCurveList OriCurvesOfToolPaths(const TCurveList& curves) const;

  void MakeResults();
  TShapePtr ResultShapeOf(const TCutPath& path) const;

  TEngineStatus FStatus = TEngineStatus::NotRun;
  commonline::TCoedgePathType FPathType;
  commonline::TCoedgeParam FParam;
  TCoedgeGeneratorDataRec FData;
  /// Copies of the members on the channel that is not cut, for the end of the block.
  TZorShapeList FUnCuttedCurves;

  TCutParam FCutParam;
  TOriShapes FOriShapes;
  TOriCurves FOriCurves;
  TCutPaths FCutPaths;
  TIsoCutPaths FIsoCutPaths;
  TPointCoedgeDic FCutCoedgePtDic;
  TPointCoedgeDic FPointIslCoedgeDic;
  std::vector<TCircleCoedgeRec> FCircleCoedgeDic;
  TCutPathCoedgeDic FCutPathCoedgeDic;
  TCutResult FCutResult;
  TZorCalculator FZorCalculator;
  /// Null when the host has no engine.
  std::shared_ptr<ICutPathGenerator> FGenerator;
};

}  // namespace dravik::newcut
