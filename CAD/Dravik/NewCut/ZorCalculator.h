#pragma once

#include "CAD/Dravik/commonline/generator/CoedgeGroup.h"
#include "host/cutpath/CutIntf.h"
#include "host/kernel/ZorConnear.h"

namespace dravik::newcut {

/// Does the geometry for one run of the cut-path engine, on the curves behind its paths; IZorCalculator has the
/// contracts. The searches, over-cuts and gaps are those that the generators use.
class TZorCalculator : public IZorCalculator {
 public:
  /// All must outlast the calculator. The paths that it makes belong to `result`.
  TZorCalculator(const commonline::TCoedgeParam& param, TOriCurves& oriCurves, TCutResult& result,
                 const commonline::TPointCurveDic& pointCurveDic)
      : FParam(param), FPointCurveDic(pointCurveDic), FOriCurves(oriCurves), FResult(result) {}

  // Editing and finding paths
  void SortOriShape(TOriShape& oriShape, const TCutParam& param, TPoint2D from) override;
  void CutPathSubCurve(TCutPath& path, double fromParam, double toParam) override;
  std::vector<TJoinedCutPath> CutPathConnectNear(const TCutPathList& paths, double tol) override;
  void SetCutPathLeadIn(TCutPath& path) override;
  void CutPathReverse(TCutPath& path) override;
  void CutPathSetStartPos(TCutPath& path, TPoint2D point) override;
  std::optional<std::pair<TCutPath*, TCutPath*>> CutPathSplit(TCutPath& path, TPoint2D point) override;
  bool CutPathIsOn(const TCutPath& path, TPoint2D point, TGeTolerance tol) override;
  bool ConnectPathReOrderByPt(TConnectCutPath& path, TPoint2D point, bool allMembers) override;
  TCutPath* GetCutPathOnOriCurveByPt(const TOriCurve& oriCurve, TPoint2D point, TGeTolerance tol) override;
  TCutPath* GetCutPathOnOriCurveByPt(const TOriCurve& oriCurve, const TCutPath* skip, TPoint2D point,
                                     TGeTolerance tol) override;
  TCutPath* GetCutPathOnOriCurveByPt(const TOriCurve& oriCurve, TPoint2D point, TGeTolerance tol,
                                     TPoint2D& endPt) override;
  std::optional<TLABPolyline> CutPathShape(const TCutPath& path) override;
  TLABPolyline GetLABShape(const TShapePtr& data) override;
  double CutPathLength(const TCutPath& path) override;
  double CutPathStartParam(const TCutPath& path) override;
  double CutPathEndParam(const TCutPath& path) override;
  double ParamOfLength(const TCutPath& path, double param, double length) override;

  // Starts, directions and iso paths
  TPoint2D ChooseCutPathStartPt(const TOriCurve& oriCurve, TCutPath& path, TPoint2D ref, TCutStartMode mode) override;
  void CalcClockwiseWhenNotClosed(const TOriCurve& oriCurve, TCutPath& path) override;
  TPoint2D GetStartPtClosedCurve(const TOriCurve& oriCurve, const TCutPath& path, TPoint2D ref) override;
  void ReSetClosedCutPathSPtByPt(TCutPath& path, TPoint2D point) override;
  void ChooseIsoPartStartPt(TIsoCutPath& iso, const TIndexedLines& lines) override;
  void ReSetIsoPathSPt(TIsoCutPath& iso, const TCutPath& member, TPoint2D& point) override;
  TCutPathList GetIsoPathList(TCutPath& first, TCutPathList pool) override;
  void UpdateIsoPathShape(TCutPath& path, TIsoCutPath& iso, const TCutPathList& members) override;
  void CheckAndReSetIsoPathStartPt(TIsoCutPath& iso, const TCutPath& member) override;

  // The ends of cuts
  bool CutPathSetOverCut(TCutPath& path, TCutPath& other, TSegInterval range, TOverCutSize size,
                         std::vector<TPoint2D>& lightPts, TIndexedLines& lines, TOverCutPaths& overCuts) override;
  TCutPathList OverCutPathCloseLight(TCutPath& path, const TOverCutPaths& overCuts) override;
  void CutPathSetGap(TCutPath& path, const TIndexedLines& overCutLines, TIndexedLines& gapLines, TCutPoints& cutPts,
                     const TCutPoints& keepPts, double gap, double extra) override;

 private:
  /// Gives the joined curve the joints of its sources, and turns each member to run as it does.
  static void AlignMembers(TZorCurve& joined, const TCutPathList& members);

  TOriCurve* OriCurveOfMember(const TShapePtr& member) const;
  TCutPath* GetNewCutPath(const TJoinedCurve& joined, const TCutPathList& members);
  TCutPath* GetNeedFreeCutPath(const TCutPath& parent, const TCurvePtr& curve);
  TPoint2D GetStartPoint(const TOriCurve& oriCurve, const TCutPath& path, const TCurvePtr& curve, TPoint2D ref) const;
  TCurveList NeighbourPiecesAt(TPoint2D point, const TCurvePtr& curve) const;

  const commonline::TCoedgeParam& FParam;
  const commonline::TPointCurveDic& FPointCurveDic;
  TOriCurves& FOriCurves;
  TCutResult& FResult;
};

}  // namespace dravik::newcut
