#include "CAD/Dravik/mapping/MapRecs.h"

#include "host/kernel/ZorShape.h"

namespace dravik::mapping {

std::optional<int> PortOf(TProcessMode mode) {
  switch (mode) {
    case TProcessMode::Port1: return 1;
    case TProcessMode::Port2: return 2;
    case TProcessMode::Port3: return 3;
    case TProcessMode::Mark: return kMarkPort;
    case TProcessMode::Uncut: return kUncutPort;
    case TProcessMode::Remove: return kRemovalPort;
  }
  return std::nullopt;
}

std::string TMixtureMapRec::KeyOf(const std::string& layerName, int colorIdx) {
  return layerName + ";" + std::to_string(colorIdx);
}

}  // namespace dravik::mapping
