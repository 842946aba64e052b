#pragma once

#include "host/runtime/Fields.h"
#include "host/view/CADCommand.h"

namespace dravik::leads {

enum class TLeadApplyType { All = 0, Outlines = 1, Holes = 2 };

/// A place on a curve's box, for the cut start. Any negative value stands for ByRate.
enum class TStartLocation {
  ByRate = -1,
  TopLeft = 0,
  Left = 1,
  BottomLeft = 2,
  Top = 3,
  Bottom = 4,
  TopRight = 5,
  Right = 6,
  BottomRight = 7,
};

/// Which curves get leads, and where their cuts start. The leads themselves are the configuration's.
struct TSetLeadCmdParam {
  bool ClearLead = false;
  bool ClosedOnly = false;
  TLeadApplyType ApplyType = TLeadApplyType::All;
  /// The lead locator places the cut starts.
  bool AutoLocate = false;
  /// The locator first tells outlines from holes anew.
  bool AutoInOut = false;
  bool DoNotChangePos = false;
  /// A fraction of the curve's length.
  double StartRate = 0;
  TStartLocation Direction = TStartLocation::TopLeft;
  /// From a corner of the box, the start goes on to a usable vertex.
  bool LocateVertex = false;
  /// Members of common-line groups qualify too.
  bool IsApplyCoEdge = false;
  /// The caller's; only reported.
  std::int64_t CommonGroupAddr = 0;
  TCmdApplyRange ApplyRange = TCmdApplyRange::CurrentPortion;
  DRAVIK_FIELDS(ClearLead, ClosedOnly, ApplyType, AutoLocate, AutoInOut, DoNotChangePos, StartRate, Direction,
                LocateVertex, IsApplyCoEdge, CommonGroupAddr, ApplyRange)
};

}  // namespace dravik::leads
