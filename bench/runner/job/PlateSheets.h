#pragma once

#include <cmath>
#include <string>

#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"

/// The sheets of plates that the runner's benchmarks read, as DXF text of loose lines, arcs and circles. Only the
/// runtime's text helpers are used, so that the benchmarks that include this also build against earlier trees, to be
/// timed beside them.
namespace dravik::runner::sheets {

/// The entities of one plate, drawn at its place on the sheet.
class TPlateText {
 public:
  TPlateText(std::string& text, double x, double y) : FText(text), FX(x), FY(y) {}

  void Line(double x0, double y0, double x1, double y1) {
    FText += Format("0\nLINE\n8\n0\n10\n{}\n20\n{}\n11\n{}\n21\n{}\n", FX + x0, FY + y0, FX + x1, FY + y1);
  }
  /// A quarter circle of radius 10 about (dx, dy), from `from` degrees.
  void Corner(double dx, double dy, int from) {
    FText += Format("0\nARC\n8\n0\n10\n{}\n20\n{}\n40\n10\n50\n{}\n51\n{}\n", FX + dx, FY + dy, from, from + 90);
  }
  void Hole(double dx, double dy) { FText += Format("0\nCIRCLE\n8\n0\n10\n{}\n20\n{}\n40\n5\n", FX + dx, FY + dy); }

 private:
  std::string& FText;
  double FX;
  double FY;
};

/// Plates in columns, 70 apart across and 50 up, each drawn by `plate`.
template <class TPlate>
std::string Sheet(int plates, TPlate plate) {
  const int columns = Ceil(std::sqrt(plates));
  std::string text = "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < plates; ++i) {
    TPlateText at(text, 70 * (i % columns), 50 * (i / columns));
    plate(at);
  }
  return text + "0\nENDSEC\n0\nEOF\n";
}

/// Plates of 60 by 40 with two round corners and four holes.
inline std::string RoundedPlates(int plates) {
  return Sheet(plates, [](TPlateText& at) {
    at.Line(0, 0, 60, 0);
    at.Line(60, 0, 60, 30);
    at.Line(50, 40, 10, 40);
    at.Line(0, 30, 0, 0);
    at.Corner(50, 30, 0);
    at.Corner(10, 30, 90);
    for (const double dx : {12, 48}) {
      for (const double dy : {10, 28}) at.Hole(dx, dy);
    }
  });
}

/// Plates of 60 by 40, each with two holes of radius 5.
inline std::string SquarePlates(int plates) {
  return Sheet(plates, [](TPlateText& at) {
    at.Line(0, 0, 60, 0);
    at.Line(60, 0, 60, 40);
    at.Line(60, 40, 0, 40);
    at.Line(0, 40, 0, 0);
    for (const double dx : {15, 45}) at.Hole(dx, 20);
  });
}

}  // namespace dravik::runner::sheets
