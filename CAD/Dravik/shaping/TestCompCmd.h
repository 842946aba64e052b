#pragma once

#include "CAD/Dravik/shaping/ReplacingCmd.h"

namespace dravik::shaping {

/// "TestComp": puts points on the sharp vertices and the tiny segments of the tool paths that are polylines, and
/// reports the extremes of each path. It cancels when there is nothing to mark.
class TCADTestCompCmd : public TCmdBaseSwapping {
 public:
  void BeginCommand() override;

 protected:
  void InternalCommit() override { AddToPortion(FAddList); }

 private:
  void TestPath(const TZorLwPolyline& path);
  void Mark(TPoint2D location, int port);

  TZorShapeList FAddList;
};

}  // namespace dravik::shaping
