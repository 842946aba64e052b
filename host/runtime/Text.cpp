/*
 * Converts between texts and numbers, and compares, splits, replaces and formats texts. The number
 * readers share ParseNumber, which answers nothing on failure, and Required turns that into
 * EConvertError for the throwing forms. Case and blanks are judged byte by byte on ASCII values
 * alone, which leaves multi-byte UTF-8 characters intact.
 */
#include "host/runtime/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "host/runtime/Errors.h"

namespace dravik {
namespace {

// As a signed char, a UTF-8 byte from 0x80 up would be negative and count as blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes a minus but no plus, so one plus is removed here. In "+-5" it stays, so that
  // the text is refused instead of read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12x" stops at the x and gives nothing.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

template <class T>
T Required(std::optional<T> value, std::string_view text, std::string_view kind) {
  if (!value) throw EConvertError(fmt::format("'{}' is not a valid {} value", text, kind));
  return *value;
}

std::string MapCharacters(std::string_view text, char (*map)(char)) {
  std::string result(text);
  for (char& c : result) c = map(c);
  return result;
}

}  // namespace

std::string FloatToStr(double value) { return fmt::format("{}", value); }
std::string FloatToStr(double value, int digits) { return fmt::format("{:.{}g}", value, digits); }

std::optional<int> TryStrToInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> TryStrToInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }

std::optional<double> TryStrToFloat(std::string_view text) {
  const auto value = ParseNumber<double>(text);
  // from_chars also reads "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> TryStrToBool(std::string_view text) {
  text = Trimmed(text);
  if (SameText(text, "true")) return true;
  if (SameText(text, "false")) return false;
  if (const auto number = TryStrToFloat(text)) return *number != 0;
  return std::nullopt;
}

int StrToInt(std::string_view text) { return Required(TryStrToInt(text), text, "integer"); }
double StrToFloat(std::string_view text) { return Required(TryStrToFloat(text), text, "floating point"); }

std::string UpperCase(std::string_view text) { return MapCharacters(text, ToUpper); }
std::string LowerCase(std::string_view text) { return MapCharacters(text, ToLower); }

int CompareText(std::string_view a, std::string_view b) {
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    // Unsigned bytes place non-ASCII characters after all ASCII ones. Since letters compare as
    // capitals, "_" comes after "a".
    const int difference = static_cast<unsigned char>(ToUpper(a[i])) - static_cast<unsigned char>(ToUpper(b[i]));
    if (difference != 0) return difference;
  }
  return (a.size() > b.size()) - (a.size() < b.size());
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one piece means that an empty text gives one empty piece, and "a,,b" gives "a",
  // "" and "b".
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator)
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever, so it leaves the text unchanged. The search goes on
  // behind each match and never looks into what was inserted: "aaa" with "aa" replaced by "b"
  // gives "ba".
  for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string FormatArgs(std::string_view pattern, fmt::format_args args) {
  try {
    return fmt::vformat(pattern, args);
  } catch (const fmt::format_error& error) {
    // Translates the library's exception, so that callers of Format need to catch only
    // EConvertError for a bad pattern.
    throw EConvertError(fmt::format("The pattern '{}' does not suit its arguments: {}", pattern, error.what()));
  }
}

}  // namespace dravik
