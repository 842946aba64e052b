#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// Texts are UTF-8. No conversion here depends on the locale: the decimal separator is always the point.

namespace dravik {

/// The shortest text that reads back as the same number.
std::string FloatToStr(double value);
/// Rounded to at most `digits` significant digits, without trailing zeros.
std::string FloatToStr(double value, int digits);

/// The readers allow surrounding blanks and a sign, and nothing else beside the number. The Try forms answer
/// nothing for any other text, for a number out of range and for one that is not finite.
std::optional<int> TryStrToInt(std::string_view text);
std::optional<std::int64_t> TryStrToInt64(std::string_view text);
std::optional<double> TryStrToFloat(std::string_view text);
/// "true" or "false" in any case, or a number, which is true unless it is 0.
std::optional<bool> TryStrToBool(std::string_view text);

/// These throw EConvertError where the Try forms answer nothing.
int StrToInt(std::string_view text);
double StrToFloat(std::string_view text);

inline int StrToIntDef(std::string_view text, int fallback) { return TryStrToInt(text).value_or(fallback); }
inline double StrToFloatDef(std::string_view text, double fallback) { return TryStrToFloat(text).value_or(fallback); }
inline bool StrToBoolDef(std::string_view text, bool fallback) { return TryStrToBool(text).value_or(fallback); }

/// Case is that of the ASCII letters; all other characters stay as they are.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
/// Negative, zero or positive as `a` comes before, with or after `b` when case is ignored.
int CompareText(std::string_view a, std::string_view b);
inline bool SameText(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareText(a, b) == 0; }

/// `text` without the blanks and control characters at its ends.
std::string Trim(std::string_view text);
/// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string FormatArgs(std::string_view pattern, fmt::format_args args);

/// Fills the "{}" fields of a pattern known only at run time, such as one of the string table: "{:.2f}" gives two
/// decimals, "{1}" the second argument. Throws EConvertError when the pattern does not suit the arguments.
template <class... T>
std::string Format(std::string_view pattern, const T&... args) {
  return FormatArgs(pattern, fmt::make_format_args(args...));
}

}  // namespace dravik
