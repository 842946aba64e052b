#pragma once

#include "host/kernel/Technology.h"

namespace dravik::microjoints {

/// Which lead-in resumes the cut after a new micro-joint.
struct TMicroConnectLeadParam {
  /// Values of AddLeadInType. Any other gives no lead.
  static constexpr int kCurveLeadIn = 0;
  static constexpr int kUserLeadIn = 1;

  int AddLeadInType = kCurveLeadIn;
  int UserLeadInType = 0;
  double UserLeadInLength = 0;
  double UserLeadInRadius = 0;
  double UserLeadInAngle = 0;
  bool UserLeadInHole = false;
  double UserLeadInHoleSize = 0;
  DRAVIK_FIELDS(AddLeadInType, UserLeadInType, AsLength(UserLeadInLength), AsLength(UserLeadInRadius), UserLeadInAngle,
                UserLeadInHole, AsLength(UserLeadInHoleSize))

  friend bool operator==(const TMicroConnectLeadParam&, const TMicroConnectLeadParam&) = default;

  void Default() { *this = {}; }
  TZorLeadParam GetUserLeadIn() const;
  /// The lead-in that AddLeadInType chooses for a joint on `curve`.
  TZorLeadParam LeadInFor(const TZorCurve& curve) const;
};

}  // namespace dravik::microjoints
