/*
 * Answers whether a common-line group is dormant and where its cut starts and ends.
 */
#include "host/kernel/VyCoedgeNode.h"

#include <algorithm>

#include "host/kernel/ZorDocPortion.h"

namespace dravik {

bool TVyCoedgeNode::IsDormant() const {
  if (!FPortion) return true;
  // The answer is cached until TVyTopNode resets it, on a member's change of presence or a
  // restore.
  if (!FLacksMember) {
    FLacksMember = std::ranges::any_of(FMembers, [&](const TShapePtr& member) {
      return member->IsDeleted() || !FPortion->GetShapes().Contains(*member);
    });
  }
  return *FLacksMember;
}

TPoint2D TVyCoedgeNode::NodeStart() const {
  const TShapePtr first = FPath.FirstLive();
  // Without a live path shape, the first member answers.
  return (first ? first : FMembers.front())->GetPathStart();
}

TPoint2D TVyCoedgeNode::NodeEnd() const {
  const TShapePtr last = FPath.LastLive();
  return (last ? last : FMembers.back())->GetPathEnd();
}

}  // namespace dravik
