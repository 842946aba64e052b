/*
 * Registers one shared TChangeShapeSize with the application as its IScaleShape service.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/editing/ChangeShapeSize.h"
#include "host/app/AppSystem.h"

namespace dravik {

void modules::uTransformShapes() {
  AppSys().RegisterService<IScaleShape>(std::make_shared<editing::TChangeShapeSize>());
}

}  // namespace dravik
