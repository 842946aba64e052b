#pragma once

#include "host/runtime/Numbers.h"

namespace dravik {

enum class TLengthUnit { Millimetre, Inch };

/// The unit in which the user reads and types lengths. Drawings are always in millimetres.
struct TUnitConfig {
  TLengthUnit LengthUnit = TLengthUnit::Millimetre;

  /// A length in the user's unit, rounded to `decimals` for display.
  double MetricToLocalD(double millimetres, int decimals = 4) const {
    return RoundTo(millimetres / MillimetresPerUnit(), -decimals);
  }
  double LocalToMetric(double length) const { return length * MillimetresPerUnit(); }
  double MillimetresPerUnit() const { return LengthUnit == TLengthUnit::Inch ? 25.4 : 1; }
};

}  // namespace dravik
