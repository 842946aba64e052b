#include "CAD/Dravik/package.h"

#include <utility>

#include "CAD/Dravik/Modules.h"

namespace dravik {

void InitializePackage() {
  static bool isInitialized = false;
  if (std::exchange(isInitialized, true)) return;

  // The order is fixed: it is the order of the host's lists, and a later registration replaces an earlier one.
  modules::leadparams();
  modules::countersink();
  modules::selectsimilar();
  modules::bridges();
  modules::rounding();
  modules::polysnip();
  modules::uAutoMicroConnect();
  modules::autotech();
  modules::circulararray();
  modules::commonline();
  modules::connear();
  modules::smooth();
  modules::removedup();
  modules::uReplaceCircle();
  modules::DxfColorMap();
  modules::flyscan();
  modules::multicut();
  modules::PolyOfstExt();
  modules::Radar();
  modules::setLeadPos();
  modules::sort();
  modules::UCheckPath();
  modules::ReplaceSlit();
  modules::intersectionExt();
  modules::uTransformShapes();
  modules::sequenceManager();
  modules::DravikStrs();
  modules::uManualMicroConnectCmd();
  modules::uBeamHaunch();
}

}  // namespace dravik
