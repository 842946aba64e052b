/*
 * Maps class names to factories and copies objects without knowing their class. Clone and Assign
 * share the same two steps: the source's AssignTo writes its state into the destination, then the
 * destination's Assigned hook runs.
 */
#include "host/kernel/ZorObject.h"

#include <algorithm>
#include <typeinfo>

#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPoint.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/kernel/ZorText.h"

namespace dravik {
namespace {

// Builds one throwaway object of each class to ask for its name, so each T needs a default
// constructor. They are registered from left to right.
template <class... T>
TZorClassDictionary DictionaryOf() {
  TZorClassDictionary dictionary;
  (dictionary.Add<T>(T().GetFilerName()), ...);
  return dictionary;
}

}  // namespace

void TZorClassDictionary::Add(std::string name, TFactory factory) {
  const auto known = std::ranges::find_if(FClasses, [&](const auto& entry) { return entry.first == name; });
  if (known == FClasses.end()) {
    FClasses.emplace_back(std::move(name), std::move(factory));
  } else {
    // Replacing the factory in place keeps the name's position in Names.
    known->second = std::move(factory);
  }
}

std::shared_ptr<TZorObject> TZorClassDictionary::Create(std::string_view name) const {
  for (const auto& [className, factory] : FClasses) {
    if (className == name) return factory();
  }
  return nullptr;
}

std::vector<std::string> TZorClassDictionary::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : FClasses) names.push_back(entry.first);
  return names;
}

TZorClassDictionary& TZorObject::FClassDict() {
  // Built on the first call, so it can be used even while other static objects are being
  // initialised.
  static TZorClassDictionary dictionary = DictionaryOf<TZorLine, TZorArc, TZorCircle, TZorLwPolyline, TZorPolyBezier,
                                                       TZorPoint, TZorText, TZorInsert, TZorBlock>();
  return dictionary;
}

std::shared_ptr<TZorObject> TZorObject::Clone() const {
  std::shared_ptr<TZorObject> clone = NewInstance();
  AssignTo(*clone);
  clone->Assigned(*this);
  return clone;
}

void TZorObject::Assign(const TZorObject& source) {
  if (&source == this) return;
  // The dynamic classes must match exactly; a derived class does not pass for its base.
  Assert(typeid(source) == typeid(*this), "Only an object of the same class can be assigned.");
  source.AssignTo(*this);
  Assigned(source);
}

}  // namespace dravik
