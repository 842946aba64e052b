/*
 * Parses the input directly as a user command, then files it and checks that two kinds of micro
 * joint parameters read from it keep their JSON through a second load.
 */
#include <nlohmann/json.hpp>

#include "CAD/Dravik/microjoints/AutoMicroConnectPresets.h"
#include "CAD/Dravik/microjoints/MicroParam.h"
#include "fuzz/Fuzz.h"

using namespace dravik;
using namespace dravik::microjoints;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::TextOf(data, size);
  TMicroParam::FromUserCommand(text);
  const std::filesystem::path file = fuzz::FileWith(text);
  fuzz::CheckParamFile<TAutoMicroConnectParams>(file);
  fuzz::CheckParamFile<TAutoMicroConnectParamsList>(file);
  return 0;
}
