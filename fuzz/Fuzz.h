#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "CAD/Dravik/package.h"
#include "host/kernel/CADDocument.h"

namespace dravik::fuzz {

/// A settings folder for this process alone, so that no input replaces a file of the user.
class TScratchHome {
 public:
  TScratchHome() { setenv("DRAVIK_HOME", Path.c_str(), /*replace=*/1); }
  ~TScratchHome() { std::filesystem::remove_all(Path); }

  const std::filesystem::path Path =
      std::filesystem::temp_directory_path() / ("dravik-fuzz-" + std::to_string(getpid()));
};

inline const TScratchHome kHome;

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
  InitializePackage();
  return {reinterpret_cast<const char*>(data), size};
}

/// Answers `path`, which now holds the text.
inline std::filesystem::path FileWith(std::string_view text, const std::filesystem::path& path = kHome.Path / "input") {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

inline void Require(bool holds) {
  if (!holds) std::abort();
}

/// Whatever a reader accepts must survive saving and loading unchanged.
inline void CheckSurvivesSaving(const TCADDocument& document) {
  const std::string saved = document.SaveToXml();
  Require(TCADDocument::LoadFromXml(saved)->SaveToXml() == saved);
}

/// The same for parameters that are read from a JSON file.
template <class TParams>
void CheckParamFile(const std::filesystem::path& file) {
  TParams read, readAgain;
  read.LoadFromFile(file);
  readAgain.LoadFromJson(read.SaveToJson());
  Require(readAgain.SaveToJson() == read.SaveToJson());
}

}  // namespace dravik::fuzz
