#pragma once

#include "host/view/CADCommand.h"

namespace dravik::flycut {

/// "ScanMark": runs the host's scan-mark calculation on the outlines of the portion. It changes nothing.
class TCADScanMarkCmd : public TCADCommand {
 public:
  void BeginCommand() override { Commit(); }
  std::string GetCommandDesc() const override;

 protected:
  void InternalCommit() override;
};

}  // namespace dravik::flycut
