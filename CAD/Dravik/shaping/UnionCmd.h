#pragma once

#include "CAD/Dravik/shaping/ReplacingCmd.h"

namespace dravik::shaping {

/// "CombineArea": replaces the selected outer contours by the polygons of their union.
class TCADUnionCmd : public TCmdBaseWithSelection {
 public:
  std::string GetCommandDesc() const override;

 protected:
  void BuildResult() override;

 private:
  /// The candidates that take part: the closed contours that are no labels and lie inside no other.
  TCurveList BeforeUnion() const;
  /// Has the labels inside the united polygons removed.
  void AfterUnion(const TCurveList& united);
};

}  // namespace dravik::shaping
