/*
 * Loads the input as a document; what loads must save and reload unchanged, and a file error
 * counts as a proper refusal.
 */
#include "fuzz/Fuzz.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<TCADDocument> document;
  try {
    document = TCADDocument::LoadFromXml(fuzz::TextOf(data, size));
  } catch (const EFileError&) {
    return 0;
  }
  fuzz::CheckSurvivesSaving(*document);
  return 0;
}
