#pragma once

#include <unordered_set>

#include "containers/Collection.h"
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

/// A part that carries its joints on its own curves: not one of a common-line group, nor one that refuses them.
bool IsPlacedPart(const TZorInsert& insert);

/// The live curves of each block and of each live placement of it that is a placed part, at every level of the
/// document. Every placement copies its block, so a part is one and the same wherever it lies: a placement left out
/// would be cut otherwise, and the block would hand its old technology on to the next placement and to the file.
TCurveList CopiesOfParts(const TCADDocument& document, const TCollection<TBlockPtr>& blocks);

}  // namespace dravik::microjoints
