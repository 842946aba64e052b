#pragma once

#include <filesystem>

#include "host/runtime/Json.h"

namespace dravik::microjoints {

enum class TJsonLayout { Compact, Indented };

/// Null for a malformed text, which every reader takes as "change nothing". Throws EFileError.
TJson ReadParamFile(const std::filesystem::path& path);
/// Writes pure ASCII, with escapes. Throws EFileError, and leaves the old file whole.
void WriteParamFile(const std::filesystem::path& path, const TJson& json, TJsonLayout layout = TJsonLayout::Compact);

}  // namespace dravik::microjoints
