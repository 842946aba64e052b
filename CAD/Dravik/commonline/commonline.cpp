/*
 * Connects the common-line code to the host at start-up. RegisterCoedgeCommand adds the
 * interactive command, the block class it needs and the strategies for rectangular groups. The
 * module function then offers the path generators by class name, and THostedGenerator wraps each
 * of them.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/commonline/HostedGenerator.h"
#include "CAD/Dravik/commonline/groups/CoedgeCombineCmd.h"
#include "CAD/Dravik/commonline/groups/RectCoedgeBlock.h"
#include "CAD/Dravik/commonline/groups/RectCoedgeBoundStrategy.h"
#include "CAD/Dravik/commonline/groups/RectCoedgeStairStrategy.h"
#include "CAD/Dravik/commonline/groups/RectCoedgeStrategyManager.h"
#include "CAD/Dravik/commonline/variants/CTypePathGenerator.h"
#include "CAD/Dravik/commonline/variants/LadderPath.h"
#include "CAD/Dravik/commonline/variants/SinglePartPathGenerator.h"
#include "CAD/Dravik/commonline/variants/SinglePathWithMainAfterForMulti.h"
#include "CAD/Dravik/commonline/variants/UnicursalPathGenerator.h"
#include "CAD/Dravik/commonline/variants/WavePathGenerator.h"
#include "host/view/CommandRegistry.h"

namespace dravik {
namespace {

void RegisterCoedgeCommand() {
  using namespace commonline::groups;
  CommandRegistry().RegisterCommand<TCADCoedgeCombineCmd>("Coedge");
  // Enters the block class in the host's object dictionary under the name constant that the class
  // itself holds.
  TZorObject::FClassDict().Add<TRectCoedgeBlock>(TRectCoedgeBlock::kClassName);

  TRectCoedgeStrategyManager& strategies = RectCoedgeStrategyManager();
  // What is stored is a function that makes the strategy, not a strategy object. The string is the
  // key, so it must differ for each entry.
  strategies.RegisterStrategy("BoundFirst", NewStrategy<TRectCoedgeBoundFirstStrategy>);
  strategies.RegisterStrategy("BoundLast", NewStrategy<TRectCoedgeBoundLastStrategy>);
  strategies.RegisterStrategy("Snake", NewStrategy<TRectCoedgeSnakeStrategy>);
  strategies.RegisterStrategy("Stair", NewStrategy<TRectCoedgeStairStrategy>);
}

}  // namespace

void modules::commonline() {
  using namespace dravik::commonline;
  RegisterCoedgeCommand();
  // No generator is built here. The host gets a factory for the wrapper, which holds the settings
  // and creates the generator itself on each run. A new generator class needs a constructor that
  // takes a TCoedgeParam to fit in.
  RegisterGenerator<TSinglePartPathGenerator>("TSinglePartPathGenerator");
  RegisterGenerator<TSinglePathWithMainAfter>("TSinglePathWithMainAfter");
  RegisterGenerator<TSinglePathWithMainAfterForMulti>("TSinglePathWithMainAfterForMulti");
  RegisterGenerator<TLadderPath>("TLadderPath");
  RegisterGenerator<TSnakePathGenerator>("TSnakePathGenerator");
  RegisterGenerator<TUnicursalPathGenerator>("TUnicursalPathGenerator");
  RegisterGenerator<TCTypePathGenerator>("TCTypePathGenerator");
  RegisterGenerator<TOneLinePathGenerator>("TOneLinePathGenerator");
  RegisterGenerator<TWavePathGenerator>("TWavePathGenerator");
}

}  // namespace dravik
