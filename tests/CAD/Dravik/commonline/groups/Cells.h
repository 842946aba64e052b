#pragma once

#include <vector>

#include "host/kernel/ZorLwPolyline.h"
#include "tests/kit/Shapes.h"

namespace dravik::test {

inline TPolylinePtr Cell(double x, double y = 0) { return Rectangle({x, y}, {x + 100, y + 50}); }

/// Row by row from the origin.
inline TZorShapeList Cells(int rows, int columns, double gap = 0) {
  TZorShapeList cells;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) cells.push_back(Cell(column * (100 + gap), row * (50 + gap)));
  }
  return cells;
}

/// To a thousandth, so that lists compare exactly.
inline std::vector<double> Lengths(const TCurveList& curves) {
  std::vector<double> lengths;
  for (const TCurvePtr& curve : curves) lengths.push_back(RoundTo(curve->Length(), -3));
  return lengths;
}

}  // namespace dravik::test
