/*
 * Keeps one record for a pair of layer and colour, with two indexes beside it: the layers seen
 * with a colour, and a list of layer names. Loading and merging store new records through
 * Register, which updates all three so that they stay in step. Queries and mode changes over
 * several records share one selection test. A load fills a second table and moves it in at the
 * end, while a merge changes this table in place.
 */
#include "CAD/Dravik/mapping/MixtureMapRecList.h"

#include <algorithm>

#include <pugixml.hpp>

#include "CAD/Dravik/mapping/MixtureFile.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"

namespace dravik::mapping {
namespace {

// A row without ColorIdx is read as -1 and fails this test, which also keeps the value of
// kAllColors out of the table.
bool NamesAPair(const TMixtureMapRec& record) { return !record.LayerName.empty() && record.ColorIdx >= 1; }

// Of layerNum it only matters whether it is zero: colorId -1, layerNum 3 and the name "A" select
// the records of layer A in every colour, just as layerNum 1 would.
bool IsSelected(const TMixtureMapRec& record, int colorId, const std::string& layerName, int layerNum) {
  return (colorId == TMixtureMapRecList::kAllColors || colorId == record.ColorIdx) &&
         (layerNum == TMixtureMapRecList::kAllLayers || layerName == record.LayerName);
}

void AddOnce(TLayerStringList& layers, const std::string& name) {
  if (std::ranges::find(layers, name) == layers.end()) layers.push_back(name);
}

/// The counts add up over every drawing that was ever merged.
int SaturatedSum(int a, int b) {
  using TLimits = std::numeric_limits<int>;
  // One operand is widened first, so the addition cannot overflow: 2147483647 + 1 becomes
  // 2147483648 in 64 bits and is clamped back to 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, TLimits::min(), TLimits::max()));
}

TMixtureMapRec ReadRecord(pugi::xml_node row) {
  TMixtureMapRec record;
  record.LayerName = ReadAttributeString(row, "LayerName");
  record.ColorIdx = ReadAttributeInteger(row, "ColorIdx", -1);
  record.TextProcessMode = static_cast<TProcessMode>(ReadAttributeInteger(row, "TextProcessMode"));
  record.ObjectType = static_cast<TObjectType>(ReadAttributeInteger(row, "ObjectType"));
  record.EntityCount = ReadAttributeInteger(row, "EntityCount", 1);
  record.ProcessMode = static_cast<TProcessMode>(ReadAttributeInteger(row, "ProcessMode"));
  record.TextEntityCount = ReadAttributeInteger(row, "TextEntityCount");
  return record;
}

void WriteRecord(pugi::xml_node row, const TMixtureMapRec& record) {
  WriteAttributeString(row, "LayerName", record.LayerName);
  WriteAttributeInteger(row, "ColorIdx", record.ColorIdx);
  WriteAttributeInteger(row, "TextProcessMode", static_cast<int>(record.TextProcessMode));
  WriteAttributeInteger(row, "ObjectType", static_cast<int>(record.ObjectType));
  WriteAttributeInteger(row, "EntityCount", record.EntityCount);
  WriteAttributeInteger(row, "ProcessMode", static_cast<int>(record.ProcessMode));
  WriteAttributeInteger(row, "TextEntityCount", record.TextEntityCount);
}

}  // namespace

void TMixtureMapRecList::Clear() { *this = {}; }

void TMixtureMapRecList::LoadFromFile(const std::filesystem::path& path) {
  TMixtureMapRecList loaded;
  // The known names go in before the rows, so Register appends just the new ones behind them. They
  // stay unsorted until a merge brings in another new name.
  loaded.FLayerNameList = FLayerNameList;
  ReadMixtureRows(path, [&](pugi::xml_node row) {
    if (const TMixtureMapRec record = ReadRecord(row); NamesAPair(record)) loaded.Register(record);
  });
  *this = std::move(loaded);
}

void TMixtureMapRecList::SaveToFile(const std::filesystem::path& path) const {
  const auto records = RecordsOf<std::vector<TMixtureMapRec>>(FMixtureMapRecDic);
  WriteMixtureRows(path, "MixtureMapRec", CountOf(records),
                   [&](pugi::xml_node row, int index) { WriteRecord(row, records[index]); });
}

void TMixtureMapRecList::AddMapRecs(const TMapRecs& records) {
  const int knownLayers = CountOf(FLayerNameList);
  for (const auto& entry : records) {
    const auto* const added = std::get_if<TMixtureMapRec>(&entry);
    if (!added || !NamesAPair(*added)) continue;
    // A known pair gains the counts: 5 geometry entities and 3 added texts make 8 of type Both. A
    // new pair that occurs twice in `records` is registered first and merged the second time.
    if (TMixtureMapRec* const known = GetMapRec(added->ColorIdx, added->LayerName)) {
      known->EntityCount = SaturatedSum(known->EntityCount, added->EntityCount);
      if (known->ObjectType != added->ObjectType) known->ObjectType = TObjectType::Both;
    } else {
      Register(*added);
    }
  }
  // The loop can append names but not remove them, so an equal count means that no name is new and
  // the order still holds.
  if (CountOf(FLayerNameList) == knownLayers) return;
  std::stable_sort(FLayerNameList.begin(), FLayerNameList.end(),
                   [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
}

void TMixtureMapRecList::Register(const TMixtureMapRec& record) {
  // The key is made of layer and colour, so a replaced record had the same pair and neither index
  // is left with a stale entry.
  FMixtureMapRecDic[record.Key()] = record;
  AddOnce(FLayerColorDic[record.ColorIdx], record.LayerName);
  AddOnce(FLayerNameList, record.LayerName);
}

std::vector<int> TMixtureMapRecList::GetColorList() const {
  std::vector<int> colors;
  for (const auto& [color, layers] : FLayerColorDic) colors.push_back(color);
  return colors;
}

TLayerStringList TMixtureMapRecList::GetLayerName(int colorId) const {
  if (colorId == kAllColors) return FLayerNameList;
  const TLayerStringList* const layers = FLayerColorDic.TryGetValue(colorId);
  return layers ? *layers : TLayerStringList{};
}

TMixtureMapRec* TMixtureMapRecList::GetMapRec(int colorId, const std::string& layerName) {
  // The pointer leads into the dictionary and must not be used after Clear or LoadFromFile.
  // Changing the layer or colour through it would leave the record under its old key.
  return FMixtureMapRecDic.TryGetValue(TMixtureMapRec::KeyOf(layerName, colorId));
}

TObjectType TMixtureMapRecList::GetObjectType(int colorId, const std::string& layerName, int layerNum) const {
  // Empty until a record is selected, which tells "no match" apart from a record of type None. The
  // search ends at the first type that differs: Text, Text, Geometry gives Both at the third.
  std::optional<TObjectType> common;
  for (const auto& [key, record] : FMixtureMapRecDic) {
    if (!IsSelected(record, colorId, layerName, layerNum)) continue;
    if (common && common != record.ObjectType) return TObjectType::Both;
    common = record.ObjectType;
  }
  return common.value_or(TObjectType::None);
}

void TMixtureMapRecList::ModifyMapRecProcessMode(TMixtureMapRec& record, TObjectType objectType, TProcessMode mode) {
  if (objectType == TObjectType::Geometry || objectType == TObjectType::Both) record.ProcessMode = mode;
  if (objectType == TObjectType::Text || objectType == TObjectType::Both) record.TextProcessMode = mode;
}

void TMixtureMapRecList::ModifyMapRec(int colorId, const std::string& layerName, int layerNum, TObjectType objectType,
                                      TProcessMode mode) {
  for (auto& [key, record] : FMixtureMapRecDic) {
    if (IsSelected(record, colorId, layerName, layerNum)) ModifyMapRecProcessMode(record, objectType, mode);
  }
}

}  // namespace dravik::mapping
