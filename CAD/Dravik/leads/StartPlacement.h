#pragma once

#include "CAD/Dravik/leads/SetLeadCmdParam.h"
#include "host/kernel/Handles.h"

/// Puts a cut start where the user asks for it, without regard to neighbours. An open curve keeps its start.
namespace dravik::leads {

/// How well a vertex suits a cut start.
enum class TCornerType {
  ctNormal,
  ctFlat,   ///< Between two straight segments in line: no corner at all.
  ctSharp,  ///< A spike of less than 5 degrees.
};

/// At `rate` of the curve's length.
void LocateByRate(TZorCurve& curve, double rate);

/// At the point nearest to that place on the curve's box, or at a vertex within a tenth of a segment from there. With
/// `locateVertex` and a corner of the box, at the nearer of the next normal vertices to either side.
void LocateByLocation(TZorCurve& curve, TStartLocation location, bool locateVertex);

/// A negative index is flat; curves that have no vertices are normal everywhere.
TCornerType CheckVertex(const TZorCurve& curve, int index);

}  // namespace dravik::leads
