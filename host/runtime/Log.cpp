/*
 * Keeps one replaceable sink for errors and one for trace lines. Each is a function-local static,
 * made at its first use, so lines can be logged even while other globals are still being
 * constructed.
 */
#include "host/runtime/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace dravik {
namespace {

TLogSink& ErrorSink() {
  static TLogSink sink = [](std::string_view line) { std::fputs((std::string(line) + '\n').c_str(), stderr); };
  return sink;
}

TLogSink& DebugSink() {
  static TLogSink sink;
  return sink;
}

}  // namespace

void TCerr::W(std::string_view line) {
  // Calling an empty std::function would throw.
  if (ErrorSink()) ErrorSink()(line);
}

TLogSink TCerr::SetSink(TLogSink sink) { return std::exchange(ErrorSink(), std::move(sink)); }

void TDebugOutput::W(std::string_view line) {
  if (DebugSink()) DebugSink()(line);
}

TLogSink TDebugOutput::SetSink(TLogSink sink) { return std::exchange(DebugSink(), std::move(sink)); }

}  // namespace dravik
