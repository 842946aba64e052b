#pragma once

#include <cstdint>
#include <string>

namespace dravik {

/// The local date and time as fourteen digits, from the year to the second.
std::string LocalTimeStamp();

/// Measures the time since it was made, on a clock that never runs backwards.
class TStopwatch {
 public:
  static TStopwatch StartNew() { return {}; }

  std::int64_t ElapsedMilliseconds() const;
  double ElapsedSeconds() const;

 private:
  TStopwatch();

  std::int64_t FStartNanoseconds;
};

}  // namespace dravik
