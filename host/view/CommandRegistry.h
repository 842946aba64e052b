#pragma once

#include <memory>

#include "host/view/CADCommand.h"

namespace dravik {

/// A menu entry. It only starts commands.
class TCADAction {
 public:
  virtual ~TCADAction() = default;

  virtual bool StateEnable(TCADView& /*view*/) const { return true; }
  virtual void ExecuteView(TCADView& view) = 0;
};

// The kinds of drawing in whose menus a command is offered, as bits. They never refuse a start.
inline constexpr unsigned SupportNestPartAttribute = 1;
inline constexpr unsigned SupportNestResultAttribute = 2;
inline constexpr unsigned SupportNestPlateAttribute = 4;

/// The commands and actions by their exact names. A later registration replaces an earlier one.
class TCommandRegistry {
 public:
  struct TCommandEntry {
    std::string Name;
    unsigned Attributes = 0;
    std::function<std::shared_ptr<TCADCommand>()> New;
  };
  struct TActionEntry {
    std::string Name;
    std::function<std::unique_ptr<TCADAction>()> New;
  };

  template <class TCommand>
  void RegisterCommand(std::string name, unsigned attributes = 0) {
    Register({std::move(name), attributes, [] { return std::make_shared<TCommand>(); }});
  }
  template <class TAction>
  void RegisterAction(std::string name) {
    Register(TActionEntry{std::move(name), [] { return std::make_unique<TAction>(); }});
  }

  /// In the order of registration.
  const std::vector<TCommandEntry>& Commands() const { return FCommands; }
  const std::vector<TActionEntry>& Actions() const { return FActions; }

  /// Both throw for a name that is not registered.
  std::shared_ptr<TCADCommand> NewCommand(const std::string& name) const;
  std::unique_ptr<TCADAction> NewAction(const std::string& name) const;

 private:
  void Register(TCommandEntry entry);
  void Register(TActionEntry entry);

  std::vector<TCommandEntry> FCommands;
  std::vector<TActionEntry> FActions;
};

TCommandRegistry& CommandRegistry();

}  // namespace dravik
