#include "CAD/Dravik/microjoints/PartOpener.h"

#include "CAD/Dravik/microjoints/CommonLines.h"
#include "CAD/Dravik/microjoints/RefusesTech.h"
#include "host/kernel/VyNode.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::microjoints {

TZorShapeList TPartOpener::Open(const TZorInsert& part) {
  if (RefusesTech(part)) return {};
  if (const TNodePtr group = CommonLineNodeOf(part))
    return FOpenedGroups.insert(group).second ? group->GetShapes() : TZorShapeList{};
  if (FFlyCuts == TFlyCuts::Skip && part.IsFlyScan()) return {};
  return part.GetShapes().Live();
}

}  // namespace dravik::microjoints
