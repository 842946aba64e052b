#pragma once

#include <map>
#include <string>
#include <string_view>

namespace dravik::runner {

/// How many entities were passed over, by their type.
using TSkippedEntities = std::map<std::string, int>;

struct TScreenedDxf {
  /// The layers, the blocks and the visible model-space entities that the import knows, as DXF groups. Strings are
  /// UTF-8, numbers are finite, counts are true, and each record's handle is its line in the file.
  std::string Groups;
  /// The header's $INSUNITS.
  int Units = 0;
  TSkippedEntities Skipped;
};

/// dxflib believes whatever a file claims: it allocates by the counts, overruns its buffers on groups out of order,
/// and never returns from a long line. So it is given only what has passed here. Throws EFileError.
TScreenedDxf ScreenDxf(std::string_view text);

}  // namespace dravik::runner
