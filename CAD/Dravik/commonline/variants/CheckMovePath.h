#pragma once

#include "host/kernel/CheckMovePathIntf.h"

namespace dravik::commonline {

/// The direction in which a travel move runs back.
enum class TFallBackDir { fbdXMin = 0, fbdXMax = 1, fbdYMin = 2, fbdYMax = 3 };

/// The service ICheckMovePath. It keeps no state.
class TCheckMovePath : public ICheckMovePath {
 public:
  std::vector<TLine2D> CheckOnePortion(TZorDocPortion& portion, const TRect2D& sheet) override;

  /// The live portions that have a bad move on their own sheet.
  static std::vector<TPortionPtr> CheckPortions(const std::vector<TPortionPtr>& portions);
  /// Along the longer side of the sheet, towards the home position.
  static TFallBackDir JudgeFallBackDir(const TRect2D& sheet, int homeRefType);
  /// The move runs back by more than the configured fall-back distance.
  static bool CheckOneMovePath(TPoint2D from, TPoint2D to, TFallBackDir dir);
};

}  // namespace dravik::commonline
