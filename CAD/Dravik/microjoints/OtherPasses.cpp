/*
 * Keeps a joint on a common-line path in step with the other passes over the same stretch. One
 * search finds those passes by copying the joint onto clones of the group's curves and reading
 * where it lands. The public functions then copy the joint to the curves found, or delete its
 * images from them.
 */
#include "CAD/Dravik/microjoints/OtherPasses.h"

#include "CAD/Dravik/common/CuttingShape.h"
#include "CAD/Dravik/microjoints/CommonLines.h"
#include "host/kernel/VyNode.h"

namespace dravik::microjoints {
namespace {

/// A curve that passes over a joint, and the parameters at which its passes enter the joint's stretch.
struct TPass {
  TCurvePtr Curve;
  std::vector<double> Starts;
};

std::vector<TPass> OtherPasses(const TZorCurve& path, const TZorMicroConnect& joint) {
  const TNodePtr group = CommonLineNodeOf(path);
  if (!group || joint.IsStopPoint()) return {};
  const TCurvePtr source = WithBareJoints(path, {joint});
  const TPoint2D start = path.PointAtParam(joint.StartParam);
  std::vector<TPass> passes;
  for (const TCurvePtr& curve : group->GetCurves()) {
    // A cheap test that spares most of the cloning: a curve is skipped if its box, grown by the
    // joint's size and the tolerance, misses the joint's start.
    const TRect2D reach = curve->GetBoundBox().InflatedRect(joint.Size + kCommonLineTolerance);
    if (!reach.Contains(start) || !IsCuttingShape(*curve)) continue;
    // Copying alters the joint list, so it is tried on a clone and the real curve stays as it was.
    const TCurvePtr probe = CloneOf(*curve);
    probe->CopyMicroConnects(*source, true);
    TPass pass{curve, {}};
    for (const TZorMicroConnect& image : probe->GetMiconList()) {
      // The path is one of the group's curves, so the joint itself turns up here and must be left
      // out. An image elsewhere on the same path counts as another pass.
      if (curve.get() != &path || !fEqual(image.StartParam, joint.StartParam)) pass.Starts.push_back(image.StartParam);
    }
    if (!pass.Starts.empty()) passes.push_back(std::move(pass));
  }
  return passes;
}

}  // namespace

TCurvePtr WithBareJoints(const TZorCurve& path, TZorMiconList entries) {
  ClearMicons(entries, TMiconKind::StopPoint);
  // The other passes only have to leave the stretch out; the lead stays with the original joint.
  for (TZorMicroConnect& joint : entries) joint.LeadIn = TZorLeadParam::Default();
  TCurvePtr copy = CloneOf(path);
  copy->AssignMiconList(std::move(entries));
  return copy;
}

TCurveList SpareOnOtherPasses(const TZorCurve& path, const TZorMicroConnect& joint, TChangeRecords<>& changes) {
  TCurveList curves;
  for (const TPass& pass : OtherPasses(path, joint)) curves.push_back(pass.Curve);
  if (curves.empty()) return curves;
  // Tracking comes before the change, here and in DropFromOtherPasses.
  changes.Track(curves);
  const TCurvePtr source = WithBareJoints(path, {joint});
  for (const TCurvePtr& curve : curves) curve->CopyMicroConnects(*source, false);
  return curves;
}

void DropFromOtherPasses(const TZorCurve& path, const TZorMicroConnect& joint, TChangeRecords<>& changes) {
  // The search is complete before the first deletion, and the starts are held as plain numbers, so
  // deleting from `path` itself cannot disturb the loop.
  for (const TPass& pass : OtherPasses(path, joint)) {
    changes.Track(pass.Curve);
    for (const double start : pass.Starts) pass.Curve->DeleteMicroConnect(start, TMiconKind::Joint);
  }
}

}  // namespace dravik::microjoints
