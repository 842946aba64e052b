#pragma once

#include <cstdint>

#include "host/kernel/Handles.h"

namespace dravik::shaping {

/// Writes offset requests to text files, from which one that went wrong can be repeated.
class TOffsetDump {
 public:
  /// The file lies in the configured folder, whatever the drawing is called. Throws EFileError.
  static void SaveToFile(const TZorLwPolyline& polyline, double distance, double sampleTol);

 private:
  /// The running number of the next file.
  static inline std::int64_t FSaveId = 0;
};

}  // namespace dravik::shaping
