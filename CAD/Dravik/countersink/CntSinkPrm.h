#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/kernel/Technology.h"

namespace dravik::countersink {

// The ports of the processes that shape the cone.
inline constexpr int kGroovePort = 17;
inline constexpr int kEdgingPort = 18;
inline constexpr int kLastPort = 18;

/// One circle of a countersink.
struct TCntSinkCirclePrm {
  /// From 1. Circles are cut in ascending number.
  int CrvIdx = 1;
  int ChannelPort = 0;
  double Diameter = 0;
  /// Its Param is where the cut starts, as a fraction of a turn.
  TZorLeadParam LeadInPrm;
  DRAVIK_FIELDS(CrvIdx, ChannelPort, AsLength(Diameter), LeadInPrm)

  static TCntSinkCirclePrm Default() { return {}; }
  /// Its entry among the "Curves" of the parameter text.
  TJson ToJson() const;
};

/// All that describes a countersink, but its place.
struct TCADSetCntSinkPrm {
  /// The name of the size, such as "M5".
  std::string Name;
  std::string Material;
  /// The configuration of the settings file that it comes from, and the position of that in the file.
  std::string CfgName;
  int SettingIdx = 0;
  int CrvCount = 0;
  /// Every lead-in becomes a straight one from the centre.
  bool CheckLead = false;
  std::vector<TCntSinkCirclePrm> Prms;
  DRAVIK_FIELDS(Name, Material, CfgName, SettingIdx, CrvCount, CheckLead, Prms)

  /// Reads the parameter text. Missing keys read as empty, 0 or false; a text that is no JSON object, or has no array
  /// "Curves", gives no circles.
  static TCADSetCntSinkPrm TransFromJson(std::string_view text);
  /// The object that TransFromJson reads.
  TJson TransToJson() const;
  /// The first diameter or lead size that is no number or lies beyond the bound; nothing when all are within it.
  std::optional<double> SizeBeyondBound() const;
};

/// The parameter of "CountersinkToCircle".
struct TCountersinkToCirclePrm {
  /// The exact size name of the countersinks to replace.
  std::string CntSinkType;
  double Radius = 0;
  bool ApplyToSelect = false;
  DRAVIK_FIELDS(CntSinkType, AsLength(Radius), ApplyToSelect)
};

}  // namespace dravik::countersink
