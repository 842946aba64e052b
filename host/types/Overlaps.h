#pragma once

#include <vector>

#include "host/types/Contacts.h"

namespace dravik {

/// The stretches that a pair shares, ascending on the first segment. Segments that coincide do so until one of them
/// ends, so each stretch runs from one of `endContacts` to another.
std::vector<TOverlap> FindOverlaps(const TSegmentPair& pair, const std::vector<TContact>& endContacts);

}  // namespace dravik
