#include "runner/dxf/DxfText.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <iconv.h>

#include "host/runtime/Finally.h"
#include "host/runtime/Text.h"

namespace dravik::runner {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr const char* kWesternEncoding = "CP1252";
constexpr std::array kAsianEncodings{"CP932", "CP950", "CP949", "CP1361", "CP936"};

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

void AppendUtf8(std::string& text, char32_t c) {
  if (c < ' ') c = ' ';
  if (IsSurrogate(c) || c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF) c = kReplacement;
  const int trailing = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
  constexpr std::array<char32_t, 4> kLeadBits{0x00, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLeadBits[trailing] | c >> 6 * trailing);
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
}

/// Nothing for an encoding that the system does not know.
std::optional<std::u32string> Characters(std::string bytes, const std::string& encoding) {
  const iconv_t converter = iconv_open("WCHAR_T", encoding.c_str());
  if (reinterpret_cast<std::intptr_t>(converter) == -1) return std::nullopt;
  const Finally close([&] { iconv_close(converter); });

  std::u32string characters;
  std::array<char32_t, 64> buffer;
  char* in = bytes.data();
  std::size_t inLeft = bytes.size();
  // Some converters hold a letter back in case an accent follows; a call without input releases it.
  for (bool isFlushed = false; !isFlushed;) {
    isFlushed = inLeft == 0;
    char* out = reinterpret_cast<char*>(buffer.data());
    std::size_t outLeft = sizeof buffer;
    const std::size_t result = iconv(converter, isFlushed ? nullptr : &in, &inLeft, &out, &outLeft);
    const bool isStuck = result == static_cast<std::size_t>(-1) && errno != E2BIG;
    characters.append(buffer.data(), buffer.size() - outLeft / sizeof(char32_t));
    if (isStuck && inLeft > 0) {
      characters += kReplacement;
      ++in;
      --inLeft;
    }
  }
  return characters;
}

/// The header says "ANSI_1251", "DOS850" or the like; the name that reaches iconv is always one of ours.
std::string EncodingOf(std::string_view codePage) {
  const std::string name = UpperCase(codePage);
  if (name == "BIG5") return "CP950";
  if (name == "GB2312") return "CP936";
  if (name == "KSC5601") return "CP949";
  const int number = StrToIntDef(name.substr(name.find_last_not_of("0123456789") + 1), 0);
  return Format("{}{}", name.starts_with("ISO") ? "ISO-8859-" : "CP", number);
}

std::u32string CharactersOfFile(const std::string& bytes, std::string_view codePage) {
  const std::string encoding = EncodingOf(codePage);
  // Many programs write UTF-8 whatever their header says. Text in a single-byte code page is hardly ever valid UTF-8
  // by chance; text in an Asian one can be.
  if (std::ranges::find(kAsianEncodings, encoding) == kAsianEncodings.end()) {
    std::u32string asUtf8 = Characters(bytes, "UTF-8").value_or(std::u32string{kReplacement});
    if (asUtf8.find(kReplacement) == std::u32string::npos) return asUtf8;
  }
  if (auto characters = Characters(bytes, encoding)) return *characters;
  return Characters(bytes, kWesternEncoding).value_or(std::u32string{kReplacement});
}

/// The number that the first `digits` characters of `text` spell.
std::optional<unsigned> LeadingNumber(std::string_view text, std::size_t digits, int base) {
  unsigned number = 0;
  if (text.size() < digits ||
      std::from_chars(text.data(), text.data() + digits, number, base).ptr != text.data() + digits)
    return std::nullopt;
  return number;
}

std::optional<unsigned> UnicodeEscape(std::string_view text) {
  return text.starts_with("\\U+") ? LeadingNumber(text.substr(3), 4, 16) : std::nullopt;
}

/// Appends the character of the escape that `text` begins with, and answers the escape's length; 0 when it is none.
std::size_t AppendEscape(std::string& result, std::string_view text) {
  constexpr std::size_t kUnicodeLength = 7;
  if (const auto unit = UnicodeEscape(text)) {
    const auto low = UnicodeEscape(text.substr(kUnicodeLength));
    const bool isPair = *unit >> 10 == 0x36 && low && *low >> 10 == 0x37;
    AppendUtf8(result, isPair ? 0x10000 + ((*unit & 0x3FF) << 10 | (*low & 0x3FF)) : *unit);
    return isPair ? 2 * kUnicodeLength : kUnicodeLength;
  }
  // "\M+nXXXX" is a double-byte character of the n-th Asian code page.
  const auto code = text.starts_with("\\M+") ? LeadingNumber(text.substr(3), 5, 16) : std::nullopt;
  if (!code || *code >> 16 == 0 || *code >> 16 > kAsianEncodings.size()) return 0;
  const std::string bytes{static_cast<char>(*code >> 8), static_cast<char>(*code)};
  for (const char32_t c : Characters(bytes, kAsianEncodings[(*code >> 16) - 1]).value_or(U"?")) AppendUtf8(result, c);
  return kUnicodeLength + 1;
}

/// Appends what the "%%" code after its two signs stands for, and answers its length.
std::size_t AppendPercentCode(std::string& result, std::string_view code) {
  if (const auto number = LeadingNumber(code, 3, 10)) {
    AppendUtf8(result, *number);
    return 3;
  }
  switch (LowerCase(code.substr(0, 1))[0]) {
    case 'c': result += "Ø"; return 1;
    case 'd': result += "°"; return 1;
    case 'p': result += "±"; return 1;
    case '%': result += '%'; return 1;
    case 'u':
    case 'o':
    case 'k': return 1;
    default: result += "%%"; return 0;
  }
}

/// Appends what the MTEXT code after its backslash shows, and answers its length.
std::size_t AppendFormatCode(std::string& result, std::string_view code) {
  const auto isAmong = [&](std::string_view letters) { return letters.find(code[0]) != std::string_view::npos; };
  const std::string_view upToSemicolon = code.substr(0, code.find(';'));
  if (isAmong("ACcFfHQTWp")) return upToSemicolon.size() + 1;
  if (code[0] == 'S') {
    // A stacked fraction is written on one line.
    for (const char c : upToSemicolon.substr(1)) result += c == '#' ? '/' : c == '^' ? ' ' : c;
    return upToSemicolon.size() + 1;
  }
  if (isAmong("PNX")) {
    result += '\n';
  } else if (!isAmong("LlOoKk")) {
    result += code[0] == '~' ? ' ' : code[0];
  }
  return 1;
}

}  // namespace

std::string DecodeDxfString(std::string_view bytes, std::string_view codePage) {
  std::string text;
  if (std::ranges::all_of(bytes, [](unsigned char c) { return c < 0x80; })) {
    for (const char c : bytes) text += std::max(c, ' ');
  } else {
    for (const char32_t c : CharactersOfFile(std::string(bytes), codePage)) AppendUtf8(text, c);
  }
  if (text.find('\\') == std::string::npos) return text;

  std::string result;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = AppendEscape(result, std::string_view(text).substr(i));
    if (length == 0) result += text[i];
    i += std::max<std::size_t>(length, 1);
  }
  return result;
}

std::string PlainText(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i).starts_with("%%")) {
      i += 2 + AppendPercentCode(result, text.substr(i + 2));
    } else {
      result += text[i++];
    }
  }
  return ReplaceAll(ReplaceAll(result, "^I", " "), "^ ", "^");
}

std::string PlainMText(std::string_view text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      i += AppendFormatCode(result, text.substr(i + 1));
    } else if (text[i] != '{' && text[i] != '}') {
      result += text[i];
    }
  }
  return ReplaceAll(PlainText(result), "^J", "\n");
}

}  // namespace dravik::runner
