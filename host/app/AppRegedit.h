#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/app/Interface.h"
#include "host/app/Settings.h"
#include "host/runtime/Fields.h"

namespace dravik {

/// Reads stored settings into parameter records. The host offers it from the start, over AppSys().Registry().
struct IAppRegeditIntf : IInterface {
  static constexpr std::string_view kGuid = "{B2B87A68-3C8D-40D4-8B3A-83DDF78B3452}";

  /// Sets each plain field for which the section holds a suitable value under the field's name. A list of `names`
  /// that is not empty limits this to those fields. Records within the record are left to a call of their own.
  virtual void ReadRecord(std::string_view section, const TFields& fields, const std::vector<std::string>& names) = 0;
};

/// Serves the records from a settings store, which must outlive it.
class TAppRegedit final : public IAppRegeditIntf {
 public:
  explicit TAppRegedit(TSettingsStore& store) : FStore(store) {}

  void ReadRecord(std::string_view section, const TFields& fields, const std::vector<std::string>& names) override;

 private:
  TSettingsStore& FStore;
};

}  // namespace dravik
