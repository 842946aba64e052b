#pragma once

#include <stdexcept>
#include <string_view>

namespace dravik {

/// The base of every exception that the host and the package raise.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A broken precondition or invariant: what Assert throws.
class EAssertionFailed : public Exception {
 public:
  using Exception::Exception;
};

/// A text or number that cannot be converted to what was asked for.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

/// An index or a value outside its range.
class ERangeError : public Exception {
 public:
  using Exception::Exception;
};

/// A file that cannot be read or written, or whose content is malformed.
class EFileError : public Exception {
 public:
  using Exception::Exception;
};

/// Throws EAssertionFailed with the text "message (source)".
[[noreturn]] void FailAssertion(std::string_view message, std::string_view source = {});

/// Holds in release builds too. `source` names the module, e.g. "CAD\\Dravik\\rounding".
inline void Assert(bool condition, std::string_view message = "Assertion failure", std::string_view source = {}) {
  if (!condition) [[unlikely]]
    FailAssertion(message, source);
}

}  // namespace dravik
