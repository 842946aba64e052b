#pragma once

#include <map>

#include "CAD/Dravik/mapping/DxfMapOperator.h"
#include "containers/OwnValueDic.h"

namespace dravik::mapping {

/// The port of each object type under a colour or a layer.
template <class TKey>
using TObjChannelDic = TOwnValueDic<TKey, std::map<TObjectType, int>>;

/// Maps by colour, as the settings "Idx<colour>Obj<type>" say.
class TDxfColorMapOperator final : public TDxfMapOperator {
 public:
  using TDxfMapOperator::TDxfMapOperator;

 private:
  TMapRecs GenerateMapRecs(TCADDocument& document, const TZorShapes& shapes) const override;
  void BuildDic(const TMapRecs& records) override;
  std::optional<int> ProvideProcessMode(TCADDocument& document, TZorShape& shape) const override;

  TObjChannelDic<int> FColorObjChannelDic;
};

/// Maps by layer, as the settings "Layer<name>Obj<type>" and, for geometry without one, "Layer<name>" say.
class TDxfLayerMapOperator final : public TDxfMapOperator {
 public:
  using TDxfMapOperator::TDxfMapOperator;

 private:
  TMapRecs GenerateMapRecs(TCADDocument& document, const TZorShapes& shapes) const override;
  void BuildDic(const TMapRecs& records) override;
  std::optional<int> ProvideProcessMode(TCADDocument& document, TZorShape& shape) const override;

  TObjChannelDic<std::string> FLayerObjChannelDic;
};

/// Maps by the pair of layer and colour, as the file "Mixture.mmo" says. What the file does not name goes to port 1.
class TDxfMixtureMapOperator final : public TDxfMapOperator {
 public:
  using TDxfMapOperator::TDxfMapOperator;

  /// Counts the drawing; the file is not read.
  TMapRecs GenerateNewMapRecs(TCADDocument& document, const TZorShapes& shapes) const override;

 private:
  TMapRecs GenerateMapRecs(TCADDocument& document, const TZorShapes& shapes) const override;
  void BuildDic(const TMapRecs& records) override;
  std::optional<int> ProvideProcessMode(TCADDocument& document, TZorShape& shape) const override;

  TOwnValueDic<std::string, TMixtureMapRec> FMixtureMapChannelDic;
};

}  // namespace dravik::mapping
