#include "fuzz/Fuzz.h"
#include "runner/dxf/DxfReader.h"

using namespace dravik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  runner::TDxfDrawing drawing;
  try {
    // Tight limits, as a legal array of a million shapes would pass for a hang.
    drawing = runner::ReadDxf(fuzz::TextOf(data, size), {.Shapes = 300, .Segments = 3000});
  } catch (const EFileError&) {
    return 0;
  }
  fuzz::CheckSurvivesSaving(*drawing.Document);
  return 0;
}
