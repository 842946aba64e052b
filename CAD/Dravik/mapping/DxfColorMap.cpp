#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/mapping/MapOperator.h"
#include "host/app/AppSystem.h"

void dravik::modules::DxfColorMap() {
  AppSys().RegisterService<IDxfColorLayerMap>(std::make_shared<mapping::TMapOperator>());
}
