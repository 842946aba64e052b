/*
 * Lists what the package has registered, as text for a reader or as JSON with the names alone. The
 * host's own services and classes are noted during static initialisation, and TRegistered, built
 * anew for each listing, takes them off the names present by then. The package must therefore be
 * initialised before either listing is asked for.
 */
#include "runner/output/Listing.h"

#include <nlohmann/json.hpp>

#include "host/app/AppSystem.h"
#include "host/kernel/ZorObject.h"
#include "host/view/CADView.h"
#include "host/view/CommandRegistry.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {
namespace {

using TNames = std::vector<std::string>;

// Taken while the program starts, before it initialises the package.
const TNames kHostServices = AppSys().ServiceGuids();
const TNames kHostClasses = TZorObject::FClassDict().Names();

template <class TEntry>
TNames NamesOf(const std::vector<TEntry>& entries) {
  TNames names;
  for (const TEntry& entry : entries) names.push_back(entry.Name);
  return names;
}

// Works on its own copy and keeps the order of the names that remain.
TNames Without(TNames names, const TNames& others) {
  std::erase_if(names, [&](const std::string& name) { return std::ranges::find(others, name) != others.end(); });
  return names;
}

/// What the package has added to the host's own services and classes.
struct TRegistered {
  // Commands and actions are shown as the registry has them; only services and classes are
  // compared with the host's.
  TNames Commands = NamesOf(CommandRegistry().Commands());
  TNames Actions = NamesOf(CommandRegistry().Actions());
  TNames Services = Without(AppSys().ServiceGuids(), kHostServices);
  TNames ShapeClasses = Without(TZorObject::FClassDict().Names(), kHostClasses);
};

/// A command's description may tell what it was made with, so it is made with the defaults that the listing shows.
std::string DescriptionOf(const std::string& name) {
  // Each command gets an empty document and view of its own. They and the argument are declared
  // before the command, so they are destroyed after it and whatever it refers to in them stays
  // valid.
  TCADDocument document;
  TCADView view(document);
  const TArgument argument = MakeArgument(name, nullptr);
  const std::shared_ptr<TCADCommand> command = CommandRegistry().NewCommand(name);
  command->Create(view, argument.Param);
  return command->GetCommandDesc();
}

std::string CommandText(const std::string& name) {
  const std::string description = DescriptionOf(name);
  const TParameter* parameter = FindParameter(name);
  // A command without a known parameter gets empty defaults, which lead to "none" below; that
  // branch also keeps the null parameter from being dereferenced.
  const std::string defaults = parameter ? parameter->Defaults() : "";
  return Format("  {}{}\n      param: {}\n", name, description.empty() ? "" : ": " + description,
                defaults.empty() ? "none" : Format("{}, by default {}", parameter->Meaning, defaults));
}

std::string SectionText(std::string_view title, const TNames& names) {
  std::string text = Format("\n{}\n", title);
  for (const std::string& name : names) text += Format("  {}\n", name);
  return text;
}

}  // namespace

std::string ListingText() {
  const TRegistered registered;
  std::string text = "Commands\n";
  for (const std::string& name : registered.Commands) text += CommandText(name);
  return text + SectionText("Actions", registered.Actions) + SectionText("Services", registered.Services) +
         SectionText("Shape classes", registered.ShapeClasses);
}

std::string ListingJson() {
  const TRegistered registered;
  // A list of pairs that each begin with a string becomes a JSON object, not an array.
  const TJson json{{"commands", registered.Commands},
                   {"actions", registered.Actions},
                   {"services", registered.Services},
                   {"shapeClasses", registered.ShapeClasses}};
  // The caller prints the text as it is, so the closing line break is added here.
  return json.dump(2) + "\n";
}

}  // namespace dravik::runner
