/*
 * Files the input once and reads it as two kinds of lead seal parameters; no exception is caught,
 * so one that escapes ends the run.
 */
#include <nlohmann/json.hpp>

#include "CAD/Dravik/microjoints/LeadSealParams.h"
#include "fuzz/Fuzz.h"

using namespace dravik;
using namespace dravik::microjoints;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::FileWith(fuzz::TextOf(data, size));
  fuzz::CheckParamFile<TAutoLeadGapParamList>(file);
  fuzz::CheckParamFile<TNewSetLeadSealFillInOutParam>(file);
  return 0;
}
