/*
 * Writes shapes as XML elements named after their class and makes them again from those names.
 * Collections pass through SavedShapes before SaveShape writes each member, while loading goes
 * element by element through LoadShape, which checks a shape before handing it out. Content that
 * cannot be accepted ends in FailXml.
 */
#include "host/kernel/ShapeXml.h"

#include <pugixml.hpp>

#include "host/kernel/CurveXml.h"
#include "host/kernel/ZorCurve.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"

namespace dravik {

TZorShapeList SavedShapes(const TZorShapes& shapes) {
  TZorShapeList saved = shapes.Live();
  std::erase_if(saved, [](const TShapePtr& shape) { return shape->IsNeedSaveOldShape() && !shape->SaveAsOldShape(); });
  return saved;
}

pugi::xml_node SaveShape(pugi::xml_node parent, const TZorShape& shape) {
  // `oldForm` owns the converted shape to which `written` may refer, so it must live until the
  // element is filled. A shape that asks for an older form but gets none is written as it is;
  // SaveShapes has left such shapes out beforehand.
  const TShapePtr oldForm = shape.IsNeedSaveOldShape() ? shape.SaveAsOldShape() : nullptr;
  const TZorShape& written = oldForm ? *oldForm : shape;
  const pugi::xml_node element = parent.append_child(written.GetFilerName().c_str());
  written.SaveToXmlNode(element);
  return element;
}

TShapePtr LoadShape(pugi::xml_node element) {
  TShapePtr shape = As<TZorShape>(TZorObject::FClassDict().Create(element.name()));
  if (!shape) FailXml(element, "unknown shape class");
  shape->LoadFromXmlNode(element);
  shape->ShapeChanged();
  // Each of its numbers may lie within the bound and the shape not, as a circle about a centre near it.
  if (!shape->IsWithinBound()) FailXml(element, ExpectedWithinBound());
  if (const auto curve = As<TZorCurve>(shape)) TakePlacesWithinRange(*curve, element);
  return shape;
}

// The list has the order of the elements, so a shape's index in it is its element's place among
// those added here.
TZorShapeList SaveShapes(pugi::xml_node parent, const TZorShapes& shapes) {
  TZorShapeList saved = SavedShapes(shapes);
  for (const TShapePtr& shape : saved) SaveShape(parent, *shape);
  return saved;
}

// The old content goes first, so when an element fails, the collection holds just the shapes read
// before it.
void LoadShapes(pugi::xml_node parent, TZorShapes& shapes) {
  shapes.Clear();
  for (const pugi::xml_node element : ChildElements(parent)) shapes.Add(LoadShape(element));
}

std::string ExpectedWithinBound() { return Format("expected a shape within {:g} mm of the origin", kMaxCoordinate); }

std::vector<pugi::xml_node> ChildElements(pugi::xml_node parent) {
  std::vector<pugi::xml_node> elements;
  for (const pugi::xml_node child : parent.children()) {
    if (child.type() == pugi::node_element) elements.push_back(child);
  }
  return elements;
}

// With `last` 2, the values 0, 1 and 2 pass, while -1 and 3 fail.
int ReadAttributeOrdinal(pugi::xml_node node, const char* name, int last) {
  const int value = ReadAttributeInteger(node, name);
  if (value < 0 || value > last) FailXml(node, Format("attribute {}: {} is not within 0 to {}", name, value, last));
  return value;
}

}  // namespace dravik
