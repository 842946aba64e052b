#pragma once

#include "host/kernel/OffsetServiceIntf.h"

namespace dravik::shaping {

/// A smooth point corresponds to the nearest point of the offset. Several are equally near to a corner, which
/// corresponds to where its bisector meets the offset.
class TOffsetNearestFinder final : public IOffsetNearestFinder {
 public:
  double OffsetNearest(const TZorCurve& source, const TCurvePtr& offset, double param, double distance) override;
};

}  // namespace dravik::shaping
