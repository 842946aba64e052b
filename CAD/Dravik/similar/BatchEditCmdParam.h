#pragma once

#include "host/kernel/Handles.h"
#include "host/runtime/Fields.h"

namespace dravik::similar {

/// The parameter of "BatchEdit".
struct TBatchEditCmdParam {
  /// The shape of the drawing that is replaced, and the one that takes its place.
  TShapePtr ShapeOrg;
  TShapePtr ShapeNew;
  /// Only copies in the same orientation are replaced, whichever way they run.
  bool CoDir = false;
  /// The similar shapes on the same port are replaced too.
  bool IsBatchEdit = false;
  /// Only curves that run the same way round are replaced.
  bool coClockwise = false;
  DRAVIK_FIELDS(ShapeOrg, ShapeNew, CoDir, IsBatchEdit, coClockwise)
};

}  // namespace dravik::similar
