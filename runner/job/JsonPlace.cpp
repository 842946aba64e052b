/*
 * Reads the values of a parsed job and tells what is wrong together with where it is. A place
 * points at a JSON value and carries the path to it; Find, Member and Items make child places with
 * a longer path, and the As readers convert the value or throw. Expect words the complaint and
 * Refuse puts the path before it, so the step readers can simply ask for what they need.
 */
#include "runner/job/JsonPlace.h"

#include <nlohmann/json.hpp>

#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"

namespace dravik::runner {

std::string OneOf(const std::vector<std::string_view>& names) {
  std::string list;
  for (const std::string_view name : names) list += Format("{}\"{}\"", list.empty() ? "" : ", ", name);
  // A single name goes without "one of", so the text still reads well after "expected".
  return names.size() > 1 ? "one of " + list : list;
}

bool TJsonPlace::IsObject() const { return FValue->is_object(); }

std::optional<TJsonPlace> TJsonPlace::Find(std::string_view key) const {
  if (!IsObject()) Expect("an object");
  const auto member = FValue->find(std::string(key));
  if (member == FValue->end()) return std::nullopt;
  return TJsonPlace(*member, PathOf(key));
}

TJsonPlace TJsonPlace::Member(std::string_view key) const {
  const auto member = Find(key);
  // Expect does not return, so the member is there when it is dereferenced.
  if (!member) Expect(Format("the key \"{}\"", key));
  return *member;
}

void TJsonPlace::AllowKeys(const std::vector<std::string_view>& keys) const {
  if (!IsObject()) Expect("an object");
  for (const auto& [key, value] : FValue->get_ref<const TJson::object_t&>()) {
    if (std::ranges::find(keys, key) != keys.end()) continue;
    Refuse(Format("unknown key \"{}\", expected {}", key, keys.empty() ? "none" : OneOf(keys)));
  }
}

std::string_view TJsonPlace::OnlyKey(const std::vector<std::string_view>& keys) const {
  AllowKeys(keys);
  // AllowKeys has already refused foreign keys, so this catches the empty object and one with
  // several allowed keys.
  if (FValue->size() != 1) Expect("a single key, " + OneOf(keys));
  // The view refers to the key inside the JSON value and lasts no longer than that value.
  return FValue->begin().key();
}

std::vector<TJsonPlace> TJsonPlace::Items() const {
  if (!FValue->is_array()) Expect("an array");
  std::vector<TJsonPlace> items;
  // The size is read before the new place is added, so the first item of "steps" becomes
  // "steps[0]".
  for (const TJson& item : *FValue) items.emplace_back(item, Format("{}[{}]", FPath, items.size()));
  return items;
}

bool TJsonPlace::AsBool() const {
  if (!FValue->is_boolean()) Expect("true or false");
  return FValue->get<bool>();
}

std::int64_t TJsonPlace::AsInteger() const {
  if (!FValue->is_number()) Expect("a whole number");
  // Going through double lets 3.0 pass as 3, while 2.5 is refused. The range check comes before
  // the conversion and admits -2147483647 to 2147483647.
  const auto number = FValue->get<double>();
  if (Frac(number) != 0) Expect("a whole number");
  if (std::abs(number) > std::numeric_limits<int>::max()) Expect("a whole number of at most 31 bits");
  return Trunc64(number);
}

const std::string& TJsonPlace::AsText() const {
  if (!FValue->is_string()) Expect("a text");
  return FValue->get_ref<const std::string&>();
}

int TJsonPlace::AsOneOf(const std::vector<std::string_view>& names) const {
  // A value that is no text is treated like an unknown name, so the error lists the names instead
  // of asking for "a text".
  const auto match = FValue->is_string() ? std::ranges::find(names, AsText()) : names.end();
  if (match == names.end()) Expect(OneOf(names));
  return static_cast<int>(match - names.begin());
}

std::vector<double> TJsonPlace::AsCoordinates(int count, std::string_view form) const {
  // Callers index the result up to count without a check of their own, so the length must match
  // exactly.
  if (!FValue->is_array() || CountOf(*FValue) != count) Expect(form);
  std::vector<double> coordinates;
  for (const TJson& item : *FValue) {
    if (!item.is_number()) Expect(form);
    coordinates.push_back(item.get<double>());
    if (std::abs(coordinates.back()) > kMaxCoordinate) Expect(Format("coordinates up to {}", kMaxCoordinate));
  }
  return coordinates;
}

TPoint2D TJsonPlace::AsPoint() const {
  const std::vector<double> coordinates = AsCoordinates(2, "[x, y]");
  return {coordinates[0], coordinates[1]};
}

void TJsonPlace::Expect(std::string_view expected) const { Refuse(Format("expected {}", expected)); }

void TJsonPlace::Refuse(std::string_view reason) const {
  throw EConvertError(FPath.empty() ? std::string(reason) : Format("{}: {}", FPath, reason));
}

void TJsonPlace::ReadWith(const std::function<void(const TJson&)>& read) const {
  try {
    // Only errors derived from Exception get the place added; others pass through unchanged.
    read(*FValue);
  } catch (const Exception& error) {
    Refuse(error.what());
  }
}

std::string TJsonPlace::PathOf(std::string_view key) const {
  return FPath.empty() ? std::string(key) : Format("{}.{}", FPath, key);
}

}  // namespace dravik::runner
