/*
 * Keeps one table from class names to factories for the whole process; registration fills it, and
 * the other functions list it or create from it.
 */
#include "host/nesting/PathGenerators.h"

#include "containers/OrderedMap.h"
#include "host/runtime/Errors.h"
#include "host/runtime/Text.h"

namespace dravik {
namespace {

// The table is built on first use, so static initializers in other files can register in whatever
// order they run.
TOrderedMap<std::string, TPathGeneratorFactory>& Factories() {
  static TOrderedMap<std::string, TPathGeneratorFactory> factories;
  return factories;
}

}  // namespace

void RegisterPathGenerator(const std::string& className, TPathGeneratorFactory factory) {
  Factories()[className] = std::move(factory);
}

std::vector<std::string> PathGeneratorNames() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Factories()) names.push_back(name);
  return names;
}

std::unique_ptr<IPathGenerator> NewPathGenerator(const std::string& className) {
  if (!Factories().contains(className)) throw Exception(Format("There is no path generator \"{}\".", className));
  return Factories().at(className)();
}

}  // namespace dravik
