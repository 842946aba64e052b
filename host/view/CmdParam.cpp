/*
 * Gives a command its parameter back as the kind it asks for and throws when another kind is held,
 * except that the integer 0 passes as an empty text or a null reference.
 */
#include "host/view/CmdParam.h"

#include "host/runtime/Errors.h"

namespace dravik {

bool TCmdParam::IsEmpty() const {
  const auto* number = std::get_if<std::int64_t>(&FValue);
  return number && *number == 0;
}

std::int64_t TCmdParam::AsInteger() const {
  if (const auto* number = std::get_if<std::int64_t>(&FValue)) return *number;
  throw EConvertError("The command takes a number as its parameter.");
}

std::string TCmdParam::AsText() const {
  if (const auto* text = std::get_if<std::string>(&FValue)) return *text;
  if (IsEmpty()) return {};
  throw EConvertError("The command takes a text as its parameter.");
}

const void* TCmdParam::Referent(const std::type_info& type) const {
  const auto* reference = std::get_if<TReference>(&FValue);
  // The types must be the same: a record passed as a derived class is not found under its base.
  if (reference && *reference->Type == type) return reference->Address;
  if (IsEmpty()) return nullptr;
  throw EConvertError("The command takes its own parameter record, and was given something else.");
}

}  // namespace dravik
