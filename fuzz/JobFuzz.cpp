#include "fuzz/Fuzz.h"
#include "runner/job/Job.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    runner::ReadJob(fuzz::TextOf(data, size));
  } catch (const EConvertError&) {
    // The one way in which a job may be refused.
  }
  return 0;
}
