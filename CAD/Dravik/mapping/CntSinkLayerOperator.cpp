#include "CAD/Dravik/mapping/CntSinkLayerOperator.h"

#include <algorithm>

#include "CAD/Dravik/countersink/CntSinkViewModel.h"
#include "CAD/Dravik/countersink/ZorCountersink.h"
#include "CAD/Dravik/mapping/MapRecs.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::mapping {
namespace {

constexpr const char* kMetConfiguredKey = "DoMap";

struct THole {
  TCirclePtr Circle;
  TZorShapes* Collection;
};

void CollectHoles(const TZorShapeList& shapes, TZorShapes& collection, std::vector<THole>& holes) {
  for (const TShapePtr& shape : shapes) {
    if (const auto insert = As<TZorInsert>(shape)) {
      CollectHoles(insert->GetShapes().Live(), insert->GetShapes(), holes);
    } else if (Is<TZorCircle>(shape) && shape->GetKind() != kOutlineKind) {
      holes.push_back({As<TZorCircle>(shape), &collection});
    }
  }
}

/// From the last shape to the first, but in order within an insert.
std::vector<THole> RoundHoles(TZorShapes& shapes) {
  TZorShapeList backwards = shapes.Live();
  std::reverse(backwards.begin(), backwards.end());
  std::vector<THole> holes;
  CollectHoles(backwards, shapes, holes);
  return holes;
}

}  // namespace

bool TCntSinkLayerRec::IsConfigured() const { return ConfigName != Cadstrs::SUnDealConfig; }

void TDxfCntSinkLayerOperator::DoMap(TZorShapes& shapes) {
  FDlgSettings.SetBoolean(kMetConfiguredKey, false);
  FLayerRecDic.clear();
  for (const auto& [circle, collection] : RoundHoles(shapes)) {
    const TCntSinkLayerRec& record = Count(*circle);
    if (!record.IsConfigured()) continue;
    if (const auto sink = countersink::TZorCountersink::Make(circle->GetCenterPoint(), record.Param)) {
      collection->InsertAfter(sink, *circle);
      circle->Remove();
    }
    FDlgSettings.SetBoolean(kMetConfiguredKey, true);
  }
}

std::vector<TCntSinkLayerRec> TDxfCntSinkLayerOperator::GenerateNewMapRecs(TZorShapes& shapes) {
  FLayerRecDic.clear();
  for (const THole& hole : RoundHoles(shapes)) Count(*hole.Circle);
  return RecordsOf<std::vector<TCntSinkLayerRec>>(FLayerRecDic);
}

TCntSinkLayerRec TDxfCntSinkLayerOperator::GetLayerCntSinkRec(const std::string& layerName, int count) const {
  TCntSinkLayerRec record{.LayerName = layerName,
                          .Count = count,
                          .ConfigName = FDlgSettings.GetString(layerName + "-ConfigName", Cadstrs::SUnDealConfig),
                          .SizeName = FDlgSettings.GetString(layerName + "-SizeName"),
                          .Param = {}};
  if (!record.IsConfigured()) return record;
  countersink::TCntSinkViewModel model;
  model.InitializeModelData();
  model.SetCurConfigName(record.ConfigName);
  model.SetCurTabName(record.SizeName);
  record.Param = countersink::TCADSetCntSinkPrm::TransFromJson(model.GetCurParamText());
  return record;
}

const TCntSinkLayerRec& TDxfCntSinkLayerOperator::Count(const TZorCircle& circle) {
  const auto [entry, isNew] = FLayerRecDic.try_emplace(circle.GetLayerName());
  if (isNew) entry->second = GetLayerCntSinkRec(circle.GetLayerName(), 0);
  ++entry->second.Count;
  return entry->second;
}

}  // namespace dravik::mapping
