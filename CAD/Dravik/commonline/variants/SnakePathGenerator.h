#pragma once

#include "CAD/Dravik/commonline/generator/CoedgePathGenerator.h"

namespace dravik::commonline {

/// Cuts a group in three sweeps, not part by part: the inner contours, then the common edges as joined runs that stop
/// short by the gap, and last what is left of the outlines. It sets no lead-ins, and it never fails.
class TSnakePathGenerator : public TCoedgePathGenerator {
 public:
  explicit TSnakePathGenerator(TCoedgeParam param) : TCoedgePathGenerator(std::move(param)) {}

 protected:
  void BuildResult() override;
  void AddOneCurve(const TCurvePtr& /*curve*/) override {}
  void AddOneCurveIsoFirst(const TCurvePtr& /*curve*/) override {}

  /// Copies the members of the parts that are cut whole: the outlines into FOutLines, the others into the answer.
  TZorShapeList AddExpandedInsert();
  /// Adds `runs` and FOutLines to the block in one sweep.
  void AddOutlineSweep(TCurveList runs);
  /// Shortens a line or a polyline by `gap` at its end, with Cuts.FIsTwoTermGap at both ends, and calls Hook. Other
  /// curves, and those without room for it, stay whole.
  void SetGapDis(double gap, const TCurvePtr& run);

  /// The curves that join nothing, and then the joined ones. One is filled only if all its sources are.
  static TCurveList ConnectSegs(const TCurveList& curves);
  /// A copy that is deleted if the member is.
  static TShapePtr CopyOfMember(const TShapePtr& member);

  /// Copies of the outlines that are not split.
  TCurveList FOutLines;
};

}  // namespace dravik::commonline
