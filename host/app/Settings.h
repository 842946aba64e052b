#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "host/runtime/Json.h"

namespace dravik {

/// Values by key, kept as text, so that any getter reads what any setter wrote. A getter gives its fallback when the
/// key is missing or its value is not of the type asked for, but a number that is not finite throws EConvertError,
/// which names the section and the key.
class TAppSettingSection {
 public:
  TAppSettingSection() = default;
  /// A section of a store, whose name its errors give.
  explicit TAppSettingSection(std::string_view name) : FName(name) {}

  bool HasKey(std::string_view key) const { return FValues.contains(key); }
  void Clear() { FValues.clear(); }

  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInteger(std::string_view key, int fallback = 0) const;
  double GetDouble(std::string_view key, double fallback = 0) const;
  bool GetBoolean(std::string_view key, bool fallback = false) const;
  /// A length, a size or a coordinate in millimetres: the fallback when the key is missing or blank, and
  /// EConvertError for anything but a number within kMaxCoordinate.
  double GetLength(std::string_view key, double fallback = 0) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInteger(std::string_view key, int value);
  void SetDouble(std::string_view key, double value);
  void SetBoolean(std::string_view key, bool value);

 private:
  /// The value of `key`, which must not spell a number that is not finite.
  std::string NumberText(std::string_view key) const;
  [[noreturn]] void Refuse(std::string_view key, std::string_view expected, std::string_view text) const;

  std::string FName;
  std::map<std::string, std::string, std::less<>> FValues;
};

/// Named sections, held in memory for as long as the program runs.
class TSettingsStore {
 public:
  /// Made empty on first use. The reference stays valid as long as the store.
  TAppSettingSection& GetSection(std::string_view name);

  /// Sets the values of {"Section": {"Key": text, number or Boolean}} and leaves the others. Any other form throws
  /// EConvertError, and nothing changes.
  void LoadFromJson(const TJson& json);

  /// Empties every section.
  void Clear();

 private:
  std::map<std::string, TAppSettingSection, std::less<>> FSections;
};

/// What the user last chose in the host's dialogs: one section per dialog, named after it.
class TDialogSettings : public TSettingsStore {
 public:
  TAppSettingSection& GetDialogSettings(std::string_view dialog) { return GetSection(dialog); }
};

TDialogSettings& DialogSettings();

}  // namespace dravik
