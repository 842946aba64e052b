#pragma once

#include <optional>
#include <string_view>

#include "host/kernel/Handles.h"
#include "host/kernel/Technology.h"

namespace dravik::microjoints {

/// The parameter of the commands that place micro-joints by hand. Lengths are in millimetres, angles in radians.
struct TMicroParam {
  double FMiconSize = 2;
  /// Afterwards the cut start moves onto a joint.
  bool FOptimizeStartPoint = false;
  bool FAddLeadIn = false;
  /// 0 copies the contour's own lead-in; any other value takes the user's, below.
  int FAddLeadInType = 0;
  int FUserLeadInType = 0;
  double FUserLeadInLength = 0;
  double FUserLeadInRadius = 0;
  double FUserLeadInAngle = 0;
  bool FUserLeadInHole = false;
  double FUserLeadInHoleSize = 0;
  /// Only a drawn line heeds these two: it then passes over holes, and over open curves.
  bool FApplyOutershape = false;
  bool FApplyClosedShape = false;
  DRAVIK_FIELDS(AsLength(FMiconSize), FOptimizeStartPoint, FAddLeadIn, FAddLeadInType, FUserLeadInType,
                AsLength(FUserLeadInLength), AsLength(FUserLeadInRadius), FUserLeadInAngle, FUserLeadInHole,
                AsLength(FUserLeadInHoleSize), FApplyOutershape, FApplyClosedShape)

  /// Reads the JSON object that a settings panel types into a waiting command. Nothing for any other text.
  static std::optional<TMicroParam> FromUserCommand(std::string_view text);

  /// The lead-in that resumes the cut after a new entry on `curve`. There is none on a common line, which has a part
  /// on either side.
  TZorLeadParam GetLeadIn(const TZorCurve& curve, bool isOnCommonLine = false) const;
};

namespace drawn {

/// The parameter of "DrawLineMicro".
struct TMicroParam : microjoints::TMicroParam {
  /// Within common-line groups only the shared edges get joints.
  bool FApplyCoedgeShape = false;
  DRAVIK_FIELDS(AsLength(FMiconSize), FOptimizeStartPoint, FAddLeadIn, FAddLeadInType, FUserLeadInType,
                AsLength(FUserLeadInLength), AsLength(FUserLeadInRadius), FUserLeadInAngle, FUserLeadInHole,
                AsLength(FUserLeadInHoleSize), FApplyOutershape, FApplyClosedShape, FApplyCoedgeShape)
};

}  // namespace drawn
}  // namespace dravik::microjoints
