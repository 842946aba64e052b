/*
 * Fills a typed field from text by visiting the field's variant with a reader that carries the
 * text and the length flag.
 */
#include "host/app/FieldText.h"

#include <optional>

#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"

namespace dravik {
namespace {

template <class T>
bool Store(std::optional<T> value, T* target) {
  // An empty optional leaves the target as it was, which is how a refused text changes nothing.
  if (value) *target = *value;
  return value.has_value();
}

struct TTextReader {
  std::string_view Text;
  bool IsLength = false;

  bool operator()(bool* value) const { return Store(TryStrToBool(Text), value); }
  bool operator()(double* value) const {
    const std::optional<double> number = TryStrToFloat(Text);
    return Store(number && (!IsLength || IsBounded(*number)) ? number : std::nullopt, value);
  }
  bool operator()(std::string* value) const { return Store(std::optional(std::string(Text)), value); }
  bool operator()(const TIntegerField& field) const {
    const auto number = TryStrToInt64(Text);
    return number && field.Set(*number);
  }
  // Takes the kinds without a plain text form, such as records and lists.
  bool operator()(const auto&) const { return false; }
};

}  // namespace

bool SetFieldFromText(const TField& field, std::string_view text) {
  return std::visit(TTextReader{text, field.IsLength}, field.Value);
}

}  // namespace dravik
