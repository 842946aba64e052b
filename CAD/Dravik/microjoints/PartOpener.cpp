/*
 * Decides which shapes stand for a placed part when joints are set, and gathers the curves that
 * must be treated alike for a set of blocks. Members of a common-line group are kept apart, as
 * their joints lie on the group's path.
 */
#include "CAD/Dravik/microjoints/PartOpener.h"

#include "CAD/Dravik/microjoints/CommonLines.h"
#include "CAD/Dravik/microjoints/RefusesTech.h"
#include "host/kernel/CADDocument.h"
#include "host/kernel/VyNode.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::microjoints {

TZorShapeList TPartOpener::Open(const TZorInsert& part) {
  // Tested before the group, so that a refusing member does not use up the group's single turn.
  if (RefusesTech(part)) return {};
  // The set lasts as long as the opener, so a group is opened once per opener and its later
  // members yield nothing.
  if (const TNodePtr group = CommonLineNodeOf(part))
    return FOpenedGroups.insert(group).second ? group->GetShapes() : TZorShapeList{};
  if (FFlyCuts == TFlyCuts::Skip && part.IsFlyScan()) return {};
  return part.GetShapes().Live();
}

bool IsPlacedPart(const TZorInsert& insert) {
  return insert.GetBlock() && !RefusesTech(insert) && !CommonLineNodeOf(insert);
}

TCurveList CopiesOfParts(const TCADDocument& document, const TCollection<TBlockPtr>& blocks) {
  TCurveList copies;
  // The block's own curves are taken even if none of its placements qualifies.
  for (const TBlockPtr& block : blocks) std::ranges::copy(block->GetShapes().LiveCurves(), std::back_inserter(copies));
  for (const TInsertPtr& placement : InsertsPlacing(document, blocks)) {
    if (placement->IsDeleted() || !IsPlacedPart(*placement)) continue;
    std::ranges::copy(placement->GetShapes().LiveCurves(), std::back_inserter(copies));
  }
  return copies;
}

}  // namespace dravik::microjoints
