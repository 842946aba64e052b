#pragma once

#include <string>
#include <string_view>

namespace dravik::countersink {

/// The XML element name that stands for a name of the user's. Only what would not read back is escaped, as "_x00HH_":
/// a character that cannot stand there, and an underscore that would seem to open an escape. The empty name is "_x_".
std::string ToElementName(std::string_view name);
std::string FromElementName(std::string_view element);

}  // namespace dravik::countersink
