#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/app/Interface.h"
#include "host/app/LocaleResource.h"
#include "host/app/Settings.h"
#include "host/app/UnitConfig.h"
#include "host/runtime/Fields.h"
#include "host/runtime/Text.h"

namespace dravik {

enum class TMessageKind {
  Line,   ///< For the message line.
  Modal,  ///< For a message box, with or without a question.
};
using TMessageSink = std::function<void(const std::string& text, TMessageKind kind)>;

/// A question to the user. As JSON it is the argument of the procedure "MessageDlg".
struct TMessageDialog {
  std::string Msg;
  int DlgType = 2;
  std::string Buttons = "mbOK-mbCancel";
  std::string DefaultButton = "mbOk";
  DRAVIK_FIELDS(Msg, DlgType, Buttons, DefaultButton)
};

/// What "MessageDlg" answers.
inline constexpr int kDialogCancelled = 2;
inline constexpr int kDialogConfirmed = 6;

/// True confirms.
using TDialogCallback = std::function<bool(const TMessageDialog& dialog)>;

struct TMainSettings {
  /// The message line understands markup for bold and coloured text.
  bool RichMessages = false;
  /// The name under which the application is sold. Some products offer fewer channel ports.
  std::string ProductName = "Dravik";
};

/// The application object, reached as AppSys(). It is where the host and its packages meet without including each
/// other: one side registers a service, a procedure or an object, the other asks for it and copes when it is absent.
/// A later registration replaces an earlier one.
///
/// It offers IAppRegeditIntf and three procedures itself: "MessageDlg", "GetFileName" (the open drawing's file) and
/// "CmdLogln" (writes its argument to the error log).
class TAppSystem {
 public:
  /// Takes a text, which is a JSON object where the arguments have names, and answers a text.
  using TProc = std::function<std::string(std::string_view argument)>;
  using TObjectFactory = std::function<std::shared_ptr<IInterface>()>;

  TAppSystem();
  TAppSystem(const TAppSystem&) = delete;
  TAppSystem& operator=(const TAppSystem&) = delete;

  // Services

  /// Returns the service that it replaces. Null withdraws the service.
  template <CInterface I>
  std::shared_ptr<I> RegisterService(std::type_identity_t<std::shared_ptr<I>> service) {
    return std::dynamic_pointer_cast<I>(ExchangeService(I::kGuid, std::move(service)));
  }
  /// Null when nobody offers the interface.
  template <CInterface I>
  I* Supports() const {
    return dynamic_cast<I*>(FindService(I::kGuid));
  }
  /// In the order of registration.
  std::vector<std::string> ServiceGuids() const;

  // Procedures

  void RegisterProc(std::string_view name, TProc proc);
  /// A procedure without arguments. It passes over whatever it is given.
  void RegisterProc(std::string_view name, std::function<void()> proc);
  /// A procedure that takes a host object. Calling it with anything but a T throws EConvertError.
  template <class T>
  void RegisterProc(std::string_view name, std::type_identity_t<std::function<void(T&)>> proc) {
    FProcs[std::string(name)] = [name = std::string(name), proc = std::move(proc)](const std::any& argument) {
      T* const* object = std::any_cast<T*>(&argument);
      if (!object) FailProcArgument(name);
      proc(**object);
      return std::string();
    };
  }

  bool HasProc(std::string_view name) const { return FProcs.contains(name); }
  /// The answer; empty when there is no such procedure.
  std::string CallProc(std::string_view name, std::string_view argument = {}) const { return Invoke(name, argument); }
  /// Hands the procedure a host object; does nothing when there is no such procedure.
  template <class T>
  void CallProcWith(std::string_view name, T& object) const {
    Invoke(name, &object);
  }

  // Objects by name

  /// An empty factory withdraws the name. Returns the factory that it replaces.
  TObjectFactory RegisterObject(std::string_view name, TObjectFactory factory);
  /// What the factory of that name gives; null when there is none or the object does not answer I.
  template <class I>
  std::shared_ptr<I> GetObject(std::string_view name) const {
    return std::dynamic_pointer_cast<I>(MakeObject(name));
  }

  // Messages and dialogs

  /// Without a sink, messages are dropped. Returns the sink that it replaces.
  TMessageSink SetMessageSink(TMessageSink sink) { return std::exchange(FMessageSink, std::move(sink)); }
  /// Without a callback, every question is confirmed. Returns the callback that it replaces.
  TDialogCallback SetDialogCallback(TDialogCallback callback) { return std::exchange(FOnDialog, std::move(callback)); }

  void ShowMessage(const std::string& text, TMessageKind kind = TMessageKind::Line) const;
  void ShowMsg(const std::string& text) const { ShowMessage(text); }
  template <class... T>
  void ShowMsgFmt(std::string_view pattern, const T&... args) const {
    ShowMessage(Format(pattern, args...));
  }
  /// The modal message box.
  void ShowMessageBox(const std::string& text) const { ShowMessage(text, TMessageKind::Modal); }
  /// Asks through the procedure "MessageDlg"; true when the user confirmed.
  bool Confirm(const TMessageDialog& dialog) const;

  // Parameters and settings

  bool GetParamBool(std::string_view name, bool fallback) const { return FParams.GetBoolean(name, fallback); }
  TAppSettingSection& Params() { return FParams; }
  /// The stored settings behind IAppRegeditIntf: one section per module.
  TSettingsStore& Registry() { return FRegistry; }
  TUnitConfig& UnitConfig() { return FUnitConfig; }
  TMainSettings& MainSettings() { return FMainSettings; }

  /// The file of the open drawing.
  void SetFileName(std::string fileName) { FFileName = std::move(fileName); }
  /// The full path that the settings file of that name, such as "Mixture.mmo", has or would have.
  std::filesystem::path LocateFile(std::string_view fileName) const;

  // Language

  /// Null while the built-in texts are in use.
  const TBraxLocaleResource* Locale() const { return FLocale ? &*FLocale : nullptr; }
  /// Changes the language and calls every locale procedure.
  void SetLocale(std::optional<TBraxLocaleResource> locale);
  /// `proc` reloads a string table. It is also called at once when a language is already set.
  void RegisterLocaleProc(std::function<void()> proc);

  /// Puts the parameters, the settings, DialogSettings(), the language and the callbacks back to their defaults.
  /// Registrations stay.
  void ResetSettings();

 private:
  using TAnyProc = std::function<std::string(const std::any& argument)>;

  std::shared_ptr<IInterface> ExchangeService(std::string_view guid, std::shared_ptr<IInterface> service);
  IInterface* FindService(std::string_view guid) const;
  std::string Invoke(std::string_view name, const std::any& argument) const;
  [[noreturn]] static void FailProcArgument(std::string_view name);
  std::shared_ptr<IInterface> MakeObject(std::string_view name) const;
  int RunDialog(std::string_view json) const;

  struct TService {
    std::string Guid;
    std::shared_ptr<IInterface> Object;
  };
  std::vector<TService> FServices;
  std::map<std::string, TAnyProc, std::less<>> FProcs;
  std::map<std::string, TObjectFactory, std::less<>> FObjectFactories;
  std::vector<std::function<void()>> FLocaleProcs;

  TMessageSink FMessageSink;
  TDialogCallback FOnDialog;
  TAppSettingSection FParams;
  TSettingsStore FRegistry;
  TUnitConfig FUnitConfig;
  TMainSettings FMainSettings;
  std::string FFileName;
  std::optional<TBraxLocaleResource> FLocale;
};

TAppSystem& AppSys();

}  // namespace dravik
