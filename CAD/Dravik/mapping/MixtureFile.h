#pragma once

#include <filesystem>
#include <functional>

#include "host/runtime/Xml.h"

/// The frame that both mapping files share: a root with the child "Parameters", which has one element for each row.
namespace dravik::mapping {

/// Calls `read` for each row, whatever the names of the root and the rows. A missing file has no rows; a malformed one
/// throws EFileError.
void ReadMixtureRows(const std::filesystem::path& path, const std::function<void(pugi::xml_node row)>& read);

/// Calls `write` for each of `count` new rows, and saves the file.
void WriteMixtureRows(const std::filesystem::path& path, const char* rootName, int count,
                      const std::function<void(pugi::xml_node row, int index)>& write);

}  // namespace dravik::mapping
