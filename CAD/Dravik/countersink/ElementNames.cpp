#include "CAD/Dravik/countersink/ElementNames.h"

#include <charconv>
#include <optional>

#include "host/runtime/Text.h"

namespace dravik::countersink {
namespace {

constexpr std::string_view kEmptyName = "_x_";
constexpr std::string_view kEscapeOpening = "_x00";
/// Where the closing underscore of an escape stands, after the opening and two hexadecimal digits.
constexpr std::size_t kClosingPlace = kEscapeOpening.size() + 2;

bool CanStartName(char c) {
  const bool isAscii = static_cast<unsigned char>(c) < 0x80;
  return !isAscii || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

bool CanContinueName(char c) { return CanStartName(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

/// The character that `text` would stand for if its opening and its digits were followed by an underscore. Something
/// does follow them.
std::optional<char> OpenedEscape(std::string_view text) {
  if (text.size() <= kClosingPlace || !text.starts_with(kEscapeOpening)) return std::nullopt;
  const std::string_view digits = text.substr(kEscapeOpening.size(), 2);
  unsigned char code = 0;
  const char* end = digits.data() + digits.size();
  if (std::from_chars(digits.data(), end, code, 16).ptr != end) return std::nullopt;
  return static_cast<char>(code);
}

/// The closing underscore may also come from the escape of the next character.
bool WouldReadAsEscape(std::string_view text) {
  return OpenedEscape(text) && (text[kClosingPlace] == '_' || !CanContinueName(text[kClosingPlace]));
}

}  // namespace

std::string ToElementName(std::string_view name) {
  if (name.empty()) return std::string(kEmptyName);
  std::string element;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool isLegal = i == 0 ? CanStartName(name[i]) && name != kEmptyName : CanContinueName(name[i]);
    if (isLegal && !WouldReadAsEscape(name.substr(i))) {
      element += name[i];
    } else {
      element += Format("{}{:02X}_", kEscapeOpening, static_cast<int>(name[i]));
    }
  }
  return element;
}

std::string FromElementName(std::string_view element) {
  if (element == kEmptyName) return {};
  std::string name;
  while (!element.empty()) {
    const std::optional<char> escaped = OpenedEscape(element);
    const bool isEscape = escaped && element[kClosingPlace] == '_';
    name += isEscape ? *escaped : element.front();
    element.remove_prefix(isEscape ? kClosingPlace + 1 : 1);
  }
  return name;
}

}  // namespace dravik::countersink
