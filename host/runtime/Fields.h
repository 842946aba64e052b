#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "host/runtime/Json.h"

/// Lists the fields of a record once, in declaration order. That list drives the record's JSON in both directions,
/// the settings reader and the runner's parameters:
///
///   struct TBevelParam {
///     double Radius = 1;
///     double Angle = 0;
///     bool Inner = false;
///     DRAVIK_FIELDS(AsLength(Radius), Angle, Inner)
///   };
///
/// AsLength marks a length, size or coordinate in millimetres, which a text may set only within kMaxCoordinate.
///
/// Fields() is a template only so that files which never call it do not compile it.
#define DRAVIK_FIELDS(...)                                         \
  template <class TList = ::dravik::TFields>                       \
  TList Fields() {                                                 \
    return ::dravik::BindFields<TList>(#__VA_ARGS__, __VA_ARGS__); \
  }

namespace dravik {

struct TField;
using TFields = std::vector<TField>;

template <class T>
concept CRecord = requires(T& record) {
  { record.Fields() } -> std::same_as<TFields>;
};

/// An integer or enumeration of any width. `Set` answers false for a value that the field cannot hold.
struct TIntegerField {
  std::function<std::int64_t()> Get;
  std::function<bool(std::int64_t)> Set;
};

/// A std::vector of fields of one type.
struct TListField {
  std::function<std::size_t()> Size;
  std::function<void(std::size_t)> Resize;
  std::function<TField(std::size_t)> Item;
};

/// A pointer or handle. It is written as null and never read from a text.
struct TReferenceField {
  const std::type_info* Type;
  void* Address;
};

/// The name of one field of a live record, and access to it.
struct TField {
  std::string_view Name;
  std::variant<bool*, double*, std::string*, TIntegerField, TFields, TListField, TReferenceField> Value;
  /// A number of millimetres, bounded by kMaxCoordinate.
  bool IsLength = false;
};

/// A field of DRAVIK_FIELDS that holds a length, a size or a coordinate.
struct TLengthField {
  double& Value;
};
inline TLengthField AsLength(double& value) { return {value}; }

template <class T>
TField BindField(std::string_view name, T& value) {
  if constexpr (std::is_same_v<T, TLengthField>) {
    return {name, &value.Value, true};
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
    return {name, &value};
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    const auto set = [&value](std::int64_t number) {
      if (static_cast<std::int64_t>(static_cast<T>(number)) != number) return false;
      value = static_cast<T>(number);
      return true;
    };
    return {name, TIntegerField{[&value] { return static_cast<std::int64_t>(value); }, set}};
  } else if constexpr (CRecord<T>) {
    return {name, value.Fields()};
  } else if constexpr (requires { value.resize(0); }) {
    return {name, TListField{[&value] { return value.size(); }, [&value](std::size_t size) { value.resize(size); },
                             [&value, name](std::size_t index) { return BindField(name, value[index]); }}};
  } else {
    static_assert(std::is_assignable_v<T&, std::nullptr_t>, "This type cannot be the field of a record.");
    return {name, TReferenceField{&typeid(T), &value}};
  }
}

/// Takes the first name off a comma-separated list; "AsLength(Size)" gives "Size".
std::string_view TakeFieldName(std::string_view& names);

/// A marked field comes as a temporary, which is bound as the lvalue that it is within this call.
template <class TList, class... T>
TList BindFields(std::string_view names, T&&... values) {
  return {BindField(TakeFieldName(names), values)...};
}

enum class TFieldCheck {
  Lenient,  ///< Unknown keys and values of the wrong type are passed over.
  Strict,   ///< They throw EConvertError, which names the field and what was expected.
};

/// One JSON object with the fields as its keys, in their order.
TJson FieldsToJson(const TFields& fields);
std::string FieldsToText(const TFields& fields);

/// Sets the fields that `json` names and leaves the others.
void ReadFields(const TJson& json, const TFields& fields, TFieldCheck check = TFieldCheck::Lenient);

/// What a reader expects of a length, a size or a coordinate: "a number of millimetres from ... to ...".
std::string LengthRange();

template <CRecord T>
std::string RecordToText(T record) {
  return FieldsToText(record.Fields());
}

/// The record as a JSON object; the caller includes <nlohmann/json.hpp>.
template <CRecord T, class TResult = TJson>
TResult RecordToJson(T record) {
  return FieldsToJson(record.Fields());
}

}  // namespace dravik
