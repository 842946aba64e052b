/*
 * Keeps the registry of command parameters and turns a job's JSON into command arguments. Tables
 * fill the registry while they are constructed, and MakeArgument later looks up a command and runs
 * its maker. For JSON forms the given value is first checked against the defaults widened by the
 * optional keys, and only then merged into the plain defaults.
 */
#include "runner/parameters/Parameter.h"

#include <nlohmann/json.hpp>

#include "host/runtime/JsonText.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"
#include "runner/job/JsonPlace.h"

namespace dravik::runner {
namespace {

std::map<std::string, TParameter, std::less<>>& Declared() {
  // A function-local static exists as soon as the first table registers, whatever order the
  // constants of different files are initialised in.
  static std::map<std::string, TParameter, std::less<>> parameters;
  return parameters;
}

/// The package's readers take numbers, Booleans and texts that spell one for each other.
bool SpellsNumber(const TJson& value) {
  return value.is_number() || value.is_boolean() || (value.is_string() && TryStrToBool(value.get<std::string>()));
}

/// What the package's lenient readers take from a value that SpellsNumber.
double SpelledNumber(const TJson& value) {
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  // A text that spells a Boolean but cannot be read as a number counts as 0.
  if (value.is_string()) return TryStrToFloat(value.get<std::string>()).value_or(0);
  return value.get<double>();
}

/// A number in the place of the number `form`; the lenient readers would take any other as 0.
void CheckNumber(const TJsonPlace& given, const TJson& form, bool isLength) {
  const double number = SpelledNumber(given.Value());
  if (!std::isfinite(number)) given.Expect("a finite number");
  const double whole = std::nearbyint(number);
  if (form.is_number_integer() &&
      !(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
    given.Expect("a whole number within the range of the field");
  if (form.is_number_float() && isLength && !IsBounded(number)) given.Expect(LengthRange());
}

// Walks the form and the given value together. Whether a number is a length is decided by the
// nearest key above it, and arrays pass that on, so bare numbers in a list under a length key are
// bounded too.
void CheckForm(const TJsonPlace& given, const TJson& form, const TLengthKeys& lengths, bool isLength = false) {
  if (form.is_object()) {
    std::vector<std::string_view> keys;
    for (const auto& [key, value] : form.get_ref<const TJson::object_t&>()) keys.push_back(key);
    given.AllowKeys(keys);
    for (const std::string_view key : keys) {
      if (const auto member = given.Find(key))
        CheckForm(*member, JsonMember(form, key), lengths, std::ranges::find(lengths, key) != lengths.end());
    }
  } else if (form.is_array()) {
    for (const TJsonPlace& item : given.Items()) {
      if (!form.empty()) CheckForm(item, form.front(), lengths, isLength);
    }
  } else if (form.is_string()) {
    // A default that spells a number accepts a number, a Boolean or a text; any other default text
    // accepts only a text.
    if (!SpellsNumber(form) || !SpellsNumber(given.Value())) given.AsText();
  } else if (!form.is_null()) {
    if (!SpellsNumber(given.Value())) given.Expect(form.is_boolean() ? "true or false" : "a number");
    if (form.is_number()) CheckNumber(given, form, isLength);
  }
}

/// Adds to `form` the keys, at any depth, that only `more` has.
void Widen(TJson& form, const TJson& more) {
  if (form.is_object() && more.is_object()) {
    // Indexing creates a missing key as null, and the null branch then copies the whole value in.
    // For example, {"a":1} widened by {"a":5,"b":2} becomes {"a":1,"b":2}.
    for (const auto& [key, value] : more.get_ref<const TJson::object_t&>()) Widen(form[key], value);
  } else if (form.is_array() && more.is_array() && !more.empty()) {
    // On an empty array this index appends a null, which then takes the first item of the other
    // array.
    Widen(form[0], more.front());
  } else if (form.is_null()) {
    form = more;
  }
}

}  // namespace

TParameterTable::TParameterTable(std::initializer_list<TParameter> parameters) {
  // A command declared twice keeps the entry registered last.
  for (const TParameter& parameter : parameters) Declared().insert_or_assign(parameter.Command, parameter);
}

const TParameter* FindParameter(std::string_view command) {
  const auto found = Declared().find(command);
  return found != Declared().end() ? &found->second : nullptr;
}

TArgument MakeArgument(const std::string& command, const TJson& given, const TShapeFinder& findShape) {
  // Comes before the lookup, so a 0 never reaches a maker: ConnectNear given 0 starts with an
  // empty argument, not with its fallback of 100.
  if (given.is_number() && given == 0) return {};
  const TParameter* parameter = FindParameter(command);
  return parameter ? parameter->Make(given, findShape) : Unused(command).Make(given, findShape);
}

std::string OverDefaults(const TJson& given, const std::string& defaults, const std::string& optionalKeys,
                         const TLengthKeys& lengths) {
  if (given.is_null()) return defaults;
  // Merging starts from the plain defaults, not the widened form, so optional keys that the job
  // omits stay absent from the result.
  TJson merged = ParseJson(defaults);
  CheckForm(TJsonPlace(given), ParseJson(WidenedForm(defaults, optionalKeys)), lengths);
  // A merge patch joins objects key by key, replaces arrays whole and removes a key given as null.
  // Defaults {"A":{"x":1,"y":2},"L":[1,2]} with {"A":{"x":5},"L":[3]} give
  // {"A":{"x":5,"y":2},"L":[3]}.
  merged.merge_patch(given);
  return JsonToText(merged);
}

std::string WidenedForm(const std::string& defaults, const std::string& optionalKeys) {
  TJson form = ParseJson(defaults);
  Widen(form, ParseJson(optionalKeys));
  return JsonToText(form);
}

TParameter Unused(std::string command) {
  return {std::move(command), "none", [] { return std::string(); },
          [](const TJson& given, const TShapeFinder&) {
            if (!given.is_null() && given != TJson::object()) TJsonPlace(given).Expect("no parameter");
            return TArgument{};
          }};
}

TParameter Number(std::string command, std::string meaning, std::int64_t fallback) {
  return {std::move(command), std::move(meaning), [=] { return std::to_string(fallback); },
          [=](const TJson& given, const TShapeFinder&) {
            return TArgument{given.is_null() ? fallback : TJsonPlace(given).AsInteger()};
          }};
}

TParameter JsonText(std::string command, const std::function<std::string()>& makeDefault, const TLengthKeys& lengths,
                    const std::string& optionalKeys) {
  return {std::move(command), "an object", makeDefault,
          [=](const TJson& given, const TShapeFinder&) {
            return TArgument{TCmdParam::Text(OverDefaults(given, makeDefault(), optionalKeys, lengths))};
          },
          [=] { return WidenedForm(makeDefault(), optionalKeys); }};
}

}  // namespace dravik::runner
