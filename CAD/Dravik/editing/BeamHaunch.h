#pragma once

#include "host/kernel/BeamHaunchIntf.h"

namespace dravik::editing {

/// The beam haunch service. It levels each rectangle, draws the outline with its tabs there, and turns that back.
class TBeamHaunch : public IBeamHaunch {
 public:
  std::vector<THaunchResult> AddBeamHaunch(const std::vector<TPortionPtr>& portions,
                                           const TBeamHaunchParam& param) override;
};

}  // namespace dravik::editing
