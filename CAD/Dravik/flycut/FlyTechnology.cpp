/*
 * Adjusts ports, leads and micro-joints of the curves in a fly-cut. CopyMicroConnects finds the
 * joints on either side of the cut start and hands each to its own helper, and both helpers shift
 * a joint through MoveJoint.
 */
#include "CAD/Dravik/flycut/FlyTechnology.h"

#include <algorithm>

#include "host/kernel/ZorCurve.h"

namespace dravik::flycut {
namespace {

void MoveJoint(TZorMicroConnect& joint, double startParam, const TZorCurve& curve) {
  joint.StartParam = startParam;
  // The end is worked out anew from the joint's size, since equal lengths need not span equal
  // parameters.
  joint.EndParam = curve.ParamAtLength(joint.Size, startParam);
}

void KeepBehindCutStart(TZorMicroConnect& joint, const TZorCurve& curve) {
  const double earliest = curve.ParamAtLength(kJointClearance, curve.PathStartParam());
  // Near the end of a closed curve, 3 mm further on may lie past the seam and have a smaller
  // parameter. The joint is then too close although its own parameter is larger.
  const bool isPastSeam = earliest < curve.PathStartParam();
  if (joint.StartParam < earliest || isPastSeam) MoveJoint(joint, earliest, curve);
}

void KeepAheadOfCutStart(TZorMicroConnect& joint, const TZorCurve& curve) {
  // The joint's own size is added because its start is what gets placed: one of 1 mm must start 4
  // mm ahead to end 3 mm ahead.
  const double room = kJointClearance + joint.Size;
  const double latest = curve.ParamAtLength(-room, curve.PathStartParam());
  const bool isPastSeam = latest > curve.PathStartParam();
  if (joint.StartParam <= latest && !isPastSeam) return;
  MoveJoint(joint, fEqual(latest, curve.StartParam()) ? curve.ParamAtLength(-room, curve.EndParam()) : latest, curve);
}

}  // namespace

TCurvePtr AsFlyGap(TCurvePtr curve, int port) {
  curve->SetChannelPort(port);
  curve->SetIsFlyGap(true);
  return curve;
}

void ClearLeadIn(TZorCurve& curve) {
  TZorLeadParam leadIn = curve.GetLeadIn();
  leadIn.Kind = TLeadKind::None;
  leadIn.Length = 0;
  curve.SetLeadIn(leadIn);
  curve.SetLeadOut(TZorLeadParam::Default());
}

void CopyMicroConnects(TZorCurve& curve, bool keep) {
  curve.ClearMicroConnects(keep ? TMiconKind::StopPoint : TMiconKind::All);
  TZorMiconList joints = curve.GetMiconList();
  if (joints.empty()) return;

  if (curve.GetIsClosed() && fEqual(joints.back().StartParam, curve.EndParam()))
    MoveJoint(joints.back(), curve.StartParam(), curve);
  SortByPos(joints);
  // The binary search needs the sorted list. It finds the first joint at or after the cut start,
  // and the one before it is the last joint ahead.
  const auto next = std::ranges::lower_bound(joints, curve.PathStartParam(), {}, &TZorMicroConnect::StartParam);
  if (next != joints.end()) KeepBehindCutStart(*next, curve);
  if (next != joints.begin()) KeepAheadOfCutStart(*std::prev(next), curve);
  curve.AssignMiconList(std::move(joints));
}

}  // namespace dravik::flycut
