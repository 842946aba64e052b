#pragma once

#include "host/kernel/ZorShapes.h"
#include "host/runtime/Xml.h"

namespace dravik {

/// The shapes that a file gets: the live ones, but for those that ask for an older form and have none.
TZorShapeList SavedShapes(const TZorShapes& shapes);

/// Appends the element of one shape, in its older form when it asks for that, and answers the element.
pugi::xml_node SaveShape(pugi::xml_node parent, const TZorShape& shape);
/// Makes the shape that the element names. Throws EFileError for an unknown class, malformed content, or a shape that
/// is not within the bound (TZorShape::IsWithinBound).
TShapePtr LoadShape(pugi::xml_node element);

/// What a reader says of a shape that is not within the bound (TZorShape::IsWithinBound), as sound parts may still
/// make, such as an insert that scales a large block: "expected a shape within ...".
std::string ExpectedWithinBound();

/// The same for all child elements of `parent`. Saving answers the shapes written; loading replaces the content.
TZorShapeList SaveShapes(pugi::xml_node parent, const TZorShapes& shapes);
void LoadShapes(pugi::xml_node parent, TZorShapes& shapes);

/// The children of a node without texts and comments.
std::vector<pugi::xml_node> ChildElements(pugi::xml_node parent);

/// An attribute that holds one of the values 0 to `last` of an enumeration; 0 when it is missing.
int ReadAttributeOrdinal(pugi::xml_node node, const char* name, int last);

}  // namespace dravik
