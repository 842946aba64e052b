#include "CAD/Dravik/mapping/DxfMapOperator.h"

#include "CAD/Dravik/mapping/ImportSettings.h"
#include "host/kernel/CADDocument.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorText.h"

namespace dravik::mapping {
namespace {

constexpr int kColorUnset = -1;
constexpr int kColorUnknown = 255;

bool IsKeptFromRemoval(const TZorShape& shape) {
  const TCleanUpConfig& cleanUp = CADConfig().CleanUp;
  return cleanUp.Advanced && cleanUp.KeepBendingLines && shape.GetLayerName() == kBendingLineLayer;
}

void CollectCounted(const TZorShapes& shapes, TNestedInserts nested, bool isTopLevel, TZorShapeList& counted) {
  for (const TShapePtr& shape : shapes.Live()) {
    const auto insert = As<TZorInsert>(shape);
    if (!insert || (!isTopLevel && nested == TNestedInserts::OpenedAndCounted)) counted.push_back(shape);
    if (insert) CollectCounted(insert->GetShapes(), nested, /*isTopLevel=*/false, counted);
  }
}

}  // namespace

void TDxfMapOperator::DoMap(TCADDocument& document, const TZorShapes& shapes) {
  const TMapRecs records = GenerateMapRecs(document, shapes);
  if (records.empty()) return;
  BuildDic(records);
  FMappedBlocks.clear();
  DoMapShapes(document, shapes);
}

TMapRecs TDxfMapOperator::GenerateNewMapRecs(TCADDocument& document, const TZorShapes& shapes) const {
  return GenerateMapRecs(document, shapes);
}

void TDxfMapOperator::DoMapShapes(TCADDocument& document, const TZorShapes& shapes) {
  for (const TShapePtr& shape : shapes.Live()) DoMapOneShape(document, shape);
}

void TDxfMapOperator::DoMapOneShape(TCADDocument& document, const TShapePtr& shape) {
  const std::optional<int> port = ProvideProcessMode(document, *shape);
  if (port == kRemovalPort) {
    if (IsKeptFromRemoval(*shape)) return;
    shape->Remove();
  } else if (port) {
    shape->SetChannelPort(*port);
  }

  const auto insert = As<TZorInsert>(shape);
  if (!insert) return;
  const TBlockPtr& block = insert->GetBlock();
  if (block && FMappedBlocks.insert(block.get()).second) DoMapShapes(document, block->GetShapes());
  DoMapShapes(document, insert->GetShapes());
}

TObjectType ObjectTypeOf(const TZorShape& shape) {
  return dynamic_cast<const TZorText*>(&shape) ? TObjectType::Text : TObjectType::Geometry;
}

int NormalizeColor(TCADDocument& document, TZorShape& shape) {
  const int color = shape.GetColorIndex();
  if (color == kColorByLayer || color == kColorUnset) {
    const TCADLayer* const layer = document.LayerByName(shape.GetLayerName(), false);
    shape.SetColorIndex(layer ? layer->ColorIndex : kColorUnknown);
  } else if (color == kColorByBlock) {
    shape.SetColorIndex(kColorUnknown);
  }
  return shape.GetColorIndex();
}

TZorShapeList CountedShapes(const TZorShapes& shapes, TNestedInserts nested) {
  TZorShapeList counted;
  CollectCounted(shapes, nested, /*isTopLevel=*/true, counted);
  return counted;
}

}  // namespace dravik::mapping
