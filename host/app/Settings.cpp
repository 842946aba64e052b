/*
 * Keeps settings as text in named sections and converts them on reading. JSON is checked as a
 * whole and then written value by value through the same setters that other callers use. The
 * number getters go through NumberText, which separates a missing or unreadable value, answered by
 * the fallback, from one that is not finite, which is an error.
 */
#include "host/app/Settings.h"

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "host/runtime/Errors.h"
#include "host/runtime/Fields.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"

namespace dravik {
namespace {

// Must run before the first SetValue: it is what lets LoadFromJson throw without having changed a
// section.
void CheckSections(const TJson& json) {
  if (!json.is_object()) throw EConvertError("expected an object of sections");
  for (const auto& [name, section] : json.items()) {
    if (!section.is_object()) throw EConvertError(Format("{}: expected an object", name));
    for (const auto& [key, value] : section.items()) {
      if (value.is_null() || value.is_structured())
        throw EConvertError(Format("{}.{}: expected a text, a number, true or false", name, key));
    }
  }
}

void SetValue(TAppSettingSection& section, std::string_view key, const TJson& value) {
  if (value.is_boolean())
    section.SetBoolean(key, value.get<bool>());
  else if (value.is_number())
    section.SetDouble(key, value.get<double>());
  else
    section.SetString(key, value.get_ref<const std::string&>());
}

/// "nan", "inf" or "1e999": what the number getters would otherwise pass over as no number.
bool SpellsNonFinite(const std::string& text) {
  const std::string trimmed = Trim(text);
  char* end = nullptr;
  const double value = std::strtod(trimmed.c_str(), &end);
  // The whole text must have been read. "12 mm" stops at the space and is left to the getter's
  // fallback, while "1e999" is read to its end and overflows to infinity.
  return !trimmed.empty() && *end == '\0' && !std::isfinite(value);
}

}  // namespace

void TAppSettingSection::Refuse(std::string_view key, std::string_view expected, std::string_view text) const {
  throw EConvertError(
      Format(R"({}{}: expected {}, found "{:.40}")", FName.empty() ? "" : FName + ".", key, expected, text));
}

std::string TAppSettingSection::NumberText(std::string_view key) const {
  std::string text = GetString(key);
  if (SpellsNonFinite(text)) Refuse(key, "a finite number", text);
  return text;
}

std::string TAppSettingSection::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = FValues.find(key);
  return found != FValues.end() ? found->second : std::string(fallback);
}

int TAppSettingSection::GetInteger(std::string_view key, int fallback) const {
  return StrToIntDef(NumberText(key), fallback);
}

double TAppSettingSection::GetDouble(std::string_view key, double fallback) const {
  return StrToFloatDef(NumberText(key), fallback);
}

// Stricter than GetDouble: the text "abc" gives the fallback there but throws here. Only a missing
// or blank value gives the fallback.
double TAppSettingSection::GetLength(std::string_view key, double fallback) const {
  const std::string text = GetString(key);
  if (Trim(text).empty()) return fallback;
  const std::optional<double> length = TryStrToFloat(text);
  if (!length || !IsBounded(*length)) Refuse(key, LengthRange(), text);
  return *length;
}

bool TAppSettingSection::GetBoolean(std::string_view key, bool fallback) const {
  return StrToBoolDef(GetString(key), fallback);
}

void TAppSettingSection::SetString(std::string_view key, std::string_view value) { FValues[std::string(key)] = value; }
void TAppSettingSection::SetInteger(std::string_view key, int value) { SetString(key, std::to_string(value)); }
void TAppSettingSection::SetDouble(std::string_view key, double value) { SetString(key, FloatToStr(value)); }
// Stored as "1" or "0", so GetInteger can read it as well.
void TAppSettingSection::SetBoolean(std::string_view key, bool value) { SetInteger(key, value ? 1 : 0); }

TAppSettingSection& TSettingsStore::GetSection(std::string_view name) {
  // An existing section is returned untouched. Map nodes do not move, so references handed out
  // earlier survive new sections.
  return FSections.try_emplace(std::string(name), name).first->second;
}

void TSettingsStore::LoadFromJson(const TJson& json) {
  CheckSections(json);
  for (const auto& [name, section] : json.items())
    for (const auto& [key, value] : section.items()) SetValue(GetSection(name), key, value);
}

void TSettingsStore::Clear() {
  // Clears the values but keeps the sections, because callers may still hold references from
  // GetSection.
  for (auto& [name, section] : FSections) section.Clear();
}

TDialogSettings& DialogSettings() {
  static TDialogSettings settings;
  return settings;
}

}  // namespace dravik
