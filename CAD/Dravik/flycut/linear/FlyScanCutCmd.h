#pragma once

#include "CAD/Dravik/flycut/LinearSegments.h"
#include "CAD/Dravik/flycut/ScanCmd.h"
#include "host/view/CADView.h"

namespace dravik::flycut {

/// "FlyScan": takes the selected lines and straight-sided contours apart, and cuts all pieces that lie on one line in
/// one pass, back and forth from the start position.
class TCADFlyScanCutExCmd : public TCADScanCmd {
 public:
  void BeginCommand() override;

 protected:
  void InternalCommit() override;

 private:
  void PrepareSegments();
  void SplitCurve(const TCurvePtr& curve, TLinearSegments& pieces);
  /// Every segment is straight and long enough. If not, the reason is kept for the message.
  bool CheckSides(const TZorCurve& path);
  std::string RefusalMessage() const;

  TPoint2D HomePoint() const;
  /// The cuts, gaps and connectors in cutting order.
  TZorShapeList BuildResult(const TSegmentGroups& scanLines, TProgressScope& progress) const;

  bool FHasNonLinear = false;
  bool FHasShort = false;
  TRect2D FExtBox;
  /// In cutting order.
  TSegmentGroups FSegmentGroups;
};

}  // namespace dravik::flycut
