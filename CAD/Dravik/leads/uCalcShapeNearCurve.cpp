#include "CAD/Dravik/leads/uCalcShapeNearCurve.h"

#include "CAD/Dravik/leads/LeadShapes.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::leads {

std::vector<TNearCurve> TCaclShapeNearCurveTool::GetNearestCurve(const TZorShapeList& shapes, TPoint2D point,
                                                                 double tol) {
  std::vector<TNearCurve> found;
  for (const TCurvePtr& curve : OfClass<TZorCurve>(shapes)) {
    if (curve->IsDeleted() || IsPassedOverBevel(*curve)) continue;
    const TNearestPoint nearest = curve->ToolPath().GetClosedPointTo(point);
    if (nearest.Distance < tol) found.push_back({curve, nearest.Param, nearest.Distance});
  }
  return found;
}

std::vector<TNearCurve> TCaclShapeNearCurveTool::GetNearestCurve(const TInsertPtr& insert, TPoint2D point, double tol) {
  if (!insert || !insert->GetBlock()) return {};
  return GetNearestCurve(insert->GetShapes().Live(), point, tol);
}

std::vector<TNearCurve> TCaclShapeNearCurveTool::GetNearestCurve(const TVyNode& node, TPoint2D point, double tol) {
  return GetNearestCurve(node.GetShapes(), point, tol);
}

}  // namespace dravik::leads
