/*
 * Moves the parameters between memory and their stores: JSON, a file that holds the same JSON, and
 * a configuration section. Loading goes down from the switches to the outer and inner lists, then
 * to their classes and rules, and saving mirrors it. LoadFromCfg goes one way only and builds both
 * lists from a single rule.
 */
#include "CAD/Dravik/microjoints/AutoMicroConnectParams.h"

#include <nlohmann/json.hpp>

#include "CAD/Dravik/microjoints/ParamFile.h"
#include "host/runtime/JsonText.h"

namespace dravik::microjoints {

void TAutoMicroBySize::LoadFromJson(const TJson& json) {
  // The bounds and the rule lie side by side in one object, so their keys must not clash.
  LoadBounds(json);
  FAutoMicroConnectParam.LoadFromJson(json);
}

TJson TAutoMicroBySize::SaveToJson() const { return SaveBoundsWith(FAutoMicroConnectParam.SaveToJson()); }

void TAutoMicroConnectParamList::LoadMicroConnectParam(const TJson& json) {
  if (!json.is_object()) return;
  FIsIngoreOriMicroConnect = JsonBool(json, "IsIngoreOriMicroConnect");
  FOnlyOneMicroConnect = JsonBool(json, "OnlyOneMicroConnect");
  LoadClasses(JsonMember(json, "MicroParams"), {{{0, 0}, {0, 0}}});
  // Read even when FOnlyOneMicroConnect is false, as the engine also uses this rule of the outer
  // list for untreated curves.
  FOnlyOneMicroParam.LoadFromJson(JsonMember(json, "BaseMicroParam"));
}

TJson TAutoMicroConnectParamList::SaveMicroConnectParam() const {
  return {{"IsIngoreOriMicroConnect", FIsIngoreOriMicroConnect},
          {"OnlyOneMicroConnect", FOnlyOneMicroConnect},
          {"MicroParams", SaveClasses()},
          {"BaseMicroParam", FOnlyOneMicroParam.SaveToJson()}};
}

void TAutoMicroConnectParams::AssignParam(const TAutoMicroConnectParams& source) {
  // Set aside because the copy overwrites every field: a target with false stays false though the
  // source has true. Fields added later are copied without a change here.
  const bool isApplyAll = FIsApplyAll;
  *this = source;
  FIsApplyAll = isApplyAll;
}

void TAutoMicroConnectParams::LoadFromJson(const TJson& json) {
  if (!json.is_object()) return;
  FIsAddMicroConnect = JsonBool(json, "IsAddMicroConnect");
  FIsAddInnerMicroConnect = JsonBool(json, "IsAddInnerMicroConnect");
  FIsFillInOut = JsonBool(json, "IsFillInOut");
  FIsApplyAll = JsonBool(json, "IsApplyAll");
  FIsApplyCoedge = JsonBool(json, "IsApplyCoedge");
  FIsApplyUnclosed = JsonBool(json, "IsApplyUnClosed");
  FIsCommonLineOneTime = JsonBool(json, "IsCommonLineOneTime");
  // LoadMicroConnectParam appends, so without this a second load of three classes would leave six.
  // If the member is no object, the list ends up without classes but keeps its other fields.
  FAutoMicroConnectParam.Classes.clear();
  FAutoMicroConnectParam.LoadMicroConnectParam(JsonMember(json, "MicroConnectParams"));
  FInnerMicroConnectParam.Classes.clear();
  FInnerMicroConnectParam.LoadMicroConnectParam(JsonMember(json, "InnerMicroConnectParams"));
}

TJson TAutoMicroConnectParams::SaveToJson() const {
  return {{"IsAddMicroConnect", FIsAddMicroConnect},
          {"IsAddInnerMicroConnect", FIsAddInnerMicroConnect},
          {"IsFillInOut", FIsFillInOut},
          {"IsApplyAll", FIsApplyAll},
          {"IsApplyCoedge", FIsApplyCoedge},
          {"IsApplyUnClosed", FIsApplyUnclosed},
          {"IsCommonLineOneTime", FIsCommonLineOneTime},
          {"MicroConnectParams", FAutoMicroConnectParam.SaveMicroConnectParam()},
          {"InnerMicroConnectParams", FInnerMicroConnectParam.SaveMicroConnectParam()}};
}

void TAutoMicroConnectParams::LoadFromFile(const std::filesystem::path& path) { LoadFromJson(ReadParamFile(path)); }

void TAutoMicroConnectParams::SaveToFile(const std::filesystem::path& path) const {
  WriteParamFile(path, SaveToJson());
}

void TAutoMicroConnectParams::LoadFromCfg(const TMicroJointConfig& section) {
  constexpr double kLeastLength = 0.01;
  // Amount 0 becomes 1, and a Distance or Length of 0 becomes 0.01. A Kind other than 1 counts as
  // abAmount. Fields not named here take their defaults, so corners and short segments are not
  // avoided.
  const TAutoMicroConnectParam rule{
      .MiconType = section.Kind == 1 ? TAutoMiconType::abLength : TAutoMiconType::abAmount,
      .Amount = std::max(section.Amount, 1),
      .Distance = std::max(section.Distance, kLeastLength),
      .Length = std::max(section.Length, kLeastLength)};
  const auto fill = [&](TAutoMicroConnectParamList& list, int selection) {
    list.FOnlyOneMicroConnect = true;
    list.FOnlyOneMicroParam = rule;
    list.AssignClasses(SelectedSizeClasses(selection, section.FirstBound, section.SecondBound), rule);
  };
  FIsAddMicroConnect = section.OuterSelection > 0;
  FIsAddInnerMicroConnect = section.InnerSelection > 0;
  // Without this, GetInnerMicroConnectParam would return the outer list, and the classes picked by
  // InnerSelection would have no effect.
  FIsFillInOut = true;
  fill(FAutoMicroConnectParam, section.OuterSelection);
  fill(FInnerMicroConnectParam, section.InnerSelection);
}

}  // namespace dravik::microjoints
