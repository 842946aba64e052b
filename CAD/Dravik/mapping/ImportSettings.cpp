#include "CAD/Dravik/mapping/ImportSettings.h"

#include "host/runtime/Errors.h"
#include "host/runtime/Text.h"

namespace dravik::mapping {

TAppSettingSection& ImportSettings() { return DialogSettings().GetDialogSettings("TFrmFileImportOptions"); }

int ReadChoice(const TAppSettingSection& settings, const std::string& key, int fallback) {
  const std::string text = settings.GetString(key);
  if (text.empty()) return fallback;
  const std::optional<int> choice = TryStrToInt(text);
  if (!choice) throw EConvertError(Format(R"(Import setting "{}": expected an integer, found "{}".)", key, text));
  return *choice;
}

}  // namespace dravik::mapping
