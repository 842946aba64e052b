#include "CAD/Dravik/sequence/BaseSorter.h"

#include "CAD/Dravik/sequence/SPtModifier.h"
#include "CAD/Dravik/sequence/VyNodeExt.h"
#include "host/app/AppSystem.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Log.h"
#include "host/runtime/ShowProgressTool.h"
#include "host/runtime/Text.h"

namespace dravik::sequence {
namespace {

/// A point this near to an outline tells nothing about the side that a piece lies on (mm).
constexpr double kBoundaryBand = 0.1;

/// A point inside each piece that a fly-cut cuts, its flights left out.
std::vector<TPoint2D> PiecePoints(const TZorInsert& flyCut) {
  std::vector<TPoint2D> points;
  for (const TCurvePtr& piece : flyCut.GetLeafCurves()) {
    if (!piece->GetIsFlyGap()) points.push_back(piece->PointAtParam(piece->EndParam() / 2));
  }
  return points;
}

bool HoldsAny(const IVyNode& contour, const std::vector<TPoint2D>& points) {
  if (!contour.NodeIsClosed()) return false;
  const TRect2D box = contour.NodeBoundBox();
  std::optional<TLABPolyline> outline;
  for (const TPoint2D point : points) {
    if (!box.Contains(point)) continue;
    if (!outline) outline = contour.NodeLoop();
    if (outline->RelationWithPoint(point, kBoundaryBand) == TPointRelation::Inside) return true;
  }
  return false;
}

/// A fly-cut is one node, but its pieces may be the holes of several parts, which no single contour contains. Each
/// moves to just before the first contour of the order that holds one of its pieces, so that no part comes loose
/// before its holes are cut.
void CutFlyCutsBeforeWhatHoldsThem(TVyNodeList& order) {
  for (auto flyCut = order.begin(); flyCut != order.end(); ++flyCut) {
    const auto insert = As<TZorInsert>((*flyCut)->NodeShape());
    if (!insert || !insert->IsFlyScan()) continue;
    const std::vector<TPoint2D> points = PiecePoints(*insert);
    const auto holder =
        std::find_if(order.begin(), flyCut, [&](const IVyNode* node) { return HoldsAny(*node, points); });
    std::rotate(holder, flyCut, std::next(flyCut));
  }
}

}  // namespace

TVyBaseSorter::TVyBaseSorter(int fillStyle, bool canChangeStartPt) {
  SetParam("FillStyle", std::to_string(fillStyle));
  SetParam("CanChangeStartPt", canChangeStartPt ? "1" : "0");
  SetParam("CanChangeLineStartPt", canChangeStartPt ? "1" : "0");
}

const std::string* TVyBaseSorter::FindParam(std::string_view key) const {
  const auto found = FParamDic.find(key);
  return found == FParamDic.end() ? nullptr : &found->second;
}

std::string TVyBaseSorter::GetParamStr(const std::string& key) const {
  const std::string* text = FindParam(key);
  return text ? *text : std::string();
}

int TVyBaseSorter::GetIntParam(std::string_view key, int fallback) const {
  const std::string* text = FindParam(key);
  return text ? StrToInt(*text) : fallback;
}

double TVyBaseSorter::GetDoubleParam(std::string_view key, double fallback) const {
  const std::string* text = FindParam(key);
  return text ? StrToFloat(*text) : fallback;
}

bool TVyBaseSorter::GetBoolParam(std::string_view key, bool fallback) const {
  const std::string* text = FindParam(key);
  return text ? *text == "1" : fallback;
}

IVySorter::TResult TVyBaseSorter::Sort(const TVyNodeList& nodes, TPoint2D startPt, TPoint2D endPt) {
  try {
    TResult result = DoSort(nodes, startPt, endPt);
    CutFlyCutsBeforeWhatHoldsThem(result.SortedNodes);
    return result;
  } catch (const std::exception& error) {
    AppSys().CallProc("CmdLogln", "0 3 TVyBaseSorter.Sort:排序报错");
    TCerr::W(std::string("[Error] TVyBaseSorter.Sort: 排序异常 ") + error.what());
    MarkFailed();
    return {nodes, {}};
  }
}

TVyNodeList TVyBaseSorter::Sort(const TVyNodeList& nodes, TPoint2D startPt) {
  return Sort(nodes, startPt, startPt).SortedNodes;
}

TZorShapeList TVyBaseSorter::Sort(const TZorShapeList& shapes, TPoint2D startPt) {
  TVyNodeList nodes;
  for (const TShapePtr& shape : shapes) nodes.push_back(shape.get());
  TZorShapeList sorted;
  for (IVyNode* node : Sort(nodes, startPt)) sorted.push_back(node->NodeShape());
  return sorted;
}

TSortAlgoParam TVyBaseSorter::PrepareParams(const TRoute& route, bool /*isMarkLayer*/) {
  TSortAlgoParam param;
  param.StartPt = route.StartPt;
  param.EndPt = route.EndPt;
  param.EndPtValid = route.EndPtValid;
  param.CanChangeStartPt = GetBoolParam("CanChangeStartPt");
  param.CanChangeLineStartPt = GetBoolParam("CanChangeLineStartPt");
  param.CanReverse = GetBoolParam("CanReverse");
  param.StartCutPosImportant = GetBoolParam("StartCutPosImportant");
  param.BaseBack = GetBoolParam("BaseBack");
  param.SideFront = GetBoolParam("SideFront");
  param.InCommon = GetBoolParam("InCommon");
  param.GroupInOutTest = GetBoolParam("GroupInOutTest");
  param.SPtType = GetIntParam("SPtType");
  param.AvoidanceMinLen = GetDoubleParam("AvoidanceMinLen");
  if (!FOuterBound.Loops.empty()) param.OuterBound = &FOuterBound;
  if (FShowProgressTool) param.Progress = [this](double fraction) { ShowProgress(fraction); };

  param.DoGrid = GetBoolParam("DoGrid");
  param.GridIsHorizontal = !GetBoolParam("GridIsVertical", true);
  param.GridRegionGap = GetDoubleParam("GridRegionGap", 100);
  param.GridDivideGap = GetBoolParam("GridDivide") ? param.GridRegionGap : 0;
  param.GridIsSnake = GetBoolParam("GridIsSnake", true);
  param.GridWithCutup = GetBoolParam("GridWithCutup");

  param.NormalPriority = GetIntParam("NormalPriority");
  param.InnerCutupPriority = GetIntParam("InnerCutupPriority");
  param.OuterCutupPriority = GetIntParam("OuterCutupPriority");
  param.OptimizeStartPts = true;
  param.Tol = GetDoubleParam("Tol", 1);
  param.InPart = GetBoolParam("InPart");
  return param;
}

TSortElement TVyBaseSorter::PrepareDataShape(int id, IVyNode& node, TVHPolygon polygon) const {
  TSortElement element{.Id = id, .Polygon = std::move(polygon), .RefPt = {}, .StartPt = node.NodeStart()};
  element.RefPt = element.StartPt;
  if (element.Polygon.Loops.empty()) {
    TCerr::W("[Error] TVyBaseSorter.PrepareDataShape: 没有图形");
  } else if (element.Polygon.Loops.front().IsClosed()) {
    element.RefPt = node.NodeEnd();
    element.CanChangeStart = GetBoolParam("CanChangeStartPt");
  } else {
    element.CanChangeStart = element.CanReverse = GetBoolParam("CanChangeLineStartPt");
  }
  const TCurvePtr curve = TSPtModifier::GetCurveByNode(node);
  element.IsClockwise = curve && curve->IsClockwise();
  element.IsNoShape = !node.NodeShape();
  element.IsCutupLine = TVyNodeExt::IsSkeleton(node);
  return element;
}

TSortElements TVyBaseSorter::PrepareDataShapeDic(const TVyNodeList& nodes) const {
  TSortElements elements;
  elements.reserve(nodes.size());
  for (IVyNode* node : nodes) elements.push_back(PrepareDataShape(CountOf(elements), *node, node->NodePolygon()));
  return elements;
}

void TVyBaseSorter::ShowProgress(double fraction) const {
  if (FShowProgressTool) FShowProgressTool->Show({}, fraction);
}

}  // namespace dravik::sequence
