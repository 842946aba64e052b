#pragma once

#include "CAD/Dravik/countersink/CntSinkPrm.h"
#include "containers/OrderedMap.h"
#include "host/app/Settings.h"
#include "host/kernel/Handles.h"

namespace dravik::mapping {

/// The row of one layer with round holes in the import dialog.
struct TCntSinkLayerRec {
  std::string LayerName;
  int Count = 0;
  std::string ConfigName;
  std::string SizeName;
  /// Empty unless the layer is configured.
  countersink::TCADSetCntSinkPrm Param;

  bool IsConfigured() const;
};

/// Replaces the circles of the layers that have a countersink configuration, inside inserts too. A circle that is a
/// part's outline stays, so outlines must have been marked.
class TDxfCntSinkLayerOperator {
 public:
  explicit TDxfCntSinkLayerOperator(TAppSettingSection& settings) : FDlgSettings(settings) {}

  /// Afterwards the setting "DoMap" says whether a circle of a configured layer was met.
  void DoMap(TZorShapes& shapes);
  std::vector<TCntSinkLayerRec> GenerateNewMapRecs(TZorShapes& shapes);
  TCntSinkLayerRec GetLayerCntSinkRec(const std::string& layerName, int count) const;

 private:
  /// Answers the record of the circle's layer.
  const TCntSinkLayerRec& Count(const TZorCircle& circle);

  TAppSettingSection& FDlgSettings;
  TOrderedMap<std::string, TCntSinkLayerRec> FLayerRecDic;
};

}  // namespace dravik::mapping
