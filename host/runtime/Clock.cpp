/*
 * Takes the time stamp from the system clock but the stopwatch from the steady one, so resetting
 * the system time does not disturb a measurement.
 */
#include "host/runtime/Clock.h"

#include <array>
#include <chrono>
#include <ctime>

namespace dravik {
namespace {

constexpr std::int64_t kNanosecondsPerMillisecond = 1'000'000;

std::int64_t SteadyNanoseconds() {
  return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string LocalTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  // strftime returns the number of characters written, which becomes the length of the string.
  return {text.data(), std::strftime(text.data(), text.size(), "%Y%m%d%H%M%S", &local)};
}

TStopwatch::TStopwatch() : FStartNanoseconds(SteadyNanoseconds()) {}

std::int64_t TStopwatch::ElapsedMilliseconds() const {
  // Fractions are cut off: 1,999,999 nanoseconds count as 1 millisecond.
  return (SteadyNanoseconds() - FStartNanoseconds) / kNanosecondsPerMillisecond;
}

double TStopwatch::ElapsedSeconds() const { return static_cast<double>(SteadyNanoseconds() - FStartNanoseconds) / 1e9; }

}  // namespace dravik
