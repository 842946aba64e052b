/*
 * Copies import rules between Items and the rows of an XML file, one row for one rule; reading and
 * writing must use the same attribute names.
 */
#include "CAD/Dravik/mapping/MixtureParamList.h"

#include <pugixml.hpp>

#include "CAD/Dravik/mapping/MixtureFile.h"
#include "host/runtime/Numbers.h"

namespace dravik::mapping {

void TMixtureParamList::LoadFromFile(const std::filesystem::path& path) {
  // Rows are gathered aside and moved into Items at the end, so an exception while reading leaves
  // the old rules in place.
  std::vector<TMixtureParam> loaded;
  ReadMixtureRows(path, [&](pugi::xml_node row) {
    TMixtureParam& item = loaded.emplace_back();
    item.LayerName = ReadAttributeString(row, "LayerName");
    // A row without a colour keeps the default of -1, which as a colour argument of ModifyMapRec
    // selects every colour.
    item.ColorID = ReadAttributeInteger(row, "ColorIdx", item.ColorID);
    item.ObjectType = static_cast<TObjectType>(ReadAttributeInteger(row, "ObjectType"));
    item.LayerNum = ReadAttributeInteger(row, "LayerNum");
    item.ProcessMode = static_cast<TProcessMode>(ReadAttributeInteger(row, "ProcessMode"));
  });
  Items = std::move(loaded);
}

void TMixtureParamList::SaveToFile(const std::filesystem::path& path) const {
  WriteMixtureRows(path, "MixtureMapParam", CountOf(Items), [&](pugi::xml_node row, int index) {
    const TMixtureParam& item = Items[index];
    WriteAttributeString(row, "LayerName", item.LayerName);
    WriteAttributeInteger(row, "ColorIdx", item.ColorID);
    WriteAttributeInteger(row, "ObjectType", static_cast<int>(item.ObjectType));
    WriteAttributeInteger(row, "LayerNum", item.LayerNum);
    WriteAttributeInteger(row, "ProcessMode", static_cast<int>(item.ProcessMode));
  });
}

}  // namespace dravik::mapping
