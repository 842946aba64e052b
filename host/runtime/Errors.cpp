/*
 * Joins message and source into the text of the exception, without brackets if the source is
 * empty.
 */
#include "host/runtime/Errors.h"

#include <string>

namespace dravik {

void FailAssertion(std::string_view message, std::string_view source) {
  std::string text(message);
  if (!source.empty()) text.append(" (").append(source).append(")");
  throw EAssertionFailed(text);
}

}  // namespace dravik
