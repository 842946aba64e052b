/*
 * Wraps pugixml so that bad documents and bad attribute values surface as EFileError. LoadXmlText
 * parses and then refuses two things the library lets through, a second root element and excessive
 * nesting; the file functions go through the text functions. Numbers and booleans are read through
 * ReadAttribute and written through WriteAttributeString, which keeps their error reports and
 * their replacing of old values alike.
 */
#include "host/runtime/Xml.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <pugixml.hpp>

#include "host/runtime/Errors.h"
#include "host/runtime/Files.h"
#include "host/runtime/Text.h"

namespace dravik {
namespace {

/// Stops at the first element that lies too deep. The library's walk does not recurse.
struct TDepthCheck : pugi::xml_tree_walker {
  bool for_each(pugi::xml_node& node) override {
    // Stored before the test, so that after a refused walk it still points at the element that
    // stopped it.
    Offset = node.offset_debug();
    // The root element has depth 0, so elements at depths 0 to 199 pass and one at 200 ends the
    // walk; text at depth 200 does not.
    return depth() < kMaxXmlDepth || node.type() != pugi::node_element;
  }
  std::ptrdiff_t Offset = 0;
};

struct TTextWriter : pugi::xml_writer {
  void write(const void* data, std::size_t size) override { Text.append(static_cast<const char*>(data), size); }
  std::string Text;
};

template <class T>
T ReadAttribute(pugi::xml_node node, const char* name, T fallback, std::optional<T> (*parse)(std::string_view),
                std::string_view expected) {
  // An attribute that is present but empty goes to the parser; only a missing one gives the
  // fallback.
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return fallback;
  const std::optional<T> value = parse(attribute.value());
  if (!value) FailXml(node, Format("attribute {}: expected {}, found \"{:.40}\"", name, expected, attribute.value()));
  return *value;
}

}  // namespace

pugi::xml_document LoadXmlText(std::string_view text, std::string_view sourceName) {
  const auto failure = [&](std::ptrdiff_t offset, std::string_view problem) {
    // A negative offset, which stands for an unknown position, would otherwise turn into a huge
    // length and count every line.
    const std::string_view before = text.substr(0, std::max<std::ptrdiff_t>(offset, 0));
    return EFileError(Format("{}: line {}: {}", sourceName, std::ranges::count(before, '\n') + 1, problem));
  };
  pugi::xml_document document;
  // Text of nothing but whitespace survives only as the sole content of an element, so indentation
  // between elements leaves no nodes for readers to skip.
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) throw failure(result.offset, Format("malformed XML ({})", result.description()));
  // The parser accepts several root elements, yet document_element() yields just the first, so the
  // others would be ignored silently.
  for (pugi::xml_node node = document.document_element().next_sibling(); node; node = node.next_sibling())
    if (node.type() == pugi::node_element) throw failure(node.offset_debug(), "malformed XML (a second root element)");
  if (TDepthCheck check; !document.traverse(check))
    throw failure(check.Offset, Format("elements are nested more than {} deep", kMaxXmlDepth));
  return document;
}

// The text is a temporary, which is enough because load_buffer parses a copy of its own.
pugi::xml_document LoadXmlFile(const std::filesystem::path& path) { return LoadXmlText(ReadFile(path), path.string()); }

std::string XmlToText(pugi::xml_node node) {
  TTextWriter writer;
  // Unlike the library's save, print adds no declaration; a document that brings its own must not
  // get two.
  if (node.type() == pugi::node_document && node.first_child().type() != pugi::node_declaration)
    writer.Text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  node.print(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
  // A member of a local object is not moved implicitly on return, so without the move the text
  // would be copied.
  return std::move(writer.Text);
}

void SaveXmlFile(const pugi::xml_document& document, const std::filesystem::path& path) {
  WriteFile(path, XmlToText(document));
}

void FailXml(pugi::xml_node node, std::string_view problem) {
  throw EFileError(Format("XML element {}: {}", node.path(), problem));
}

std::string ReadAttributeString(pugi::xml_node node, const char* name, std::string_view fallback) {
  const pugi::xml_attribute attribute = node.attribute(name);
  return std::string(attribute ? attribute.value() : fallback);
}

bool ReadAttributeBool(pugi::xml_node node, const char* name, bool fallback) {
  return ReadAttribute(node, name, fallback, TryStrToBool, "true or false");
}

int ReadAttributeInteger(pugi::xml_node node, const char* name, int fallback) {
  return ReadAttribute(node, name, fallback, TryStrToInt, "an integer");
}

std::int64_t ReadAttributeInt64(pugi::xml_node node, const char* name, std::int64_t fallback) {
  return ReadAttribute(node, name, fallback, TryStrToInt64, "an integer");
}

double ReadAttributeFloat(pugi::xml_node node, const char* name, double fallback) {
  return ReadAttribute(node, name, fallback, TryStrToFloat, "a finite number");
}

void WriteAttributeString(pugi::xml_node node, const char* name, std::string_view value) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) attribute = node.append_attribute(name);
  // The library wants a terminated string, which a string_view does not promise.
  attribute.set_value(std::string(value).c_str());
}

void WriteAttributeBool(pugi::xml_node node, const char* name, bool value) {
  WriteAttributeString(node, name, value ? "true" : "false");
}

void WriteAttributeInteger(pugi::xml_node node, const char* name, std::int64_t value) {
  WriteAttributeString(node, name, std::to_string(value));
}

void WriteAttributeFloat(pugi::xml_node node, const char* name, double value) {
  // Checked before anything is written, so a refused value leaves the element unchanged.
  if (!std::isfinite(value)) FailXml(node, Format("attribute {}: {} is not a finite number", name, value));
  WriteAttributeString(node, name, FloatToStr(value));
}

}  // namespace dravik
