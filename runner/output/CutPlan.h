#pragma once

#include "host/kernel/ZorDocPortion.h"

namespace dravik::runner {

/// The shapes of a portion in cutting order: inserts opened, a common-line group by its path.
TZorShapeList ShapesInCuttingOrder(const TZorDocPortion& portion);

/// A portion as the machine would work it.
struct TCutPlan {
  explicit TCutPlan(const TZorDocPortion& portion);

  /// In cutting order, on whatever port. Composite shapes are taken apart; texts and points are left out.
  TCurveList Curves;
  /// Where the beam has to enter the sheet: at the start of each cut that does not carry on from the curve before.
  std::vector<TPoint2D> Pierces;
  /// The straight moves from each curve that is cut, marked or flown to the next.
  std::vector<TLine2D> Travels;
  /// Of the tool paths on the cutting ports, without leads and fly gaps.
  double CutLength = 0;
  double TravelLength = 0;

  /// The three totals as one line.
  std::string Summary() const;
};

}  // namespace dravik::runner
