#include "CAD/Dravik/mapping/MixtureFile.h"

#include <pugixml.hpp>

#include "host/runtime/Files.h"

namespace dravik::mapping {
namespace {

constexpr const char* kRowsName = "Parameters";

}  // namespace

void ReadMixtureRows(const std::filesystem::path& path, const std::function<void(pugi::xml_node)>& read) {
  if (!FileExists(path)) return;
  const pugi::xml_document document = LoadXmlFile(path);
  for (const pugi::xml_node row : document.document_element().child(kRowsName).children()) {
    if (row.type() == pugi::node_element) read(row);
  }
}

void WriteMixtureRows(const std::filesystem::path& path, const char* rootName, int count,
                      const std::function<void(pugi::xml_node, int)>& write) {
  pugi::xml_document document;
  pugi::xml_node rows = document.append_child(rootName).append_child(kRowsName);
  for (int i = 0; i < count; ++i) write(rows.append_child(("MixtureMap" + std::to_string(i)).c_str()), i);
  ForceDirectories(path.parent_path());
  SaveXmlFile(document, path);
}

}  // namespace dravik::mapping
