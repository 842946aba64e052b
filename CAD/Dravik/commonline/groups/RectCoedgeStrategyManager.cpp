/*
 * Maps lower-cased strategy names to factory functions; registration and lookup must both fold the
 * name, or one in mixed case would miss, and the single shared table is built on first use.
 */
#include "CAD/Dravik/commonline/groups/RectCoedgeStrategyManager.h"

#include "host/runtime/Text.h"

namespace dravik::commonline::groups {

void TRectCoedgeStrategyManager::RegisterStrategy(std::string_view name, TRectCoedgeStrategyClass strategy) {
  FStrategies[LowerCase(name)] = strategy;
}

TRectCoedgeStrategyClass TRectCoedgeStrategyManager::FindStrategy(std::string_view name) const {
  const auto found = FStrategies.find(LowerCase(name));
  return found == FStrategies.end() ? nullptr : found->second;
}

TRectCoedgeStrategyManager& RectCoedgeStrategyManager() {
  static TRectCoedgeStrategyManager manager;
  return manager;
}

}  // namespace dravik::commonline::groups
