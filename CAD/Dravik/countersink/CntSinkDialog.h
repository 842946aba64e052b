#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravik {
class TCADView;
}

/// What a countersink dialog needs beside the settings model.
namespace dravik::countersink {

enum class TSelectedHoles { None = 0, Circles = 1, Countersinks = 2, Both = 3 };

struct TSelectionCheck {
  TSelectedHoles Kind = TSelectedHoles::None;
  /// The holes are all alike, or the user agreed to change them nevertheless.
  bool IsConfirmed = true;
};

/// Looks at what "SetCountersink" would replace, and asks the user when the holes differ in class or size.
TSelectionCheck SetCntSinkCheckSelected(const TCADView& view);

/// The display texts of the ports from 1 to 18.
std::vector<std::string> GetChannelStrs();
/// A port that has no entry gets a text with its number.
std::string MapChannelToStr(int port, const std::vector<std::string>& texts);
/// Port 1 for an unknown text.
int MapStrToChannel(std::string_view text, const std::vector<std::string>& texts);

}  // namespace dravik::countersink
