#pragma once

#include "containers/OrderedMap.h"
#include "host/kernel/Handles.h"
#include "host/types/Line2D.h"

namespace dravik::microjoints {

/// A curve that a bridge may open.
struct TRefShape {
  /// What the bridge is computed on: the tool path of OrgCurve.
  TCurvePtr Curve;
  /// A curve of the portion, or one of AttatchShapes.
  TCurvePtr OrgCurve;
  /// The shape of the portion that would be replaced: that curve, or the insert that holds it.
  TShapePtr OrgShape;
  /// The exploded content of that insert; null for a loose curve.
  std::shared_ptr<TZorShapes> AttatchShapes;
};

/// Where the bridge line crosses a curve.
struct TRefShapeInter {
  const TRefShape* ShapeInter = nullptr;
  double ParamOnLine = 0;
  double ParamOnShape = 0;
};

/// The bridges between one set of shapes, which are replaced together.
class TBridgeJointGroup {
 public:
  explicit TBridgeJointGroup(double halfWidth) : FWidth(halfWidth) {}

  /// Opens the two curves at these crossings and connects their ends.
  void AddBridge(const TRefShapeInter& from, const TRefShapeInter& to);
  /// The curves that are opened, in the order of their first bridges.
  std::vector<const TRefShape*> RefShapes() const;
  /// The contours that the connections and what is left of the curves make.
  TCurveList JointResult() const;

 private:
  /// The stretch of a curve that a bridge takes away, by its parameters. It may run across the seam.
  struct TGap {
    double Start = 0;
    double End = 0;
    // NOLINTNEXTLINE(modernize-use-nullptr): it sees the 0 that the generated comparison tests against.
    friend auto operator<=>(const TGap&, const TGap&) = default;
  };

  /// Answers the chord of the new gap.
  TLine2D Open(const TRefShapeInter& crossing);
  void AddLine(const TLine2D& line, const TZorShape& style);
  /// Appends the pieces of `curve` that lie outside its gaps.
  void Split(const TZorCurve& curve, std::vector<TGap> gaps, TCurveList& pieces) const;

  /// Half the width of a bridge.
  double FWidth;
  TOrderedMap<const TRefShape*, std::vector<TGap>> FJointShapeList;
  /// The two sides of each bridge.
  TCurveList FConnectList;
};

}  // namespace dravik::microjoints
