#pragma once

#include "host/view/AutoTechIntf.h"

namespace dravik::microjoints {

/// Carries micro-joints and stop points over to the curves that pass through their start points.
class TTechMapper : public ICADMapTechService {
 public:
  void MapTech(const TZorShapeList& source, const TZorShapeList& dest) override;
};

}  // namespace dravik::microjoints
