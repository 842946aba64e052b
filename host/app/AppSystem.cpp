/*
 * Joins the host and its packages through one object that looks up services by GUID and procedures
 * and objects by name. Each procedure sits behind a wrapper taking std::any, so texts and host
 * objects share one table and one call path, Invoke. Questions travel that path too: Confirm
 * writes the dialog as JSON, "MessageDlg" reads it back, shows the text and answers with a number.
 */
#include "host/app/AppSystem.h"

#include <algorithm>

#include "host/app/AppRegedit.h"
#include "host/app/Environment.h"
#include "host/runtime/JsonText.h"
#include "host/runtime/Log.h"

namespace dravik {

// The lambda for "GetFileName" reads FFileName at each call, so a later SetFileName shows at once.
// Capturing `this` holds because the class cannot be copied.
TAppSystem::TAppSystem() {
  RegisterService<IAppRegeditIntf>(std::make_shared<TAppRegedit>(FRegistry));
  RegisterProc("MessageDlg", [this](std::string_view json) { return std::to_string(RunDialog(json)); });
  RegisterProc("GetFileName", [this](std::string_view) { return FFileName; });
  RegisterProc("CmdLogln", [](std::string_view line) {
    TCerr::W(line);
    return std::string();
  });
}

std::shared_ptr<IInterface> TAppSystem::ExchangeService(std::string_view guid, std::shared_ptr<IInterface> service) {
  auto slot = std::ranges::find(FServices, guid, &TService::Guid);
  // An unknown GUID first gets an empty slot, so that one swap serves adding, replacing and
  // withdrawing. Replacing keeps the place in the order; withdrawing an unknown GUID adds a slot
  // and erases it again.
  if (slot == FServices.end()) slot = FServices.insert(slot, {std::string(guid), nullptr});
  slot->Object.swap(service);
  if (!slot->Object) FServices.erase(slot);
  return service;
}

IInterface* TAppSystem::FindService(std::string_view guid) const {
  const auto slot = std::ranges::find(FServices, guid, &TService::Guid);
  return slot != FServices.end() ? slot->Object.get() : nullptr;
}

std::vector<std::string> TAppSystem::ServiceGuids() const {
  std::vector<std::string> guids;
  for (const TService& service : FServices) guids.push_back(service.Guid);
  return guids;
}

void TAppSystem::RegisterProc(std::string_view name, TProc proc) {
  FProcs[std::string(name)] = [name = std::string(name), proc = std::move(proc)](const std::any& argument) {
    // The cast matches the exact type only. CallProc packs a string_view, while CallProcWith packs
    // a pointer and so ends in EConvertError here.
    const auto* text = std::any_cast<std::string_view>(&argument);
    if (!text) FailProcArgument(name);
    return proc(*text);
  };
}

void TAppSystem::RegisterProc(std::string_view name, std::function<void()> proc) {
  FProcs[std::string(name)] = [proc = std::move(proc)](const std::any&) {
    proc();
    return std::string();
  };
}

std::string TAppSystem::Invoke(std::string_view name, const std::any& argument) const {
  const auto found = FProcs.find(name);
  return found != FProcs.end() ? found->second(argument) : std::string();
}

void TAppSystem::FailProcArgument(std::string_view name) {
  throw EConvertError(Format("The procedure \"{}\" was given the wrong kind of argument.", name));
}

TAppSystem::TObjectFactory TAppSystem::RegisterObject(std::string_view name, TObjectFactory factory) {
  return std::exchange(FObjectFactories[std::string(name)], std::move(factory));
}

std::shared_ptr<IInterface> TAppSystem::MakeObject(std::string_view name) const {
  const auto found = FObjectFactories.find(name);
  // Withdrawing leaves the name in the map with an empty factory, which must not be called.
  return found != FObjectFactories.end() && found->second ? found->second() : nullptr;
}

void TAppSystem::ShowMessage(const std::string& text, TMessageKind kind) const {
  if (FMessageSink) FMessageSink(text, kind);
}

bool TAppSystem::Confirm(const TMessageDialog& dialog) const {
  return TryStrToInt(CallProc("MessageDlg", RecordToText(dialog))) == kDialogConfirmed;
}

int TAppSystem::RunDialog(std::string_view json) const {
  TMessageDialog dialog;
  if (!ReadFieldsFromText(json, dialog.Fields())) FailProcArgument("MessageDlg");
  ShowMessageBox(dialog.Msg);
  // The callback runs after the message was shown. Without one the answer is 6, which Confirm
  // takes as yes.
  return !FOnDialog || FOnDialog(dialog) ? kDialogConfirmed : kDialogCancelled;
}

std::filesystem::path TAppSystem::LocateFile(std::string_view fileName) const {
  return TBraxEnvironment::SettingsPath() / fileName;
}

void TAppSystem::SetLocale(std::optional<TBraxLocaleResource> locale) {
  FLocale = std::move(locale);
  for (const auto& reload : FLocaleProcs) reload();
}

void TAppSystem::RegisterLocaleProc(std::function<void()> proc) {
  // Runs before the procedure is stored, so one that throws here is not registered.
  if (FLocale) proc();
  FLocaleProcs.push_back(std::move(proc));
}

void TAppSystem::ResetSettings() {
  FMessageSink = nullptr;
  FOnDialog = nullptr;
  FParams.Clear();
  FRegistry.Clear();
  FUnitConfig = {};
  FMainSettings = {};
  FFileName.clear();
  DialogSettings().Clear();
  // Comes last, so the locale procedures that it calls find the other settings already reset.
  if (FLocale) SetLocale(std::nullopt);
}

TAppSystem& AppSys() {
  static TAppSystem system;
  return system;
}

}  // namespace dravik
