/*
 * Turns described fields into JSON and back. A field's value is a variant, which FieldsToJson
 * visits with TFieldWriter and ReadFields with TFieldReader; both call themselves again for lists
 * and nested fields. The reader writes straight through to the described variables, and the chosen
 * TFieldCheck decides whether a value that does not fit throws or is passed over.
 */
#include "host/runtime/Fields.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "host/runtime/Errors.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"

namespace dravik {
namespace {

struct TFieldWriter {
  template <class T>
  TJson operator()(const T* value) const {
    return *value;
  }
  TJson operator()(const TIntegerField& field) const { return field.Get(); }
  TJson operator()(const TFields& fields) const { return FieldsToJson(fields); }
  // An object reference has no JSON form, so it is written as null, the one value that the reader
  // accepts for it.
  TJson operator()(const TReferenceField&) const { return nullptr; }
  TJson operator()(const TListField& list) const {
    TJson items = TJson::array();
    for (std::size_t i = 0; i < list.Size(); ++i) items.push_back(std::visit(*this, list.Item(i).Value));
    return items;
  }
};

/// JSON has one kind of number, so 3.0 is as whole as 3.
std::optional<std::int64_t> WholeNumberOf(const TJson& json) {
  // This test must come first: is_number_integer is also true for unsigned numbers, and one above
  // the signed range would wrap to a negative value.
  if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) return std::nullopt;
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (!json.is_number_float()) return std::nullopt;
  const auto number = json.get<double>();
  // The negated comparison also catches NaN. From 2^63 upward the cast below would be undefined.
  // 3.5 is refused because it differs from its truncation, 3.
  if (!(std::abs(number) < 0x1p63) || number != std::trunc(number)) return std::nullopt;
  return static_cast<std::int64_t>(number);
}

/// Reads one JSON value into the field that it is applied to. `Path` reads like "Classes[2].Size".
struct TFieldReader {
  // Held by reference, so the JSON must outlive the reader.
  const TJson& Json;
  TFieldCheck Check;
  std::string Path;
  bool IsLength = false;

  void operator()(bool* value) const {
    // Refuse comes back normally in a lenient read, so it is the return that leaves the field as
    // it was.
    if (!Json.is_boolean()) return Refuse("expected true or false");
    *value = Json.get<bool>();
  }
  void operator()(double* value) const {
    if (!Json.is_number() || !std::isfinite(Json.get<double>())) return Refuse("expected a finite number");
    if (IsLength && !IsBounded(Json.get<double>())) return Refuse("expected " + LengthRange());
    *value = Json.get<double>();
  }
  void operator()(std::string* value) const {
    if (!Json.is_string()) return Refuse("expected a text");
    *value = Json.get<std::string>();
  }
  void operator()(const TIntegerField& field) const {
    const auto number = WholeNumberOf(Json);
    if (!number) return Refuse("expected a whole number");
    // Set tells by its result whether the number fits the field.
    if (!field.Set(*number)) Refuse("expected a whole number within the range of the field");
  }
  void operator()(const TReferenceField&) const {
    if (!Json.is_null()) Refuse("expected null, as it refers to an object");
  }
  void operator()(const TListField& list) const {
    // A value of the wrong type is refused before the list is emptied, so a lenient read then
    // keeps the old items.
    if (!Json.is_array()) return Refuse("expected an array");
    // The list is replaced whole: an item inherits nothing from the one that stood in its place.
    list.Resize(0);
    list.Resize(Json.size());
    for (std::size_t i = 0; i < Json.size(); ++i) {
      // The item brings its own IsLength, and the path grows by its index, as in "Classes[2]".
      const TField item = list.Item(i);
      std::visit(TFieldReader{Json[i], Check, Path + "[" + std::to_string(i) + "]", item.IsLength}, item.Value);
    }
  }
  // Fields that the object does not name keep their values. A strict read stops at the first
  // refusal, with the fields read before it already set.
  void operator()(const TFields& fields) const {
    if (!Json.is_object()) return Refuse("expected an object");
    for (const auto& [key, value] : Json.get_ref<const TJson::object_t&>()) {
      const std::string path = Path.empty() ? key : Path + "." + key;
      const auto field = std::ranges::find(fields, key, &TField::Name);
      if (field != fields.end()) {
        std::visit(TFieldReader{value, Check, path, field->IsLength}, field->Value);
      } else {
        // The path here is that of the enclosing object; the message names the key itself.
        Refuse("unknown key \"" + key + "\", expected one of " + NamesOf(fields));
      }
    }
  }

  void Refuse(const std::string& reason) const {
    if (Check == TFieldCheck::Lenient) return;
    throw EConvertError(Path.empty() ? reason : Path + ": " + reason);
  }

  static std::string NamesOf(const TFields& fields) {
    std::string names;
    for (const TField& field : fields) names.append(names.empty() ? "\"" : ", \"").append(field.Name).append("\"");
    return names;
  }
};

}  // namespace

// Cuts the first name off `names`, so repeated calls walk the list until an empty name marks its
// end. If the name is wrapped in brackets, only the inside counts: "NAME(Size), Depth" yields
// "Size" and leaves ", Depth".
std::string_view TakeFieldName(std::string_view& names) {
  constexpr std::string_view kSeparators = ", ";
  // When only separators are left the search finds nothing, and the minimum then removes the whole
  // rest instead of running past the end.
  names.remove_prefix(std::min(names.find_first_not_of(kSeparators), names.size()));
  std::string_view name = names.substr(0, names.find_first_of(kSeparators));
  names.remove_prefix(name.size());
  if (const auto open = name.find('('); open != std::string_view::npos && name.ends_with(')'))
    name = name.substr(open + 1, name.size() - open - 2);
  return name;
}

std::string LengthRange() {
  return Format("a number of millimetres from {:g} to {:g}", -kMaxCoordinate, kMaxCoordinate);
}

TJson FieldsToJson(const TFields& fields) {
  TJson object = TJson::object();
  for (const TField& field : fields) object[std::string(field.Name)] = std::visit(TFieldWriter{}, field.Value);
  return object;
}

std::string FieldsToText(const TFields& fields) {
  // The text is one line without indentation. Bytes that are not valid UTF-8 are replaced, where
  // the default handler would throw.
  return FieldsToJson(fields).dump(-1, ' ', false, TJson::error_handler_t::replace);
}

// The path starts out empty, so a refusal of the outermost value carries no prefix.
void ReadFields(const TJson& json, const TFields& fields, TFieldCheck check) { TFieldReader{json, check, {}}(fields); }

}  // namespace dravik
