#pragma once

#include "CAD/Dravik/commonline/groups/RectCoedgeStrategy.h"

namespace dravik::commonline::groups {

/// "Snake": row after row, there and back.
class TRectCoedgeSnakeStrategy : public TRectCoedgeStrategy {
 public:
  using TRectCoedgeStrategy::TRectCoedgeStrategy;

  TBlockPtr BlockResult() override;
};

}  // namespace dravik::commonline::groups
