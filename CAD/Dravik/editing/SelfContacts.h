#pragma once

#include "host/geometry/BoxIndex.h"
#include "host/geometry/LABPolyline.h"

namespace dravik::editing {

/// Knows whether a chain meets itself while a few of its segments at a time are exchanged, at the cost of testing only
/// those. The point where one segment ends and another starts is no contact.
class TSelfContacts {
 public:
  explicit TSelfContacts(const TLABPolyline& chain);

  bool Any() const { return FContactCount > 0; }
  /// Each of `removed` is a segment of the chain as it now is.
  void Exchange(const std::vector<TLABSegline>& removed, const std::vector<TLABSegline>& added);

 private:
  struct TEntry {
    TLABSegline Segment;
    /// The entries that it meets; itself, when it makes a loop.
    std::vector<int> Partners;
  };

  void Remove(const TLABSegline& segment);
  void FindPartnersOfNewest();

  std::vector<TEntry> FEntries;
  TBoxIndex FIndex;
  int FContactCount = 0;
};

}  // namespace dravik::editing
