#pragma once

#include "CAD/Dravik/cleanup/ReplaceParam.h"
#include "host/kernel/Handles.h"

namespace dravik::cleanup {

/// Turns a straight bending line into short marks near its ends. Ask CheckShape first.
class TShortenBendingTool {
 public:
  explicit TShortenBendingTool(const TShortenBendingParam& param = {}) : FShortenBendingParam(param) {}

  /// A straight curve, longer than both edge distances, that is a bending line: by its bending mark with
  /// `applyBending`, else by lying on the marking port.
  bool CheckShape(const TShapePtr& shape, bool applyBending) const;
  /// One or two lines in the direction of the curve, with its port, layer and bending mark. None when no piece would
  /// have a length, and for a shape that is no curve: the shape is then to be left as it is.
  TZorShapeList CreateNewShape(const TShapePtr& oldShape) const;

 private:
  TCurvePtr GetSubLine(const TZorLine& line, double length) const;

  TShortenBendingParam FShortenBendingParam;
};

}  // namespace dravik::cleanup
