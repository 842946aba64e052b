#pragma once

#include <optional>
#include <unordered_map>

#include "CAD/Dravik/microjoints/AutoMicroConnectParams.h"

namespace dravik::microjoints {

/// Named presets, for the host's dialog. Each is a working set, which the dialog edits, and a saved copy, which is
/// what goes to the file. Names that differ only in case are different names.
class TAutoMicroConnectParamsList {
 public:
  using TWorkingSet = std::shared_ptr<TAutoMicroConnectParams>;
  struct TAdded {
    std::string Name;
    /// The number of presets with it.
    int Count = 0;
  };

  /// In the order of adding.
  const std::vector<std::string>& Names() const { return FStringList; }
  /// Null for an unknown name.
  TWorkingSet Find(const std::string& name) const;

  /// A name that is taken gets a number from 1 to 100. When all of those are taken too, nothing is added.
  std::optional<TAdded> AddOneData(const std::string& name, const TWorkingSet& params);
  /// The new name is made unique in the same way; false when it cannot be. An unknown old name, and a new one that
  /// differs from it only in case, change nothing and count as done.
  bool ChangeName(const std::string& oldName, const std::string& newName);
  /// False also when `params` is no preset.
  bool ChangeName(const std::string& newName, const TWorkingSet& params);
  /// Always true.
  bool DeleData(const std::string& name);
  /// Commit and discard the edits of a working set.
  void SaveData(const TWorkingSet& params);
  void notSaveData(const TWorkingSet& params) const;

  /// Replaces the presets by those of an array; any other value changes nothing.
  void LoadFromJson(const TJson& array);
  void LoadOneItem(const TJson& json);
  TJson SaveToJson() const;
  /// Both throw EFileError.
  void LoadFromFile(const std::filesystem::path& path);
  void SaveToFile(const std::filesystem::path& path) const;

 private:
  std::optional<std::string> UniqueName(const std::string& wanted) const;

  std::vector<std::string> FStringList;
  std::unordered_map<std::string, TWorkingSet> FAutoMicroDic;
  /// The saved copy of every set that is or was a preset.
  std::unordered_map<TWorkingSet, TAutoMicroConnectParams> FParamDic;
};

}  // namespace dravik::microjoints
