#pragma once

#include "CAD/Dravik/microjoints/AutoMicroConnectParam.h"
#include "host/types/Point2D.h"

namespace dravik::microjoints {

/// The parameter of "LongSizeMicroConnect". Lengths are in millimetres.
struct TMicroInLongLineParam {
  /// Any other value takes no contour.
  enum class TApplyShape { All = 0, Outer = 1, Inner = 2 };

  TAutoMiconType MiconType = TAutoMiconType::abAmount;
  /// For each edge.
  int Amount = 1;
  double Distance = 50;
  /// The cut start moves onto a joint.
  bool OptimizeStartPoint = false;
  bool IsAddLeadIn = false;
  TMicroConnectLeadParam MicroConnectLeadParam{};
  /// The joints that a treated edge has are removed first.
  bool IsIngoreOriMicroConnect = true;
  /// The shortest and the longest edge that is treated.
  TPoint2D FLengthSize{500, 99999};
  double FMiconSize = 2;
  TApplyShape FApplyShape = TApplyShape::Outer;
  /// The length kept free at both ends of an edge.
  double FAvoidPoints = 0;
  /// Straight edges only.
  bool FIsDealWithLine = true;
  /// Handed to the lead check.
  bool IsApplyAll = false;
  /// The pieces that parts of a common-line group share are treated, in place of whole edges.
  bool FOnlyCoedge = false;

  DRAVIK_FIELDS(MiconType, Amount, AsLength(Distance), OptimizeStartPoint, IsAddLeadIn, MicroConnectLeadParam,
                IsIngoreOriMicroConnect, FLengthSize, AsLength(FMiconSize), FApplyShape, AsLength(FAvoidPoints),
                FIsDealWithLine, IsApplyAll, FOnlyCoedge)
};

}  // namespace dravik::microjoints
