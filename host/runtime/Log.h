#pragma once

#include <functional>
#include <string_view>

namespace dravik {

/// Takes one line, without its line end. An empty sink drops the lines.
using TLogSink = std::function<void(std::string_view line)>;

/// The error log. Its lines go to standard error until a sink is set.
class TCerr {
 public:
  static void W(std::string_view line);
  /// Returns the sink that it replaces.
  static TLogSink SetSink(TLogSink sink);
};

/// The channel for trace lines, which the user never sees. It is silent until a sink is set.
class TDebugOutput {
 public:
  static void W(std::string_view line);
  /// Returns the sink that it replaces.
  static TLogSink SetSink(TLogSink sink);
};

}  // namespace dravik
