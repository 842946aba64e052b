#pragma once

#include "host/view/CADCmds.h"

namespace dravik::flycut {

/// "ungroup": the host's command, except that scan-lines shapes come out as plain lines, joined where they touch.
class TCADUngroupFlyScanCmd : public TCADUngroupCmd {
 protected:
  void AfterExploded(TZorShapes& shapes) override;
};

}  // namespace dravik::flycut
