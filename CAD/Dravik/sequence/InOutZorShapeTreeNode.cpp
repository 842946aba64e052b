/*
 * Gives plain shapes the outline, the closed state and the fill flag that the containment tree
 * works with. Shapes that are no curves take part with the corners of their box.
 */
#include "CAD/Dravik/sequence/InOutZorShapeTreeNode.h"

#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::sequence {
namespace {

// Far finer than the 0.1 band of the containment test, so the chords stay within it.
constexpr double kOutlineChordTol = 0.001;

TLABPolyline OutlineLoopOf(const TShapePtr& shape) {
  const TCurvePtr curve = As<TZorCurve>(shape);
  return curve ? TLABPolyline(curve->GetPolyline2D(kOutlineChordTol)) : BoxLoop(shape->GetBoundBox());
}

}  // namespace

TSqInOutZorShapeTreeNode::TSqInOutZorShapeTreeNode(TZorShape& shape, int oriOrder) : TSqInOutTreeNode(shape, oriOrder) {
  if (const auto* insert = dynamic_cast<const TZorInsert*>(&shape)) {
    // An insert without a bound stays open and can contain nothing.
    if (const TCurvePtr bound = insert->GetBound()) SetClosed(bound->Area());
  } else if (shape.GetIsClosed()) {
    SetClosed(OutlineLoopOf(shape.NodeShape()).Area());
  }
}

TLABPolyline TSqInOutZorShapeTreeNode::BuildOutlineLoop() const { return OutlineLoopOf(Data().NodeShape()); }

void TSqInOutZorShapeTreeNode::SetIsFill(bool isFill) {
  if (const TCurvePtr curve = As<TZorCurve>(Data().NodeShape())) curve->SetIsFill(isFill);
}

}  // namespace dravik::sequence
