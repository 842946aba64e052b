#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "host/kernel/Handles.h"
#include "host/types/Arc2D.h"

namespace dravik::commonline {

/// A common edge: a stretch where the tool paths of two parts coincide, so that one cut serves both.
///
///   generator.AddLineResult(TCoedgeLineResult{{outlineA, outlineB, partA, partB}, line, line});
struct TCoedgeResult {
  /// Members of the two parts; for a circle, their tool paths.
  TCurvePtr CoedgeCurveA;
  TCurvePtr CoedgeCurveB;
  /// The inserts that hold them.
  TShapePtr OriShapeA;
  TShapePtr OriShapeB;
};

/// A straight edge that two curves have in common.
struct TCoedgeLineResult : TCoedgeResult {
  /// The edge as it lies on each curve. What is cut is side A.
  TLine2D CoedgeLineA;
  TLine2D CoedgeLineB;

  double CalcCoedgeLen() const { return CoedgeLineA.Length(); }
  /// For each side, the whole straight segment of its tool path that carries the edge, if there is one.
  std::pair<std::optional<TLine2D>, std::optional<TLine2D>> TryGetWholeLine() const;
  static bool CheckPointOnLine(TPoint2D point, const TLine2D& line, double tol);
};

/// An arc that two curves have in common.
struct TCoedgeArcResult : TCoedgeResult {
  /// The edge as it lies on each curve. What is cut is side A.
  TArc2D CoedgeArcA;
  TArc2D CoedgeArcB;

  double CalcCoedgeLen() const { return CoedgeArcA.Length(); }
};

/// A part that fills a round hole of another. Curve B is cut, curve A is not.
struct TCoedgeCircleResult : TCoedgeResult {
  TCircle2D CoedgeCircle;

  double CalcCoedgeLen() const { return kTwoPi * CoedgeCircle.Radius; }
};

using TCoedgeLineArcResult = std::variant<TCoedgeLineResult, TCoedgeArcResult>;
using TCoedgeResults = std::vector<TCoedgeLineArcResult>;

/// The curves and parts of a result of either kind.
const TCoedgeResult& SidesOf(const TCoedgeLineArcResult& result);

/// The line or arc that is cut for the edge, on the channel of curve A and with the joints that both curves have there.
TCurvePtr MakeCommonSegment(const TCoedgeLineArcResult& result);

}  // namespace dravik::commonline
