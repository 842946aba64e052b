#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/types/Point2D.h"

namespace dravik::runner {

/// A value of a job together with the way to it, such as "steps[2].input[0]". Each reader throws EConvertError, which
/// names that place and what was expected there. The value must outlive it.
class TJsonPlace {
 public:
  explicit TJsonPlace(const TJson& value, std::string path = {}) : FValue(&value), FPath(std::move(path)) {}

  const TJson& Value() const { return *FValue; }
  bool IsObject() const;

  /// Nothing when this object has no such key.
  std::optional<TJsonPlace> Find(std::string_view key) const;
  TJsonPlace Member(std::string_view key) const;
  /// Demands an object with no other keys than these.
  void AllowKeys(const std::vector<std::string_view>& keys) const;
  /// Demands an object with exactly one key, one of these, and answers it.
  std::string_view OnlyKey(const std::vector<std::string_view>& keys) const;
  std::vector<TJsonPlace> Items() const;

  bool AsBool() const;
  std::int64_t AsInteger() const;
  const std::string& AsText() const;
  /// The index of the text among `names`.
  int AsOneOf(const std::vector<std::string_view>& names) const;
  /// An array of `count` coordinates; `form` shows it in the error.
  std::vector<double> AsCoordinates(int count, std::string_view form) const;
  TPoint2D AsPoint() const;

  [[noreturn]] void Expect(std::string_view expected) const;
  [[noreturn]] void Refuse(std::string_view reason) const;
  /// Runs a reader that knows nothing of this place, and adds the place to its error.
  void ReadWith(const std::function<void(const TJson&)>& read) const;

 private:
  std::string PathOf(std::string_view key) const;

  const TJson* FValue;
  std::string FPath;
};

/// "one of "a", "b"", for an error.
std::string OneOf(const std::vector<std::string_view>& names);

}  // namespace dravik::runner
