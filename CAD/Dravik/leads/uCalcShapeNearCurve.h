#pragma once

#include "host/kernel/Handles.h"
#include "host/types/Point2D.h"

namespace dravik::leads {

/// A curve of the drawing that passes near a point.
struct TNearCurve {
  TCurvePtr Curve;
  /// Of the nearest point, on the curve's tool path.
  double Param = 0;
  double DisMin = 0;
};

/// Lists every curve whose tool path passes nearer than `tol` to a point, in the order of the shapes. It measures on
/// the tool path because that is what the user sees and clicks. Inserts among the shapes are not opened.
struct TCaclShapeNearCurveTool {
  static std::vector<TNearCurve> GetNearestCurve(const TZorShapeList& shapes, TPoint2D point, double tol);
  /// Among the insert's own shapes; none for a null insert or one without a block.
  static std::vector<TNearCurve> GetNearestCurve(const TInsertPtr& insert, TPoint2D point, double tol);
  /// Among the shapes that are cut for the node.
  static std::vector<TNearCurve> GetNearestCurve(const TVyNode& node, TPoint2D point, double tol);
};

}  // namespace dravik::leads
