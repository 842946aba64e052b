#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/kernel/Handles.h"
#include "host/kernel/Updatable.h"

namespace dravik {

class TZorObject;

/// Makes shapes and blocks from the names that their XML carries. A later registration replaces an earlier one.
class TZorClassDictionary {
 public:
  using TFactory = std::function<std::shared_ptr<TZorObject>()>;

  template <class T>
  void Add(std::string name) {
    Add(std::move(name), [] { return std::make_shared<T>(); });
  }
  void Add(std::string name, TFactory factory);
  /// Null for an unknown name.
  std::shared_ptr<TZorObject> Create(std::string_view name) const;
  /// In the order of registration.
  std::vector<std::string> Names() const;

 private:
  std::vector<std::pair<std::string, TFactory>> FClasses;
};

/// What shapes and portions have in common: an identity, copying, XML, and removal that can be undone.
class TZorObject : public TUpdatable, public std::enable_shared_from_this<TZorObject> {
 public:
  /// Holds the kernel's own classes from the start.
  static TZorClassDictionary& FClassDict();

  TZorObject() = default;
  TZorObject(const TZorObject&) = delete;
  TZorObject& operator=(const TZorObject&) = delete;

  /// A deep copy: live, unselected and without an owner. See also CloneOf.
  std::shared_ptr<TZorObject> Clone() const;
  /// Takes over the geometry and every attribute of `source`, which is of the same class. This object keeps its
  /// identity, owner, link and node, and its deleted and selected marks.
  void Assign(const TZorObject& source);

  /// A deleted object keeps its place in its collection, for undo; every walk skips it.
  bool IsDeleted() const { return FDeleted; }
  /// Both are idempotent and need no document. Removing deselects.
  void Remove() { SetDeleted(true); }
  void Restore() { SetDeleted(false); }

  /// The name of the XML element, and of the class in the dictionary.
  virtual std::string GetFilerName() const = 0;
  /// An override calls its base first. Loading throws EFileError for content that is malformed.
  virtual void SaveToXmlNode(pugi::xml_node node) const = 0;
  virtual void LoadFromXmlNode(pugi::xml_node node) = 0;

 protected:
  /// An empty object of the same class.
  virtual std::shared_ptr<TZorObject> NewInstance() const = 0;
  /// An override calls its base first, then copies its own state if `dest` is of its class.
  virtual void AssignTo(TZorObject& dest) const = 0;
  /// Assign has filled this object from `source`, which is of its class.
  virtual void Assigned(const TZorObject& /*source*/) {}
  virtual void SetDeleted(bool deleted) { FDeleted = deleted; }

 private:
  bool FDeleted = false;
};

}  // namespace dravik
