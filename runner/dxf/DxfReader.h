#pragma once

#include "host/kernel/CADDocument.h"

namespace dravik::runner {

/// How far inserts may multiply what a file holds. A few lines can otherwise ask for more than any memory.
struct TDxfLimits {
  int Depth = 24;
  int Shapes = 1'000'000;
  int Segments = 5'000'000;
};

struct TDxfDrawing {
  std::unique_ptr<TCADDocument> Document;
  std::vector<std::string> Warnings;
};

/// Reads the model space of an ASCII DXF text into a document's drawing portion, as drawn: nothing is mapped, joined or
/// exploded. Shapes keep their layer and their raw colour index; a line type is resolved when it is by layer, and spelt
/// "ByBlock" when it is by block. Throws EFileError, which names the line.
TDxfDrawing ReadDxf(std::string_view text, const TDxfLimits& limits = {});

}  // namespace dravik::runner
