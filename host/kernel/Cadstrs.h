#pragma once

#include <string>

/// The host's string table. Each text is a variable that is read when it is used, because a change of language
/// replaces it by the entry of its name in the section "Cadstrs" of the locale. Format fills the {} fields.
namespace dravik::Cadstrs {

#define DRAVIK_STRING(name, text) extern std::string name;
#include "host/kernel/CadstrsList.h"
#undef DRAVIK_STRING

}  // namespace dravik::Cadstrs
