#pragma once

#include "CAD/Dravik/commonline/generator/CoedgePathGenerator.h"

namespace dravik::commonline {

/// Cuts the outlines of a group as one line that is pierced once, after the inner contours of all its parts.
///
/// What is left of each outline when its turn comes must be one curve that starts where the one before it ends. Any
/// other group gets CpFailed and an empty block.
class TOneLinePathGenerator : public TCoedgePathGenerator {
 public:
  using TCoedgePathGenerator::TCoedgePathGenerator;

 protected:
  void BuildResult() override;
  void AddOneCurve(const TCurvePtr& /*curve*/) override {}
  void AddOneCurveIsoFirst(const TCurvePtr& /*curve*/) override {}

  /// Fills FPathResults through SetChain; false when the group has no such chain.
  virtual bool CheckIsValidPath();
  /// Only the first curve gets a full pierce and the lead-in.
  void SetChain(TCurveList chain);
  /// New curves for the outlines of a part and for its other curves that have common edges, joined where they meet.
  /// With `onlyNew` the common segments that an earlier call has taken are left out.
  TCurveList CalcPathOf(const TShapePtr& part, bool onlyNew);

  /// The chain, in cutting order.
  TCurveList FPathResults;

 private:
  TZorShapeList AddExpandedInsert();
  TCurveList CalcPathofCommonCurve(const TCurvePtr& curve, bool onlyNew);

  /// Copies of the members on the channel that is not cut, for the end of the block.
  TZorShapeList FUnCuttedOriCurves;
  std::unordered_set<TCurvePtr> FAddedCoedgeCurves;
};

}  // namespace dravik::commonline
