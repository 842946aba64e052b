#pragma once

#include "CAD/Dravik/commonline/groups/SnakeCoedgeGroup.h"

namespace dravik::commonline::groups {

/// The one-stroke path: the joined common segments part by part, held by micro-joints, and then the outlines, which
/// keep the joints of their parts.
class TUnicursalGroup : public TSnakeCoedgeGroup {
 public:
  using TSnakeCoedgeGroup::TSnakeCoedgeGroup;

  TCommonResult BuildResult(TPoint2D basePoint) override;

 private:
  /// Adds those common segments of a curve that are not in the path yet. Forward ones lead away from the corner where
  /// the sweep starts.
  void AddCommonSegments(const TRefShape& ref, bool forward, TZorShapes& path);
};

}  // namespace dravik::commonline::groups
