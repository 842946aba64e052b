#include "runner/parameters/Parameter.h"

#include <nlohmann/json.hpp>

#include "host/runtime/JsonText.h"
#include "host/runtime/Text.h"
#include "runner/job/JsonPlace.h"

namespace dravik::runner {
namespace {

std::map<std::string, TParameter, std::less<>>& Declared() {
  static std::map<std::string, TParameter, std::less<>> parameters;
  return parameters;
}

/// The package's readers take numbers, Booleans and texts that spell one for each other.
bool SpellsNumber(const TJson& value) {
  return value.is_number() || value.is_boolean() || (value.is_string() && TryStrToBool(value.get<std::string>()));
}

void CheckForm(const TJsonPlace& given, const TJson& form) {
  if (form.is_object()) {
    std::vector<std::string_view> keys;
    for (const auto& [key, value] : form.get_ref<const TJson::object_t&>()) keys.push_back(key);
    given.AllowKeys(keys);
    for (const std::string_view key : keys) {
      if (const auto member = given.Find(key)) CheckForm(*member, JsonMember(form, key));
    }
  } else if (form.is_array()) {
    for (const TJsonPlace& item : given.Items()) {
      if (!form.empty()) CheckForm(item, form.front());
    }
  } else if (form.is_string()) {
    if (!SpellsNumber(form) || !SpellsNumber(given.Value())) given.AsText();
  } else if (!form.is_null() && !SpellsNumber(given.Value())) {
    given.Expect(form.is_boolean() ? "true or false" : "a number");
  }
}

/// Adds to `form` the keys, at any depth, that only `more` has.
void Widen(TJson& form, const TJson& more) {
  if (form.is_object() && more.is_object()) {
    for (const auto& [key, value] : more.get_ref<const TJson::object_t&>()) Widen(form[key], value);
  } else if (form.is_array() && more.is_array() && !more.empty()) {
    Widen(form[0], more.front());
  } else if (form.is_null()) {
    form = more;
  }
}

}  // namespace

TParameterTable::TParameterTable(std::initializer_list<TParameter> parameters) {
  for (const TParameter& parameter : parameters) Declared().insert_or_assign(parameter.Command, parameter);
}

const TParameter* FindParameter(std::string_view command) {
  const auto found = Declared().find(command);
  return found != Declared().end() ? &found->second : nullptr;
}

TArgument MakeArgument(const std::string& command, const TJson& given, const TShapeFinder& findShape) {
  if (given.is_number() && given == 0) return {};
  const TParameter* parameter = FindParameter(command);
  return parameter ? parameter->Make(given, findShape) : Unused(command).Make(given, findShape);
}

std::string OverDefaults(const TJson& given, const std::string& defaults, const std::string& optionalKeys) {
  if (given.is_null()) return defaults;
  TJson merged = ParseJson(defaults);
  TJson form = merged;
  Widen(form, ParseJson(optionalKeys));
  CheckForm(TJsonPlace(given), form);
  merged.merge_patch(given);
  return JsonToText(merged);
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

TParameter JsonText(std::string command, const std::function<std::string()>& makeDefault,
                    const std::string& optionalKeys) {
  return {std::move(command), "an object", makeDefault, [=](const TJson& given, const TShapeFinder&) {
            return TArgument{TCmdParam::Text(OverDefaults(given, makeDefault(), optionalKeys))};
          }};
}

}  // namespace dravik::runner
