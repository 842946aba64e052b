/*
 * Moves the lead-seal parameters between memory, JSON and files, and builds them from a
 * configuration section. Loading and saving descend the same chain: the fill-in-out parameter
 * holds two lists, each list holds size classes, and a class holds its bounds with a gap. The file
 * methods only wrap the JSON ones. The key names bind each load to its save, so a key must be
 * changed on both sides at once.
 */
#include "CAD/Dravik/microjoints/LeadSealParams.h"

#include <nlohmann/json.hpp>

#include "CAD/Dravik/microjoints/ParamFile.h"
#include "host/runtime/JsonText.h"

namespace dravik::microjoints {

// The values are given by position, so they must follow the order in which the fields are
// declared.
void TAutoLeadGapParam::LoadFromJson(const TJson& json) {
  if (!json.is_object()) return;
  *this = {JsonFloat(json, "LeadGapSize"), JsonBool(json, "InnerGapType"), JsonFloat(json, "InnerGapSize")};
}

TJson TAutoLeadGapParam::SaveToJson() const { return RecordToJson(*this); }

void TAutoLeadGapBySize::LoadFromJson(const TJson& json) {
  // Bounds and gap lie side by side in one flat object, so both readers get the same `json`.
  LoadBounds(json);
  FAutoLeadGapParam.LoadFromJson(json);
}

TJson TAutoLeadGapBySize::SaveToJson() const { return SaveBoundsWith(FAutoLeadGapParam.SaveToJson()); }

// The exchange resets every field and hands back the old value, whose classes are then put back
// into the fresh list.
void TAutoLeadGapParamList::InitParam() { Classes = std::exchange(*this, {}).Classes; }

void TAutoLeadGapParamList::LoadFromJson(const TJson& json) {
  if (!json.is_object()) return;
  // A number without an enumerator is kept, and SaveToJson writes the same number back.
  FLeadType = static_cast<TLeadSealType>(JsonInteger(json, "LeadType"));
  FIsOnlyOneLeadGap = JsonBool(json, "IsOnlyOneLeadGap");
  FOnlyOneLeadGapParam.LoadFromJson(JsonMember(json, "BaseLeadGap"));
  // An element that is no object is still read over the blank class, and so stands for a class
  // with the default bounds and gap.
  LoadClasses(JsonMember(json, "LeadGapParams"), {});
  FIsApplyCoedge = JsonBool(json, "IsApplyCoedge");
  FIsApplyUnclosed = JsonBool(json, "IsApplyUnclosed");
  // The odd capital in the key is part of the format, as SaveToJson writes it too. Without the key
  // the flag becomes false, although a new list starts with true.
  FClearLeadGap = JsonBool(json, "CLearLeadGap");
}

TJson TAutoLeadGapParamList::SaveToJson() const {
  return {{"LeadType", static_cast<int>(FLeadType)},
          {"IsOnlyOneLeadGap", FIsOnlyOneLeadGap},
          {"BaseLeadGap", FOnlyOneLeadGapParam.SaveToJson()},
          {"LeadGapParams", SaveClasses()},
          {"IsApplyCoedge", FIsApplyCoedge},
          {"IsApplyUnclosed", FIsApplyUnclosed},
          {"CLearLeadGap", FClearLeadGap}};
}

void TAutoLeadGapParamList::LoadFromFile(const std::filesystem::path& path) { LoadFromJson(ReadParamFile(path)); }

void TAutoLeadGapParamList::SaveToFile(const std::filesystem::path& path) const { WriteParamFile(path, SaveToJson()); }

void TNewSetLeadSealFillInOutParam::LoadFromJson(const TJson& json) {
  // A malformed file arrives here as null and must stop before the classes are cleared below.
  if (!json.is_object()) return;
  FIsAddLeadGap = JsonBool(json, "IsAddLeadGap");
  FIsAddInnerLeadGap = JsonBool(json, "IsAddInnerLeadGap");
  FIsFillInOut = JsonBool(json, "IsFillInOut");
  FIsApplyAll = JsonBool(json, "IsApplyAll");
  FIsApplyCoedge = JsonBool(json, "IsApplyCoedge");
  // Keys are case-sensitive: this one has a capital C, while the key of the lists has a small one.
  FIsApplyUnclosed = JsonBool(json, "IsApplyUnClosed");
  // The list's own load appends, so without this a second load would double the classes. If the
  // member is no object, the list ends up without classes but keeps its other settings.
  FAutoLeadGapParamList.Classes.clear();
  FAutoLeadGapParamList.LoadFromJson(JsonMember(json, "MicroConnectParams"));
  FInnerLeadGapParamList.Classes.clear();
  FInnerLeadGapParamList.LoadFromJson(JsonMember(json, "InnerMicroConnectParams"));
}

TJson TNewSetLeadSealFillInOutParam::SaveToJson() const {
  return {{"IsAddLeadGap", FIsAddLeadGap},
          {"IsAddInnerLeadGap", FIsAddInnerLeadGap},
          {"IsFillInOut", FIsFillInOut},
          {"IsApplyAll", FIsApplyAll},
          {"IsApplyCoedge", FIsApplyCoedge},
          {"IsApplyUnClosed", FIsApplyUnclosed},
          {"MicroConnectParams", FAutoLeadGapParamList.SaveToJson()},
          {"InnerMicroConnectParams", FInnerLeadGapParamList.SaveToJson()}};
}

void TNewSetLeadSealFillInOutParam::LoadFromFile(const std::filesystem::path& path) {
  LoadFromJson(ReadParamFile(path));
}

void TNewSetLeadSealFillInOutParam::SaveToFile(const std::filesystem::path& path) const {
  WriteParamFile(path, SaveToJson());
}

// With OuterSelection 4 and InnerSelection 0, the outer list gets the small and the middle class
// and is switched on. The inner list is switched off, yet still filled with the one class for all
// sizes. FIsNest, FIsApplyAll and FIsApplyCoedge keep their values.
void TNewSetLeadSealFillInOutParam::LoadFromCfg(const TLeadSealConfig& section) {
  const TAutoLeadGapParam gap{.LeadGapSize = section.GapSize};
  const auto fill = [&](TAutoLeadGapParamList& list, int selection) {
    list.FLeadType = section.Kind == 1 ? TLeadSealType::OverCut : TLeadSealType::Gap;
    // GapOf then answers the shared gap. The classes carry the same one, so turning this switch
    // off later changes no size.
    list.FIsOnlyOneLeadGap = true;
    list.FOnlyOneLeadGapParam = gap;
    list.AssignClasses(SelectedSizeClasses(selection, section.FirstBound, section.SecondBound), gap);
  };
  // Without this GetInnerLeadGapParam would answer the outer list, and the inner selection would
  // have no effect.
  FIsFillInOut = true;
  FIsApplyUnclosed = false;
  FIsAddLeadGap = section.OuterSelection > 0;
  FIsAddInnerLeadGap = section.InnerSelection > 0;
  fill(FAutoLeadGapParamList, section.OuterSelection);
  fill(FInnerLeadGapParamList, section.InnerSelection);
}

}  // namespace dravik::microjoints
