/*
 * Writes attributes, loads documents and checks which input is refused. Reading tells two cases
 * apart: a missing attribute gives the default, while one that is present but does not fit the
 * type throws EFileError. Loading also sets a limit to nesting and names the source and line of a
 * mistake.
 */
#include <limits>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "host/runtime/Errors.h"
#include "host/runtime/Xml.h"

namespace dravik {
namespace {

std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<a>";
  for (int i = 0; i < depth; ++i) text += "</a>";
  return text;
}

TEST(Xml, AttributesSurviveARoundTrip) {
  // An XML parser turns plain line breaks and tabs in attributes into spaces, so they survive only
  // if written as character references.
  const std::string awkward = " <折弯> & \"x\"\n\t";
  pugi::xml_document written;
  const pugi::xml_node node = written.append_child("Root");
  WriteAttributeFloat(node, "F", 2);
  // The second write must replace the first value, since an element may not hold the same
  // attribute twice.
  WriteAttributeFloat(node, "F", 1.0 / 3);
  WriteAttributeInteger(node, "I", -5'000'000'000);
  WriteAttributeBool(node, "B", true);
  WriteAttributeString(node, "S", awkward);
  EXPECT_THROW(WriteAttributeFloat(node, "N", std::numeric_limits<double>::infinity()), EFileError);

  const pugi::xml_document read = LoadXmlText(XmlToText(written));
  const pugi::xml_node root = read.child("Root");
  EXPECT_EQ(ReadAttributeFloat(root, "F"), 1.0 / 3);
  EXPECT_EQ(ReadAttributeInt64(root, "I"), -5'000'000'000);
  EXPECT_TRUE(ReadAttributeBool(root, "B"));
  EXPECT_EQ(ReadAttributeString(root, "S"), awkward);
  // The refused infinity must not leave an attribute behind, so the default 4 comes back.
  EXPECT_EQ(ReadAttributeFloat(root, "N", 4), 4);
  EXPECT_THROW(ReadAttributeInteger(root, "I"), EFileError);
  EXPECT_THROW(ReadAttributeFloat(root, "S"), EFileError);
}

TEST(Xml, RefusesMalformedTruncatedAndDeepDocuments) {
  for (const char* text : {"", "words", "<a><b/>", "<a x='1", "<a></b>", "<a/><b/>"})
    EXPECT_THROW(LoadXmlText(text), EFileError) << text;
  // The limit itself is still allowed and one level more is not.
  EXPECT_NO_THROW(LoadXmlText(Nested(kMaxXmlDepth)));
  EXPECT_THROW(LoadXmlText(Nested(kMaxXmlDepth + 1)), EFileError);
  EXPECT_THROW(LoadXmlText(Nested(200'000)), EFileError);
  try {
    LoadXmlText("<a>\n<b>\n</a>", "sheet.xml");
    FAIL();
  } catch (const EFileError& error) {
    // The closing tag on the third line does not match the open <b>, and that is the line to be
    // named.
    EXPECT_TRUE(std::string(error.what()).starts_with("sheet.xml: line 3: ")) << error.what();
  }
}

}  // namespace
}  // namespace dravik
