#pragma once

#include "host/app/Settings.h"

namespace dravik::mapping {

inline constexpr const char* kBendingLineLayer = "BendingLine";

/// The choices of the host's import dialog.
TAppSettingSection& ImportSettings();

/// `fallback` for a key that is missing or empty. Any other value that is no integer throws EConvertError, because a
/// default in its place would cut what was meant to be marked or dropped. `settings` are ImportSettings, and the error
/// names the key as one of them.
int ReadChoice(const TAppSettingSection& settings, const std::string& key, int fallback);

}  // namespace dravik::mapping
