#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "CAD/Dravik/package.h"
#include "host/kernel/CADDocument.h"

namespace dravik::fuzz {

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
  InitializePackage();
  return {reinterpret_cast<const char*>(data), size};
}

/// Whatever a reader accepts must survive saving and loading unchanged.
inline void CheckSurvivesSaving(const TCADDocument& document) {
  const std::string saved = document.SaveToXml();
  if (TCADDocument::LoadFromXml(saved)->SaveToXml() != saved) std::abort();
}

}  // namespace dravik::fuzz
