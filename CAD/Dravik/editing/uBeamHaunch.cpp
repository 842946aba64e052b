/*
 * Registers a shared TBeamHaunch with the application as its IBeamHaunch service.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/editing/BeamHaunch.h"
#include "host/app/AppSystem.h"

namespace dravik {

void modules::uBeamHaunch() { AppSys().RegisterService<IBeamHaunch>(std::make_shared<editing::TBeamHaunch>()); }

}  // namespace dravik
