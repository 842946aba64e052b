#include "CAD/Dravik/microjoints/autotech/TechMapper.h"

#include "containers/RTree.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorShapes.h"

namespace dravik::microjoints {
namespace {

struct TPlacedJoint {
  TPoint2D Start;
  TZorMicroConnect Joint;
};

std::vector<TPlacedJoint> JointsOf(const TCurveList& curves) {
  std::vector<TPlacedJoint> joints;
  for (const TCurvePtr& curve : curves) {
    for (const TZorMicroConnect& joint : curve->GetMiconList())
      joints.push_back({curve->PointAtParam(joint.StartParam), joint});
  }
  return joints;
}

}  // namespace

void TTechMapper::MapTech(const TZorShapeList& source, const TZorShapeList& dest) {
  TRTree<TCurvePtr> destTree;
  for (const TCurvePtr& curve : TZorShapes(dest).LiveCurves()) {
    curve->ClearMicroConnects(TMiconKind::All);
    destTree.Insert(curve, curve->GetBoundBox());
  }
  // All are read first: a curve in both lists must not hand on, to itself among others, what it has just received.
  for (const auto& [start, joint] : JointsOf(TZorShapes(source).LiveCurves())) {
    for (const TCurvePtr& curve : destTree.Search(TRect2D::CreateNormalize(start, start))) {
      if (curve->IsOn(start)) curve->AddMicroConnect(curve->ParamAtPoint(start), joint.Size, joint.Flags, joint.LeadIn);
    }
  }
}

}  // namespace dravik::microjoints
