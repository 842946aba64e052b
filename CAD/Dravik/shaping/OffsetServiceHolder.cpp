#include "CAD/Dravik/shaping/OffsetServiceHolder.h"

#include "CAD/Dravik/shaping/OffsetServiceExt.h"
#include "CAD/Dravik/shaping/PolyOfst.h"
#include "host/kernel/Cadcfg.h"

namespace dravik::shaping {

ICADOffsetService& TCADOffsetServiceHolder::InitService() {
  if (FService) return *FService;
  if (CADConfig().OffsetConfig.UseArcOffset) {
    FService = std::make_unique<TCADOffsetServiceExt>();
  } else {
    FService = std::make_unique<TCADOffsetService>();
  }
  return *FService;
}

}  // namespace dravik::shaping
