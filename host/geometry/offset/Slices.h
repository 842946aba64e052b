#pragma once

#include <vector>

#include "host/geometry/offset/RawOffset.h"

namespace dravik::offset {

/// A stretch of one raw piece that no other piece crosses.
struct TSlice {
  int Piece = 0;
  double From = 0;
  double To = 1;
  TPoint2D Start;
  TPoint2D End;
};

/// Cuts the raw pieces wherever they meet, and keeps the slices that lie `reach` away from the source and under no
/// mitre. They come in the order of the pieces.
std::vector<TSlice> ClearSlices(const TRawOffset& raw, const TLABPolyline& source, double reach);

}  // namespace dravik::offset
