/*
 * Gathers an outline from each shape in the view, selected or not, and passes them to the
 * scan-mark calculation in back-and-forth mode. The result is not kept, so the command leaves
 * nothing to undo.
 */
#include "CAD/Dravik/flycut/ScanMarkCmd.h"

#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorShape.h"
#include "host/nesting/Scanmark.h"
#include "host/view/CADView.h"

namespace dravik::flycut {

std::string TCADScanMarkCmd::GetCommandDesc() const { return Cadstrs::SCmdScanMark; }

void TCADScanMarkCmd::InternalCommit() {
  constexpr TPoint2D kOrigin{-1, 1};
  constexpr double kStep = 1;
  std::vector<TVHPolygon> outlines;
  for (const TShapePtr& shape : View().AllShapes())
    outlines.push_back(shape->GetCompensationShapeIfExist()->GetShape());
  TScanMarkAlgo::Calc(outlines, kOrigin, kStep, TScanMarkMode::BackAndForth);
}

}  // namespace dravik::flycut
