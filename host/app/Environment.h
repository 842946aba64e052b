#pragma once

#include <filesystem>

namespace dravik {

/// Where the program keeps its files. The folders need not exist: whoever writes there makes them.
struct TBraxEnvironment {
  /// $DRAVIK_HOME, else "dravik" in the user's XDG data folder.
  static std::filesystem::path SettingsPath();

  /// The folder for the files that packages keep. Here it is the settings folder.
  static std::filesystem::path PublicDocumentsPath() { return SettingsPath(); }
};

}  // namespace dravik
