#pragma once

#include "host/kernel/DxfColorLayerMap.h"

namespace dravik::mapping {

/// The setting "MapType".
enum class TMapType { Color = 0, Layer = 1, Mixture = 2 };

/// The service that the host's DXF import calls. It keeps nothing: each call reads the settings anew.
class TMapOperator final : public IDxfColorLayerMap {
 public:
  void DoColorLayMap(TCADDocument& document) override;
  void DoLinearMap(TZorShapes& shapes) override;
  void DoCntSinkLayerMap(TZorShapes& shapes) override;
  void DoShortenBending(TZorShapes& shapes) override;
};

}  // namespace dravik::mapping
