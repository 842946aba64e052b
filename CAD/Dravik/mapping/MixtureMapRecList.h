#pragma once

#include <filesystem>

#include "CAD/Dravik/mapping/MapRecs.h"
#include "containers/OwnValueDic.h"

namespace dravik::mapping {

using TLayerStringList = std::vector<std::string>;

/// The table of "Mixture.mmo": what becomes of each pair of a layer and a colour. The import dialog loads it, merges
/// the pairs of the drawing into it, lets the user edit it and saves it.
///
/// Where a colour, a layer name and `layerNum` select records, kAllColors selects every colour and kAllLayers every
/// layer; any other `layerNum` selects the named one.
class TMixtureMapRecList {
 public:
  static constexpr int kAllColors = -1;
  static constexpr int kAllLayers = 0;

  void Clear();
  /// Replaces the records and keeps the layer names. A missing file has no records; a malformed one throws EFileError,
  /// and nothing changes.
  void LoadFromFile(const std::filesystem::path& path);
  void SaveToFile(const std::filesystem::path& path) const;

  /// Takes the mixture records that have a layer and a colour. A pair that is known keeps its process modes.
  void AddMapRecs(const TMapRecs& records);

  TMapRecs GetMapRecList() const { return RecordsOf(FMixtureMapRecDic); }
  std::vector<int> GetColorList() const;
  /// The layers that were seen with the colour.
  TLayerStringList GetLayerName(int colorId) const;
  /// Null for a pair that is unknown.
  TMixtureMapRec* GetMapRec(int colorId, const std::string& layerName);
  /// What the selected records hold between them; None when there is no such record.
  TObjectType GetObjectType(int colorId, const std::string& layerName, int layerNum) const;

  /// Sets the mode of the geometry, of the texts or of both.
  static void ModifyMapRecProcessMode(TMixtureMapRec& record, TObjectType objectType, TProcessMode mode);
  void ModifyMapRec(int colorId, const std::string& layerName, int layerNum, TObjectType objectType, TProcessMode mode);

 private:
  /// Stores the record in place of any of its key.
  void Register(const TMixtureMapRec& record);

  TLayerStringList FLayerNameList;
  TOwnValueDic<int, TLayerStringList> FLayerColorDic;
  TOwnValueDic<std::string, TMixtureMapRec> FMixtureMapRecDic;
};

}  // namespace dravik::mapping
