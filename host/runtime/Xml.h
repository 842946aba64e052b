#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

/// Only a .cpp file includes <pugixml.hpp>. A node is a handle and is passed by value.
namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace dravik {

/// Documents whose elements nest deeper are refused, so that their readers may recurse.
inline constexpr int kMaxXmlDepth = 200;

/// These throw EFileError, naming the source and the line, for a malformed, truncated or too deeply nested document.
pugi::xml_document LoadXmlText(std::string_view text, std::string_view sourceName = "XML text");
pugi::xml_document LoadXmlFile(const std::filesystem::path& path);

/// A document or an element as indented UTF-8. A document gets an XML declaration.
std::string XmlToText(pugi::xml_node node);
/// Writes as WriteFile does.
void SaveXmlFile(const pugi::xml_document& document, const std::filesystem::path& path);

/// Throws EFileError with the path of the element and the problem.
[[noreturn]] void FailXml(pugi::xml_node node, std::string_view problem);

/// A missing attribute or a null node gives the fallback. A malformed or non-finite value throws EFileError.
std::string ReadAttributeString(pugi::xml_node node, const char* name, std::string_view fallback = {});
bool ReadAttributeBool(pugi::xml_node node, const char* name, bool fallback = false);
int ReadAttributeInteger(pugi::xml_node node, const char* name, int fallback = 0);
std::int64_t ReadAttributeInt64(pugi::xml_node node, const char* name, std::int64_t fallback = 0);
double ReadAttributeFloat(pugi::xml_node node, const char* name, double fallback = 0);

/// Each adds the attribute or replaces its value, in a form that reads back exactly. A number that is not finite
/// throws EFileError, as the file could not be read again.
void WriteAttributeString(pugi::xml_node node, const char* name, std::string_view value);
void WriteAttributeBool(pugi::xml_node node, const char* name, bool value);
void WriteAttributeInteger(pugi::xml_node node, const char* name, std::int64_t value);
void WriteAttributeFloat(pugi::xml_node node, const char* name, double value);

}  // namespace dravik
