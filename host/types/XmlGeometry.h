#pragma once

#include "host/runtime/Xml.h"
#include "host/types/Point2D.h"

namespace dravik {

/// A length, a size or a coordinate: ReadAttributeFloat, which also refuses a value beyond kMaxCoordinate.
double ReadAttributeLength(pugi::xml_node node, const char* name, double fallback = 0);

/// The point in the child element `name`, or the fallback when there is none. Throws EFileError for a malformed one
/// and for one beyond kMaxCoordinate.
TPoint2D ReadPoint2D(pugi::xml_node node, const char* name, TPoint2D fallback = {});

/// Appends the child element `name` with the attributes X and Y.
void WritePoint(pugi::xml_node node, const char* name, TPoint2D point);

}  // namespace dravik
