#pragma once

#include "CAD/Dravik/countersink/CntSinkPrm.h"

/// The built-in circles of the countersink sizes. A name of "M" and an integer is a metric thread; for "M" followed by
/// anything else, both lookups throw EConvertError.
namespace dravik::countersink {

/// How the user chose to have a circle's lead-in set.
enum class TLeadSetting { CircleCenter = 0, AutoCalc = 1, Manual = 2 };

/// One circle of a size in the settings.
struct TCntSinkCirclePrmExt : TCntSinkCirclePrm {
  TLeadSetting LeadSetting = TLeadSetting::CircleCenter;

  /// The circle of that number, on port 1, without diameter, with a square lead-in without length.
  static TCntSinkCirclePrmExt Default(int number);
  /// Becomes the built-in circle at `index` (from 0) of that size, with a lead-in from the centre.
  void SetDefaultPrm(std::string_view sizeName, std::string_view material, int index);
};

/// The number of built-in circles of a size.
int GetCrvNum(std::string_view sizeName, std::string_view material);

}  // namespace dravik::countersink
