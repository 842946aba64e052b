#include "CAD/Dravik/commonline/groups/RectCoedgeBlock.h"

#include <pugixml.hpp>

#include "host/kernel/ZorLwPolyline.h"
#include "host/runtime/Xml.h"

namespace dravik::commonline::groups {
namespace {

/// A file may mark a fast pierce by setting both these bits of a polyline, 0x100 and 0x200.
constexpr int kFirstFastPierceBit = 8;
constexpr int kSecondFastPierceBit = 9;

}  // namespace

void TRectCoedgeBlock::SaveToXmlNode(pugi::xml_node node) const {
  TZorBlock::SaveToXmlNode(node);
  WriteAttributeString(node, "Class", kClassName);
}

void TRectCoedgeBlock::LoadFromXmlNode(pugi::xml_node node) {
  TZorBlock::LoadFromXmlNode(node);
  for (const TPolylinePtr& polyline : OfClass<TZorLwPolyline>(GetShapes().All())) {
    if (polyline->GetFlagBit(kFirstFastPierceBit) && polyline->GetFlagBit(kSecondFastPierceBit))
      polyline->SetFastPierce(true);
  }
}

}  // namespace dravik::commonline::groups
