#pragma once

#include <filesystem>

#include "CAD/Dravik/mapping/MapRecs.h"

namespace dravik::mapping {

/// One rule of the import dialog: the arguments of a call of TMixtureMapRecList::ModifyMapRec.
struct TMixtureParam {
  std::string LayerName;
  int LayerNum = 0;
  int ColorID = -1;
  TObjectType ObjectType = TObjectType::Geometry;
  TProcessMode ProcessMode = TProcessMode::Port1;

  friend bool operator==(const TMixtureParam&, const TMixtureParam&) = default;
};

/// The rules that the import dialog keeps in a file of its choosing. The import itself does not read them.
struct TMixtureParamList {
  /// Replaces the items. A missing file has none; a malformed one throws EFileError, and nothing changes.
  void LoadFromFile(const std::filesystem::path& path);
  void SaveToFile(const std::filesystem::path& path) const;

  std::vector<TMixtureParam> Items;
};

}  // namespace dravik::mapping
