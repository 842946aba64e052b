/*
 * Keeps a list of named factories for commands and one for actions, and makes a new object from
 * the matching factory on each request. Both lists share the templates below for lookup,
 * replacement and the error for an unknown name.
 */
#include "host/view/CommandRegistry.h"

#include <algorithm>

namespace dravik {
namespace {

template <class TEntries>
auto FindByName(TEntries& entries, const std::string& name) {
  return std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.Name == name; });
}

template <class TEntry>
void AddOrReplace(std::vector<TEntry>& entries, TEntry entry) {
  // A replacement keeps the earlier position: registering A, B and A again leaves A, B, with the
  // new factory for A.
  const auto earlier = FindByName(entries, entry.Name);
  if (earlier == entries.end()) {
    entries.push_back(std::move(entry));
  } else {
    *earlier = std::move(entry);
  }
}

template <class TEntry>
auto NewByName(const std::vector<TEntry>& entries, const std::string& name, const std::string& what) {
  const auto entry = FindByName(entries, name);
  if (entry == entries.end()) throw Exception("There is no " + what + " \"" + name + "\".");
  return entry->New();
}

}  // namespace

std::shared_ptr<TCADCommand> TCommandRegistry::NewCommand(const std::string& name) const {
  return NewByName(FCommands, name, "command");
}

std::unique_ptr<TCADAction> TCommandRegistry::NewAction(const std::string& name) const {
  return NewByName(FActions, name, "action");
}

void TCommandRegistry::Register(TCommandEntry entry) { AddOrReplace(FCommands, std::move(entry)); }

void TCommandRegistry::Register(TActionEntry entry) { AddOrReplace(FActions, std::move(entry)); }

TCommandRegistry& CommandRegistry() {
  // Built at the first call, so registrations made during static initialisation find it ready.
  static TCommandRegistry registry;
  return registry;
}

}  // namespace dravik
