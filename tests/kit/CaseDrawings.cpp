/*
 * Searches a folder tree for drawings, telling an unset variable (nullopt) from a folder without
 * drawings (an empty list).
 */
#include "tests/kit/CaseDrawings.h"

#include <algorithm>
#include <cstdlib>

namespace dravik::test {

std::optional<std::vector<std::filesystem::path>> CaseDrawings() {
  const char* cases = std::getenv("DRAVIK_CASES");
  if (!cases) return std::nullopt;
  std::vector<std::filesystem::path> drawings;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(cases))
    if (entry.path().extension() == ".dxf") drawings.push_back(entry.path());
  // Directory iteration has no specified order.
  std::ranges::sort(drawings);
  return drawings;
}

}  // namespace dravik::test
