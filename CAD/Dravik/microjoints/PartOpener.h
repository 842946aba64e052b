#pragma once

#include <unordered_set>

#include "host/kernel/Handles.h"

namespace dravik::microjoints {

/// Opens placed parts, one after the other, to the shapes that carry their joints.
class TPartOpener {
 public:
  enum class TFlyCuts { Skip, Open };

  explicit TPartOpener(TFlyCuts flyCuts) : FFlyCuts(flyCuts) {}

  /// The live shapes of the part, or the path of its common-line group, which only the first member yields. Nothing
  /// for a part that refuses technology. Nested inserts are not opened.
  TZorShapeList Open(const TZorInsert& part);

 private:
  TFlyCuts FFlyCuts;
  std::unordered_set<TNodePtr> FOpenedGroups;
};

}  // namespace dravik::microjoints
