#pragma once

#include <string>
#include <string_view>

#include "host/runtime/Fields.h"
#include "host/runtime/Json.h"

namespace dravik {

/// Texts whose arrays and objects nest deeper are refused: copying and writing a value recurse.
inline constexpr int kMaxJsonDepth = 64;

/// Throws EConvertError, which names the place, for a malformed or too deeply nested text.
TJson ParseJson(std::string_view text);
/// Null for a text that ParseJson refuses.
TJson TryParseJson(std::string_view text);
/// The compact text. Bytes that are no UTF-8 become the replacement character.
std::string JsonToText(const TJson& json);

/// The member of that key; null when there is none or `json` is no object.
const TJson& JsonMember(const TJson& json, std::string_view key);

/// Lenient readers of a member: numbers, Booleans and texts that spell one stand for each other, and a fraction is
/// rounded to an integer. Anything else, and a missing member, gives the fallback.
bool JsonBool(const TJson& json, std::string_view key, bool fallback = false);
int JsonInteger(const TJson& json, std::string_view key, int fallback = 0);
double JsonFloat(const TJson& json, std::string_view key, double fallback = 0);
/// A member that is no text gives its JSON text.
std::string JsonString(const TJson& json, std::string_view key, std::string_view fallback = {});

/// Leniently sets the fields that `text` names. False, and no change, when it is no JSON object.
bool ReadFieldsFromText(std::string_view text, const TFields& fields);

}  // namespace dravik
