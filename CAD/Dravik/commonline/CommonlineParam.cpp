/*
 * Loads the common-line settings from the host and adapts the sort settings. The readers pass
 * their field lists to ReadStored, which does nothing when the host offers no reader. Cuts,
 * lead-ins and sorts go back to their defaults first, so no value survives from an earlier read.
 */
#include "CAD/Dravik/commonline/CommonlineParam.h"

#include <utility>

#include "host/app/AppRegedit.h"
#include "host/app/AppSystem.h"
#include "host/kernel/SortParam.h"

namespace dravik::commonline {
namespace {

void ReadStored(std::string_view moduleName, const TFields& fields, const std::vector<std::string>& names = {}) {
  if (auto* reader = AppSys().Supports<IAppRegeditIntf>()) reader->ReadRecord(moduleName, fields, names);
}

}  // namespace

void TCodgeMicroParams::ReadParamsFromReg(std::string_view moduleName, const std::vector<std::string>& names) {
  ReadStored(moduleName, Fields(), names);
}

void TCutParams::ReadParamsFromReg(std::string_view moduleName, const std::vector<std::string>& names) {
  CreateEmpty();
  ReadStored(moduleName, Fields(), names);
  // CreateEmpty has reset the micro-joints along with the rest, which their own reader does not
  // do.
  Micros.ReadParamsFromReg(moduleName, names);
}

void TCodgeLeadlnParams::ReadParamsFromReg(std::string_view moduleName) {
  CreateEmpty();
  ReadStored(moduleName, Fields());
}

void TSortParams::ReadParamsFromReg(std::string_view moduleName) {
  CreateEmpty();
  ReadStored(moduleName, Fields());
}

void TSortParams::SortParamRotateCCW90() {
  SortType = SortTypeRotateCCW90(SortType);
  GridVertical = !GridVertical;
  // A grid of 2 rows and 5 columns becomes one of 5 rows and 2 columns.
  std::swap(HeatDistributedRowCount, HeatDistributedColCount);
  std::swap(TinyMaxWidth, TinyMaxHeight);
}

void TSortParams::SetHeatParam() {
  if (SortType == kHeatStyle) {
    // Call this once per read: a second call finds the resolved style, takes the other branch and
    // clears the skip distance.
    SortType = HeatUniformType != 0 ? kHeatDistributedStyle : kShortestRouteStyle;
  } else {
    HeatSkipDist = 0;
  }
}

void TCoedgeParam::CreateEmpty() {
  TCoedgeParam defaults;
  // The message is rescued before the assignment, which overwrites every other field and also
  // drops the plate pointer.
  defaults.CheckMessage = std::move(CheckMessage);
  *this = std::move(defaults);
}

void TCoedgeParam::ReadParamsFromReg(std::string_view moduleName, const std::vector<std::string>& names) {
  Cuts.ReadParamsFromReg(moduleName, names);
  LeadIns.ReadParamsFromReg(moduleName);
  InnerSorts.ReadParamsFromReg(moduleName);
}

// There is no reset here, because it would wipe the cuts, lead-ins and sorts that
// ReadParamsFromReg may have filled before.
void TCoedgeParam::ReadPathType(std::string_view moduleName) { ReadStored(moduleName, Fields()); }

}  // namespace dravik::commonline
