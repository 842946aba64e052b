#pragma once

#include <set>

#include "host/kernel/Handles.h"

namespace dravik::microjoints {

/// A kind of technology that a part already carries, and that is therefore not applied again.
enum class TPartTechStatus {
  ptsCompensationStyle,
  ptsLeadIn,   ///< A lead-in or a lead-out.
  ptsLeadOut,  ///< A gap or an over-cut.
  PtsMicon,
  PtsCurveStop,
  PtsCornerRing,
  ptsAll,
};

using TPortionTechStatus = std::set<TPartTechStatus>;

/// What the portion's own curves carry. While the application parameter "CheckAllTech" is on, as it is by default,
/// anything at all gives just ptsAll.
TPortionTechStatus CheckPortionStatus(const TZorDocPortion& portion);

}  // namespace dravik::microjoints
