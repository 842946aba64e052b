#pragma once

#include "host/kernel/MetaSnapIntf.h"

namespace dravik::editing {

/// The snap service. Perpendiculars and tangents are found on Beziers only. Of intersections the nearest to the cursor
/// wins; of every other kind, the first within the tolerance.
class TMetaSnap : public IMetaSnap {
 public:
  std::optional<TZorKeyPoint> CheckSnap(const std::vector<TGeoWorldMeta>& metas,
                                        const TSnapRequest& request) const override;
};

}  // namespace dravik::editing
