#pragma once

#include <string_view>

#include "host/app/Settings.h"
#include "host/runtime/Fields.h"

namespace dravik {

/// A configuration section whose keyed values are the attributes of one XML element.
class TXmlSubConfig : public TAppSettingSection {
 public:
  int GetInt(std::string_view key, int fallback = 0) const { return GetInteger(key, fallback); }
  bool GetBool(std::string_view key, bool fallback = false) const { return GetBoolean(key, fallback); }
  void SetBool(std::string_view key, bool value) { SetBoolean(key, value); }

  /// Takes the keyed values from the root element, whatever its name, and fills `fields` from it by name: a plain
  /// field from an attribute, a record from a child element, a list of records from all children of its name. What
  /// the text does not name keeps its value, so a blank text changes nothing.
  /// Throws EFileError for malformed XML and for a value that does not suit its field.
  void LoadFromXmlStr(std::string_view text, const TFields& fields = {});
};

}  // namespace dravik
