#pragma once

#include <string_view>

#include "host/runtime/Fields.h"

namespace dravik {

/// Sets a Boolean, number or text field from its text form. False, and no change, when the text does not spell a value
/// that the field can hold (a length only within kMaxCoordinate), and for every other kind of field.
bool SetFieldFromText(const TField& field, std::string_view text);

}  // namespace dravik
