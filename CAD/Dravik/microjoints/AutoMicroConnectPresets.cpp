/*
 * Keeps the presets in three containers: the order of the names, the working set of each name, and
 * the saved copy of each working set. A name is in FStringList exactly when it is in
 * FAutoMicroDic, so adding, renaming and deleting touch both. Edits reach the file only through
 * SaveData, because SaveToJson writes the saved copies.
 */
#include "CAD/Dravik/microjoints/AutoMicroConnectPresets.h"

#include <nlohmann/json.hpp>

#include "CAD/Dravik/microjoints/ParamFile.h"
#include "host/runtime/JsonText.h"
#include "host/runtime/Text.h"

namespace dravik::microjoints {

TAutoMicroConnectParamsList::TWorkingSet TAutoMicroConnectParamsList::Find(const std::string& name) const {
  const auto found = FAutoMicroDic.find(name);
  return found == FAutoMicroDic.end() ? nullptr : found->second;
}

std::optional<std::string> TAutoMicroConnectParamsList::UniqueName(const std::string& wanted) const {
  constexpr int kLastNumber = 100;
  // Number 0 stands for the bare name. With "A" and "A1" taken, the result is "A2"; after "A100"
  // it gives up.
  for (int number = 0; number <= kLastNumber; ++number) {
    std::string name = number == 0 ? wanted : wanted + std::to_string(number);
    if (!FAutoMicroDic.contains(name)) return name;
  }
  return std::nullopt;
}

std::optional<TAutoMicroConnectParamsList::TAdded> TAutoMicroConnectParamsList::AddOneData(const std::string& name,
                                                                                           const TWorkingSet& params) {
  Assert(params != nullptr, "A preset needs parameters.");
  const auto unique = UniqueName(name);
  if (!unique) return std::nullopt;
  FStringList.push_back(*unique);
  FAutoMicroDic.emplace(*unique, params);
  // AssignParam skips FIsApplyAll and a new entry starts from the defaults, so the saved copy has
  // false there whatever the working set holds.
  FParamDic[params].AssignParam(*params);
  return TAdded{*unique, CountOf(FAutoMicroDic)};
}

bool TAutoMicroConnectParamsList::ChangeName(const std::string& oldName, const std::string& newName) {
  if (SameText(oldName, newName) || !FAutoMicroDic.contains(oldName)) return true;
  // The old name still counts as taken: renaming "B1" to "B" while another preset is "B" gives
  // "B2". It comes before the extraction, so a failure leaves the preset in place.
  const auto unique = UniqueName(newName);
  if (!unique) return false;
  auto entry = FAutoMicroDic.extract(oldName);
  *std::ranges::find(FStringList, entry.key()) = *unique;
  // The other overload passes an element of FStringList as `oldName`, which the line above has
  // just overwritten, so `oldName` must not be read from here on.
  entry.key() = *unique;
  FAutoMicroDic.insert(std::move(entry));
  return true;
}

bool TAutoMicroConnectParamsList::ChangeName(const std::string& newName, const TWorkingSet& params) {
  // A set that was added under two names is renamed under the first.
  const auto name = std::ranges::find_if(FStringList, [&](const std::string& known) { return Find(known) == params; });
  return name != FStringList.end() && ChangeName(*name, newName);
}

bool TAutoMicroConnectParamsList::DeleData(const std::string& name) {
  // The saved copy stays in FParamDic, so a set still in use can be committed or discarded after
  // its preset is gone.
  if (FAutoMicroDic.erase(name) > 0) FStringList.erase(std::ranges::find(FStringList, name));
  return true;
}

void TAutoMicroConnectParamsList::SaveData(const TWorkingSet& params) {
  if (const auto saved = FParamDic.find(params); saved != FParamDic.end()) saved->second.AssignParam(*params);
}

void TAutoMicroConnectParamsList::notSaveData(const TWorkingSet& params) const {
  if (const auto saved = FParamDic.find(params); saved != FParamDic.end()) params->AssignParam(saved->second);
}

void TAutoMicroConnectParamsList::LoadFromJson(const TJson& array) {
  if (!array.is_array()) return;
  FStringList.clear();
  FAutoMicroDic.clear();
  for (const TJson& element : array) LoadOneItem(element);
}

void TAutoMicroConnectParamsList::LoadOneItem(const TJson& json) {
  const std::string name = JsonString(json, "Name");
  if (name.empty()) return;
  const auto params = std::make_shared<TAutoMicroConnectParams>();
  params->LoadFromJson(JsonMember(json, "Params"));
  // Added only once it is loaded, since AddOneData takes the saved copy at that moment. A repeated
  // name gets a number.
  AddOneData(name, params);
}

TJson TAutoMicroConnectParamsList::SaveToJson() const {
  TJson array = TJson::array();
  for (const std::string& name : FStringList)
    array.push_back({{"Name", name}, {"Params", FParamDic.at(Find(name)).SaveToJson()}});
  return array;
}

void TAutoMicroConnectParamsList::LoadFromFile(const std::filesystem::path& path) { LoadFromJson(ReadParamFile(path)); }

void TAutoMicroConnectParamsList::SaveToFile(const std::filesystem::path& path) const {
  WriteParamFile(path, SaveToJson(), TJsonLayout::Indented);
}

}  // namespace dravik::microjoints
