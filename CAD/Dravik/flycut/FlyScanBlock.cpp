/*
 * Packs the curves of a finished fly-cut into a flagged block with an insert, and measures the
 * closed source curves.
 */
#include "CAD/Dravik/flycut/FlyScanBlock.h"

#include "host/geometry/PolygonAlgorithms.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Guid.h"

namespace dravik::flycut {

TBlockPtr NewFlyScanBlock() {
  auto block = std::make_shared<TZorBlock>();
  block->SetName(NewGuidText());
  block->SetFlagBit(TZorBlock::kFlyScanBit, true);
  return block;
}

TInsertPtr PlaceFlyScanBlock(const TBlockPtr& block, const TZorShapeList& path, int port) {
  for (const TShapePtr& shape : path) block->GetShapes().Add(shape);
  auto insert = std::make_shared<TZorCADInsert>(block);
  // The port is set on the insert; the shapes in the block keep their own.
  insert->SetChannelPort(port);
  return insert;
}

double ClosedCurveArea(const TCurvePtr& curve) {
  constexpr double kChordTol = 0.01;
  if (!curve || curve->IsDeleted() || !curve->GetIsClosed()) return 0;
  // The area is that of a polyline, so curved outlines give an approximate value.
  return PolyArea(curve->GetPolyline2D(kChordTol).Points);
}

}  // namespace dravik::flycut
