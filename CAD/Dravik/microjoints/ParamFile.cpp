/*
 * Reads and writes parameter files as JSON text.
 */
#include "CAD/Dravik/microjoints/ParamFile.h"

#include <nlohmann/json.hpp>

#include "host/runtime/Files.h"
#include "host/runtime/JsonText.h"

namespace dravik::microjoints {

TJson ReadParamFile(const std::filesystem::path& path) { return TryParseJson(ReadFile(path)); }

void WriteParamFile(const std::filesystem::path& path, const TJson& json, TJsonLayout layout) {
  // For dump, -1 means a single line, and 2 means line breaks with two spaces per level.
  const int indent = layout == TJsonLayout::Indented ? 2 : -1;
  // With `replace`, a string that is not valid UTF-8 gets substitute characters; the default
  // handler would throw.
  WriteFile(path, json.dump(indent, ' ', /*ensure_ascii=*/true, TJson::error_handler_t::replace));
}

}  // namespace dravik::microjoints
