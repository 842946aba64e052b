/*
 * Reads one XML element into typed fields and keyed text values. ReadRecord and ReadList call each
 * other, so records and lists may nest to the depth that the fields describe.
 */
#include "host/app/XmlSubConfig.h"

#include <pugixml.hpp>

#include "host/app/FieldText.h"
#include "host/runtime/Text.h"
#include "host/runtime/Xml.h"

namespace dravik {
namespace {

void ReadRecord(pugi::xml_node node, const TFields& fields);

void ReadList(pugi::xml_node node, const char* name, const TListField& list) {
  // The list is emptied only when the XML has such a child. Its records then replace the old ones
  // instead of being added to them.
  if (node.child(name)) list.Resize(0);
  for (const pugi::xml_node child : node.children(name)) {
    list.Resize(list.Size() + 1);
    const TField item = list.Item(list.Size() - 1);
    const auto* record = std::get_if<TFields>(&item.Value);
    if (!record) FailXml(child, "only a list of records can be read from XML");
    ReadRecord(child, *record);
  }
}

void ReadRecord(pugi::xml_node node, const TFields& fields) {
  for (const TField& field : fields) {
    const std::string name(field.Name);
    if (const auto* record = std::get_if<TFields>(&field.Value)) {
      // A missing child gives a null node without attributes or children, so the record keeps its
      // values.
      ReadRecord(node.child(name.c_str()), *record);
    } else if (const auto* list = std::get_if<TListField>(&field.Value)) {
      ReadList(node, name.c_str(), *list);
    } else if (const pugi::xml_attribute attribute = node.attribute(name.c_str())) {
      if (!SetFieldFromText(field, attribute.value()))
        FailXml(node, Format("attribute {} cannot take the value \"{:.40}\"", name, attribute.value()));
    }
  }
}

}  // namespace

void TXmlSubConfig::LoadFromXmlStr(std::string_view text, const TFields& fields) {
  if (Trim(text).empty()) return;
  const pugi::xml_document document = LoadXmlText(text, "Configuration");
  const pugi::xml_node root = document.document_element();
  ReadRecord(root, fields);
  // Follows the fields, so a value that a field refuses throws before any keyed value changes.
  // Attributes that filled a field are stored here too.
  for (const pugi::xml_attribute attribute : root.attributes()) SetString(attribute.name(), attribute.value());
}

}  // namespace dravik
