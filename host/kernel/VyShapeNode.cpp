/*
 * Lists what is cut for one shape: nothing once deleted, an insert's leaves, otherwise the shape
 * itself.
 */
#include "host/kernel/VyShapeNode.h"

namespace dravik {

TZorShapeList TVyShapeNode::GetShapes() const {
  if (FShape->IsDeleted()) return {};
  const TInsertPtr insert = As<TZorInsert>(FShape);
  return insert ? insert->GetLeaves() : TZorShapeList{FShape};
}

}  // namespace dravik
