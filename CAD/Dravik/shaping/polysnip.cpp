/*
 * Registers five shaping commands under the names that start them, each with
 * SupportNestPartAttribute.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/shaping/BridgeJoint2Cmd.h"
#include "CAD/Dravik/shaping/CurveLengthMeasureCmd.h"
#include "CAD/Dravik/shaping/OffsetNewCmd.h"
#include "CAD/Dravik/shaping/SnipCmd.h"
#include "CAD/Dravik/shaping/UnionCmd.h"
#include "host/view/CommandRegistry.h"

void dravik::modules::polysnip() {
  using namespace shaping;
  CommandRegistry().RegisterCommand<TCADSnipCmd>("SplitArea", SupportNestPartAttribute);
  CommandRegistry().RegisterCommand<TCADUnionCmd>("CombineArea", SupportNestPartAttribute);
  // The name comes from the class's own constant, as it does for TCADBridgeJoint2Cmd below, so a
  // change to the constant carries over to the registration.
  CommandRegistry().RegisterCommand<TCADCurveLengthMeasureCmd>(TCADCurveLengthMeasureCmd::kName,
                                                               SupportNestPartAttribute);
  CommandRegistry().RegisterCommand<TCADOffsetNewCmd>("OffsetNew", SupportNestPartAttribute);
  CommandRegistry().RegisterCommand<TCADBridgeJoint2Cmd>(TCADBridgeJoint2Cmd::kName, SupportNestPartAttribute);
}
