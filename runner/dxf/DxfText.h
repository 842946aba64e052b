#pragma once

#include <string>
#include <string_view>

namespace dravik::runner {

/// A string of a DXF file as UTF-8, with its "\U+" and "\M+" escapes resolved. `codePage` is the header's
/// $DWGCODEPAGE, or empty for a file that is in UTF-8. Control characters become blanks, and bytes that mean nothing
/// the replacement character.
std::string DecodeDxfString(std::string_view bytes, std::string_view codePage);

/// What a TEXT shows: its "%%" codes resolved.
std::string PlainText(std::string_view text);

/// What an MTEXT shows, without its formatting; '\n' parts the lines.
std::string PlainMText(std::string_view text);

}  // namespace dravik::runner
