/*
 * Moves the start of a closed contour onto one of its joints: the nearest one off the common
 * lines, or else the first or last. Open curves and curves without joints stay as they are.
 */
#include "CAD/Dravik/microjoints/StartAtJoint.h"

#include "host/kernel/ZorCurve.h"

namespace dravik::microjoints {

void OptimizeStartPointWithMicroConnect(TZorCurve& curve, const TCommonLines& commonLines) {
  // This is a copy, so `winner` stays valid while the curve is changed at the end.
  TZorMiconList joints = curve.GetMiconList();
  ClearMicons(joints, TMiconKind::StopPoint);
  if (!curve.GetIsClosed() || joints.empty()) return;

  const TPoint2D oldStart = curve.GetPathStart();
  const auto pointOf = [&](const TZorMicroConnect& joint) { return curve.PointAtParam(joint.StartParam); };
  const auto distanceOf = [&](const TZorMicroConnect& joint) { return pointOf(joint).DistanceTo(oldStart); };

  const TZorMicroConnect* winner = nullptr;
  for (const TZorMicroConnect& joint : joints) {
    // Of two joints equally near, the earlier one stays the winner.
    if ((!winner || distanceOf(joint) < distanceOf(*winner)) && !commonLines.Contains(pointOf(joint))) winner = &joint;
  }
  if (!winner) {
    // On a common line, a lead-in would come out of the neighbour.
    if (curve.GetLeadIn().Kind != TLeadKind::None) return;
    // Here a tie goes to the last joint.
    winner = distanceOf(joints.back()) <= distanceOf(joints.front()) ? &joints.back() : &joints.front();
  }

  curve.SetPathStartParam(winner->StartParam);
  // A joint without a usable lead-in leaves the contour's own in place.
  if (winner->LeadIn.Kind > TLeadKind::None && winner->LeadIn.Length > 0) curve.SetLeadIn(winner->LeadIn);
}

}  // namespace dravik::microjoints
