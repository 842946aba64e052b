#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "host/kernel/ZorCurve.h"

namespace dravik {

class TZorDocPortion;
class TZorShapes;

/// Finds the contours that are cut as drawn because their kerf compensation gives no single tool path, and words a
/// message for each, naming it by its place and saying why. A contour is told of once, and again only when its
/// compensation or the reason has changed, or after it has had a tool path in between.
class TToolPathNotices {
 public:
  /// The messages for the cut curves of the portion, inserts opened, that have not been told of.
  std::vector<std::string> Check(const TZorDocPortion& portion);

 private:
  struct TTold {
    /// Held, so that no other curve can come to the same address.
    TShapePtr Curve;
    TCompensation Compensation;
    TToolPathFault Fault = TToolPathFault::None;
  };

  void CheckShapes(const TZorShapes& shapes, std::vector<std::string>& messages);
  void CheckCurve(const TZorCurve& curve, const TShapePtr& handle, std::vector<std::string>& messages);

  std::unordered_map<const TZorCurve*, TTold> FTold;
};

/// What the user is told of a curve whose compensation gives no tool path.
std::string ToolPathFaultText(const TZorCurve& curve, TToolPathFault fault);
/// A message about a curve, which names it by its kind and box: `pattern` takes SOutlineWord, SHoleWord or
/// SOpenCurveWord, the four coordinates of the box, and `size`.
std::string CurveNotice(const std::string& pattern, const TZorCurve& curve, double size);

}  // namespace dravik
