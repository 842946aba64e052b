#include "host/runtime/JsonText.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"

namespace dravik {
namespace {

std::optional<double> AsNumber(const TJson& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_string()) return TryStrToFloat(value.get_ref<const std::string&>());
  return std::nullopt;
}

void CheckDepth(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') inString = !inString;
    if (inString) {
      if (c == '\\') ++i;
    } else if (c == ']' || c == '}') {
      --depth;
    } else if ((c == '[' || c == '{') && ++depth > kMaxJsonDepth) {
      throw EConvertError(Format("JSON values are nested more than {} deep", kMaxJsonDepth));
    }
  }
}

}  // namespace

TJson ParseJson(std::string_view text) {
  CheckDepth(text);
  try {
    return TJson::parse(text);
  } catch (const TJson::exception& error) {
    // The library's message begins with its own error code in brackets.
    const std::string_view message = error.what();
    throw EConvertError(Trim(message.substr(message.find(']') + 1)));
  }
}

TJson TryParseJson(std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const EConvertError&) {
    return nullptr;
  }
}

std::string JsonToText(const TJson& json) { return json.dump(-1, ' ', false, TJson::error_handler_t::replace); }

const TJson& JsonMember(const TJson& json, std::string_view key) {
  static const TJson kNull;
  const auto member = json.find(std::string(key));
  return member != json.end() ? *member : kNull;
}

bool JsonBool(const TJson& json, std::string_view key, bool fallback) {
  return StrToBoolDef(JsonString(json, key), fallback);
}

int JsonInteger(const TJson& json, std::string_view key, int fallback) {
  const double number = std::nearbyint(JsonFloat(json, key, fallback));
  const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  return fits ? Trunc(number) : fallback;
}

double JsonFloat(const TJson& json, std::string_view key, double fallback) {
  return AsNumber(JsonMember(json, key)).value_or(fallback);
}

std::string JsonString(const TJson& json, std::string_view key, std::string_view fallback) {
  const TJson& value = JsonMember(json, key);
  if (value.is_null()) return std::string(fallback);
  return value.is_string() ? value.get<std::string>() : JsonToText(value);
}

bool ReadFieldsFromText(std::string_view text, const TFields& fields) {
  const TJson json = TryParseJson(text);
  if (!json.is_object()) return false;
  ReadFields(json, fields);
  return true;
}

}  // namespace dravik
