/*
 * Parses and writes JSON texts and reads single members leniently. ParseJson checks the nesting,
 * then lets the library build the value through a handler that records the first failure, and
 * turns that failure into an EConvertError. The member readers all go through JsonMember, which
 * stands in a shared null for a missing key, so the fallbacks need no separate test for existence.
 */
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

/// A refusal that says where in `text` it was found: `end` is the offset just past what was read, as the parser's own
/// syntax errors give it.
EConvertError RefusalAt(std::string_view text, std::size_t end, std::string_view problem) {
  const std::string_view before = text.substr(0, std::min(end, text.size()));
  const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  return EConvertError(Format("parse error at line {}, column {}: {}", std::ranges::count(before, '\n') + 1,
                              before.size() - lineStart, problem));
}

// Runs before the parser, so a text that nests too deeply is refused before any value is built.
// Brackets within strings do not count.
void CheckDepth(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') inString = !inString;
    if (inString) {
      // Skips the escaped character, so that \" does not end the string.
      if (c == '\\') ++i;
    } else if (c == ']' || c == '}') {
      --depth;
    } else if ((c == '[' || c == '{') && ++depth > kMaxJsonDepth) {
      throw RefusalAt(text, i + 1,
                      Format("JSON values are nested more than {0} deep, expected at most {0}", kMaxJsonDepth));
    }
  }
}

/// Builds the value as the library does, but keeps where a number too large for a double was found, which the library
/// reports without a place.
class TPlacedDomParser : public nlohmann::detail::json_sax_dom_parser<TJson> {
 public:
  explicit TPlacedDomParser(TJson& result) : json_sax_dom_parser(result, false) {}

  // The library calls its handler by static type, so this hides the base method without being
  // virtual. The base's answer of false stops the parse, as its exceptions are switched off in the
  // constructor.
  template <class TException>
  bool parse_error(std::size_t position, const std::string& token, const TException& error) {
    Failure = {position, token, error.id, error.what()};
    return json_sax_dom_parser::parse_error(position, token, error);
  }

  struct TFailure {
    std::size_t Position = 0;
    std::string Token;
    int Id = 0;
    std::string Message;
  };
  std::optional<TFailure> Failure;
};

/// The library's number for a number that does not fit a double.
constexpr int kNumberOverflow = 406;

}  // namespace

TJson ParseJson(std::string_view text) {
  CheckDepth(text);
  TJson result;
  TPlacedDomParser parser(result);
  if (TJson::sax_parse(text, &parser) && !parser.Failure) return result;
  Assert(parser.Failure.has_value(), "A JSON parse that fails says why.");
  if (parser.Failure->Id == kNumberOverflow)
    throw RefusalAt(text, parser.Failure->Position,
                    Format("number overflow parsing '{:.40}', expected a finite number", parser.Failure->Token));
  // The library's message begins with its own error code in brackets.
  const std::string_view message = parser.Failure->Message;
  // Without a bracket, find gives npos, and npos + 1 wraps to 0, which keeps the whole message.
  throw EConvertError(Trim(message.substr(message.find(']') + 1)));
}

// The text "null" gives the same result as a refused one, so a caller cannot tell the two apart.
TJson TryParseJson(std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const EConvertError&) {
    return nullptr;
  }
}

std::string JsonToText(const TJson& json) { return json.dump(-1, ' ', false, TJson::error_handler_t::replace); }

// The result refers into `json` or to the static null, so it must not outlive `json`.
const TJson& JsonMember(const TJson& json, std::string_view key) {
  static const TJson kNull;
  const auto member = json.find(std::string(key));
  return member != json.end() ? *member : kNull;
}

bool JsonBool(const TJson& json, std::string_view key, bool fallback) {
  // Going through the text lets one reader serve all kinds: the number 2 becomes "2" and so true,
  // while 0 gives false.
  return StrToBoolDef(JsonString(json, key), fallback);
}

int JsonInteger(const TJson& json, std::string_view key, int fallback) {
  const double number = std::nearbyint(JsonFloat(json, key, fallback));
  // Tested beforehand because Trunc throws when the number does not fit: 3e9 gives the fallback,
  // while 2.5 has been rounded to the even 2.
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
