/*
 * Chooses the output port of a shape by its colour, by its layer or by the pair of both. Each
 * operator works in three steps: GenerateMapRecs makes records that carry a process mode, BuildDic
 * turns records into a lookup, and ProvideProcessMode asks that lookup about a single shape.
 * BuildDic has to come before the questions: with an empty lookup the colour and layer operators
 * answer nothing, and the pair operator answers port 1. The first two count the drawing and take
 * modes from the settings through shared templates, while the third reads its records from a file.
 */
#include "CAD/Dravik/mapping/TableOperators.h"

#include "CAD/Dravik/mapping/ImportSettings.h"
#include "CAD/Dravik/mapping/MixtureMapRecList.h"
#include "host/app/AppSystem.h"
#include "host/kernel/ZorShape.h"
#include "host/runtime/Log.h"
#include "host/runtime/Text.h"

namespace dravik::mapping {
namespace {

constexpr int kUnnamedPairPort = 1;

TProcessMode DefaultMode(TObjectType type) {
  return type == TObjectType::Text ? TProcessMode::Uncut : TProcessMode::Port1;
}

TProcessMode ReadMode(const TAppSettingSection& settings, const std::string& key, TProcessMode fallback) {
  return static_cast<TProcessMode>(ReadChoice(settings, key, static_cast<int>(fallback)));
}

TProcessMode ColorMode(const TAppSettingSection& settings, int color, TObjectType type) {
  return ReadMode(settings, Format("Idx{}Obj{}", color, static_cast<int>(type)), DefaultMode(type));
}

TProcessMode LayerMode(const TAppSettingSection& settings, const std::string& layer, TObjectType type) {
  const std::string key = Format("Layer{}Obj{}", layer, static_cast<int>(type));
  // Geometry falls back to the key without a type: for layer "CUT" an empty typed setting leads to
  // "LayerCUT". Texts keep to their typed key, so the short setting does not affect them.
  const bool usesLayerKey = type == TObjectType::Geometry && settings.GetString(key).empty();
  return ReadMode(settings, usesLayerKey ? "Layer" + layer : key, DefaultMode(type));
}

/// One record for each key and object type among `shapes`, in the order of first sight.
template <class TRec, class TKeyOf, class TModeOf>
TMapRecs CountByKey(const TAppSettingSection& settings, const TZorShapeList& shapes, TKeyOf keyOf, TModeOf modeOf) {
  TMapRecs records;
  // Holds the index of a record, not its address, because records may move in memory as the vector
  // grows.
  std::map<std::pair<std::invoke_result_t<TKeyOf, TZorShape&>, TObjectType>, int> places;
  for (const TShapePtr& shape : shapes) {
    const auto key = keyOf(*shape);
    const TObjectType type = ObjectTypeOf(*shape);
    const auto [place, isNew] = places.try_emplace({key, type}, CountOf(records));
    // A new record starts at 0 and is counted below like a known one. Shapes of colour 1 with the
    // types Geometry, Text, Geometry give two records, with the counts 2 and 1.
    if (isNew) records.emplace_back(TRec{{type, 0, modeOf(settings, key, type)}, key});
    ++std::get<TRec>(records[place->second]).EntityCount;
  }
  return records;
}

template <class TRec, class TKey>
TObjChannelDic<TKey> IndexPorts(const TMapRecs& records, TKey TRec::*key) {
  TObjChannelDic<TKey> ports;
  for (const auto& entry : records) {
    const TRec& record = std::get<TRec>(entry);
    // A mode without a port gets no entry, so FindPort later answers nullopt for it, the same as
    // for a key that was not seen. `std::get` throws if a record of another kind is in the list.
    if (const std::optional<int> port = PortOf(record.ProcessMode)) ports[record.*key][record.ObjectType] = *port;
  }
  return ports;
}

template <class TKey>
std::optional<int> FindPort(const TObjChannelDic<TKey>& ports, const TKey& key, const TZorShape& shape) {
  const auto* const byType = ports.TryGetValue(key);
  if (!byType) return std::nullopt;
  const auto found = byType->find(ObjectTypeOf(shape));
  return found != byType->end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace

TMapRecs TDxfColorMapOperator::GenerateMapRecs(TCADDocument& document, const TZorShapes& shapes) const {
  const auto colorOf = [&](TZorShape& shape) { return NormalizeColor(document, shape); };
  return CountByKey<TColorMapRec>(FDlgSettings, CountedShapes(shapes), colorOf, ColorMode);
}

void TDxfColorMapOperator::BuildDic(const TMapRecs& records) {
  FColorObjChannelDic = IndexPorts(records, &TColorMapRec::ColorIdx);
}

// The colour is normalized here as it was when the records were made; otherwise the key could miss
// its entry.
std::optional<int> TDxfColorMapOperator::ProvideProcessMode(TCADDocument& document, TZorShape& shape) const {
  return FindPort(FColorObjChannelDic, NormalizeColor(document, shape), shape);
}

TMapRecs TDxfLayerMapOperator::GenerateMapRecs(TCADDocument& document, const TZorShapes& shapes) const {
  const TZorShapeList counted = CountedShapes(shapes, TNestedInserts::OpenedAndCounted);
  // Called for its effect on the shape alone; the result is dropped, as the records are keyed by
  // layer.
  for (const TShapePtr& shape : counted) NormalizeColor(document, *shape);
  const auto layerOf = [](const TZorShape& shape) { return shape.GetLayerName(); };
  return CountByKey<TLayerMapRec>(FDlgSettings, counted, layerOf, LayerMode);
}

void TDxfLayerMapOperator::BuildDic(const TMapRecs& records) {
  FLayerObjChannelDic = IndexPorts(records, &TLayerMapRec::LayerName);
}

std::optional<int> TDxfLayerMapOperator::ProvideProcessMode(TCADDocument& document, TZorShape& shape) const {
  // The members of blocks are not counted, and must end up in the same colours as their placed copies.
  NormalizeColor(document, shape);
  return FindPort(FLayerObjChannelDic, shape.GetLayerName(), shape);
}

TMapRecs TDxfMixtureMapOperator::GenerateNewMapRecs(TCADDocument& document, const TZorShapes& shapes) const {
  TOrderedMap<std::string, TMixtureMapRec> records;
  for (const TShapePtr& shape : CountedShapes(shapes)) {
    const TObjectType type = ObjectTypeOf(*shape);
    const TMixtureMapRec first{{type}, NormalizeColor(document, *shape), shape->GetLayerName()};
    // The first shape of a pair creates the record and later ones find it. Geometry followed by
    // Text on the same layer and colour ends as one record of type Both, its count raised by 2 and
    // its TextEntityCount at 1.
    TMixtureMapRec& record = records.try_emplace(first.Key(), first).first->second;
    ++record.EntityCount;
    // The dialog only asks whether there are texts.
    if (type == TObjectType::Text) record.TextEntityCount = 1;
    if (type != record.ObjectType) record.ObjectType = TObjectType::Both;
  }
  return RecordsOf(records);
}

TMapRecs TDxfMixtureMapOperator::GenerateMapRecs(TCADDocument&, const TZorShapes&) const {
  TMixtureMapRecList table;
  try {
    table.LoadFromFile(AppSys().LocateFile("Mixture.mmo"));
  } catch (const EFileError& error) {
    TCerr::W(Format("[Error] TDxfMixtureMapOperator.GenerateMapRecs: {}", error.what()));
    // An unreadable file is logged and yields no records, the same result as a missing file; a
    // lookup built from them sends every shape to port 1.
    return {};
  }
  return table.GetMapRecList();
}

void TDxfMixtureMapOperator::BuildDic(const TMapRecs& records) {
  // The entries are assigned one by one, so those of an earlier call must go first.
  FMixtureMapChannelDic.clear();
  for (const auto& entry : records) {
    const auto& record = std::get<TMixtureMapRec>(entry);
    FMixtureMapChannelDic[record.Key()] = record;
  }
}

std::optional<int> TDxfMixtureMapOperator::ProvideProcessMode(TCADDocument& document, TZorShape& shape) const {
  const std::string key = TMixtureMapRec::KeyOf(shape.GetLayerName(), NormalizeColor(document, shape));
  const TMixtureMapRec* const record = FMixtureMapChannelDic.TryGetValue(key);
  if (!record) return kUnnamedPairPort;
  const bool isText = ObjectTypeOf(shape) == TObjectType::Text;
  // A pair has one mode for texts and one for everything else. The fallback means that this
  // operator, unlike the other two, always answers with a port.
  return PortOf(isText ? record->TextProcessMode : record->ProcessMode).value_or(kUnnamedPairPort);
}

}  // namespace dravik::mapping
