#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace dravik::test {

/// The DXF drawings in and under the folder that DRAVIK_CASES names, in order; none when it names none.
std::optional<std::vector<std::filesystem::path>> CaseDrawings();

}  // namespace dravik::test
