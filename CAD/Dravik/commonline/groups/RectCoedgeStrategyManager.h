#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "CAD/Dravik/commonline/groups/RectCoedgeStrategy.h"

namespace dravik::commonline::groups {

/// The grid strategies by name, without regard to case. A later registration replaces an earlier one.
class TRectCoedgeStrategyManager {
 public:
  void RegisterStrategy(std::string_view name, TRectCoedgeStrategyClass strategy);
  /// Null for an unknown name.
  TRectCoedgeStrategyClass FindStrategy(std::string_view name) const;

 private:
  std::unordered_map<std::string, TRectCoedgeStrategyClass> FStrategies;
};

TRectCoedgeStrategyManager& RectCoedgeStrategyManager();

}  // namespace dravik::commonline::groups
