/*
 * Checks that points survive being written to XML text and read again, and how absent or
 * non-finite ones are treated.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "host/types/XmlGeometry.h"

namespace dravik {
namespace {

TEST(XmlGeometry, PointsReadBackExactlyAndMustBeFinite) {
  // Neither coordinate has a short decimal form, so output with too few digits would fail the
  // exact comparison.
  const TPoint2D point{1.0 / 3, -1e6 - 0.1};
  const pugi::xml_document document = LoadXmlText("<Shape><Bad X='nan' Y='0'/></Shape>");
  WritePoint(document.first_child(), "Center", point);

  const pugi::xml_document read = LoadXmlText(XmlToText(document));
  EXPECT_EQ(ReadPoint2D(read.first_child(), "Center"), point);
  EXPECT_EQ(ReadPoint2D(read.first_child(), "Missing", {1, 2}), (TPoint2D{1, 2}));
  EXPECT_THROW(ReadPoint2D(read.first_child(), "Bad"), EFileError);
}

}  // namespace
}  // namespace dravik
