#include "CAD/Dravik/mapping/MapOperator.h"

#include "CAD/Dravik/cleanup/ShortenBendingTool.h"
#include "CAD/Dravik/mapping/CntSinkLayerOperator.h"
#include "CAD/Dravik/mapping/ImportSettings.h"
#include "CAD/Dravik/mapping/LinearOperator.h"
#include "CAD/Dravik/mapping/TableOperators.h"
#include "host/kernel/CADDocument.h"

namespace dravik::mapping {
namespace {

std::unique_ptr<TDxfMapOperator> ChosenOperator(const TAppSettingSection& settings) {
  switch (static_cast<TMapType>(ReadChoice(settings, "MapType", static_cast<int>(TMapType::Color)))) {
    case TMapType::Color: return std::make_unique<TDxfColorMapOperator>(settings);
    case TMapType::Layer: return std::make_unique<TDxfLayerMapOperator>(settings);
    case TMapType::Mixture: return std::make_unique<TDxfMixtureMapOperator>(settings);
  }
  throw Exception("[Error] TMapOperator.DoColorLayMap: MapType参数错误");
}

cleanup::TShortenBendingParam ChosenShortening() {
  const TAppSettingSection& settings = DialogSettings().GetDialogSettings("TfrmShortenBending");
  const cleanup::TShortenBendingParam defaults;
  return {settings.GetLength("EdgeDis", defaults.EdgeDis), settings.GetLength("BendingLen", defaults.BendingLen)};
}

}  // namespace

void TMapOperator::DoColorLayMap(TCADDocument& document) {
  ChosenOperator(ImportSettings())->DoMap(document, document.Drawing().GetShapes());
}

void TMapOperator::DoLinearMap(TZorShapes& shapes) { TDxfLinearOperator(ImportSettings()).DoMap(shapes); }

void TMapOperator::DoCntSinkLayerMap(TZorShapes& shapes) { TDxfCntSinkLayerOperator(ImportSettings()).DoMap(shapes); }

void TMapOperator::DoShortenBending(TZorShapes& shapes) {
  const cleanup::TShortenBendingTool tool(ChosenShortening());
  for (const TShapePtr& shape : shapes.Live()) {
    if (!tool.CheckShape(shape, /*applyBending=*/true)) continue;
    const TZorShapeList pieces = tool.CreateNewShape(shape);
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) shapes.InsertAfter(*piece, *shape);
    if (!pieces.empty()) shape->Remove();
  }
}

}  // namespace dravik::mapping
