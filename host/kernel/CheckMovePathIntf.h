#pragma once

#include <string_view>

#include "host/app/Interface.h"
#include "host/kernel/Handles.h"
#include "host/types/Line2D.h"
#include "host/types/Rect2D.h"

namespace dravik {

/// Finds the travel moves of a finished sheet that run back too far over what is cut already, where tipped parts may
/// stand in the way of the head.
struct ICheckMovePath : IInterface {
  static constexpr std::string_view kGuid = "{E3C8A09C-6E77-4923-A126-F932758514D6}";

  /// Each such move, from the end of one cut to the start of the next. Also sets the portion's HasBadMovePath.
  virtual std::vector<TLine2D> CheckOnePortion(TZorDocPortion& portion, const TRect2D& sheet) = 0;
};

}  // namespace dravik
