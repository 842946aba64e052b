#pragma once

#include "CAD/Dravik/flycut/ScanCmd.h"
#include "CAD/Dravik/flycut/runway/RunwayShape.h"

namespace dravik::flycut {

/// "RunwayShapeFly": cuts the selected slots row by row in a snake, flying from each to the next. Every run of joined
/// slots becomes a fly-cut block. A selected curve that is no slot throws EInvalidShape before anything has changed.
class TCADRunwayShapeFlyCmd : public TCADScanCmd {
 public:
  void BeginCommand() override;

 protected:
  void InternalCommit() override;

 private:
  /// Slots with the fly gaps between them, or a single slot.
  struct TRun {
    TZorShapeList Shapes;
    /// The source whose place in the cutting order it takes.
    TCurvePtr Place;
  };

  /// `slots` are in cutting order.
  void BuildResult(const std::vector<TRunwayShape>& slots);

  /// In the order of selecting.
  TCurveList FDelList;
  std::vector<TRun> FRuns;
};

}  // namespace dravik::flycut
