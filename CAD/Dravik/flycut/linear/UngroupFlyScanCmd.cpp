/*
 * Lets the host finish its ungrouping, then splits scan-lines shapes into lines and joins what
 * touches.
 */
#include "CAD/Dravik/flycut/linear/UngroupFlyScanCmd.h"

#include "CAD/Dravik/flycut/linear/ZorScanLines.h"
#include "host/kernel/ConnectNearOptimizer.h"
#include "host/kernel/ZorShapes.h"

namespace dravik::flycut {

void TCADUngroupFlyScanCmd::AfterExploded(TZorShapes& shapes) {
  constexpr double kJoinDistance = 0.0001;
  TCADUngroupCmd::AfterExploded(shapes);
  // Without scan lines the host's result stays untouched, and nothing is joined.
  if (OfClass<TZorScanLines>(shapes.All()).empty()) return;

  TZorShapes plain;
  for (const TShapePtr& shape : shapes) {
    if (Is<TZorScanLines>(shape)) {
      shape->ExplodeTo(plain);
    } else {
      plain.Add(shape);
    }
  }
  TZorConnectNearOptimizer().OptimizeParam(plain, kJoinDistance);
  shapes.Clear();
  // Refills the caller's collection from the live shapes only, leaving out deleted ones.
  for (const TShapePtr& shape : plain.Live()) shapes.Add(shape);
}

}  // namespace dravik::flycut
