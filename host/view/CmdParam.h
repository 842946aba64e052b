#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <variant>

namespace dravik {

/// What a command is started with: an integer, a text, or a reference to a record or object of the caller's. The
/// integer 0 is "nothing given". Asking for the wrong kind throws EConvertError.
///
/// A record lives only until the start returns, so a command copies it. The caller keeps a parameter object alive as
/// long as the command.
class TCmdParam {
 public:
  TCmdParam(std::int64_t number = 0) : FValue(number) {}
  static TCmdParam Text(std::string text) { return TCmdParam(TValue(std::move(text))); }
  template <class T>
  static TCmdParam Of(const T& record) {
    return TCmdParam(TValue(TReference{&typeid(T), &record}));
  }

  bool IsEmpty() const;
  std::int64_t AsInteger() const;
  /// Empty when nothing was given.
  std::string AsText() const;
  /// Null when nothing was given.
  template <class T>
  const T* As() const {
    return static_cast<const T*>(Referent(typeid(T)));
  }

 private:
  struct TReference {
    const std::type_info* Type;
    const void* Address;
  };
  using TValue = std::variant<std::int64_t, std::string, TReference>;

  explicit TCmdParam(TValue value) : FValue(std::move(value)) {}
  const void* Referent(const std::type_info& type) const;

  TValue FValue;
};

}  // namespace dravik
