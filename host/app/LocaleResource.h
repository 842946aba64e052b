#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace dravik {

/// The translated texts of one language, by section and key.
class TBraxLocaleResource {
 public:
  /// Cleared for the language of the built-in texts, which needs no translation.
  bool Active = true;

  void WriteStr(std::string section, std::string key, std::string text) {
    FTexts[{std::move(section), std::move(key)}] = std::move(text);
  }

  /// The translation, or `fallback` when there is none.
  std::string ReadStr(std::string section, std::string key, std::string_view fallback) const {
    const auto found = FTexts.find({std::move(section), std::move(key)});
    return found != FTexts.end() ? found->second : std::string(fallback);
  }

 private:
  std::map<std::pair<std::string, std::string>, std::string> FTexts;
};

}  // namespace dravik
