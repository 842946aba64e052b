/*
 * Translates between members and file numbers through a cached list of the saved members and, for
 * the others, two maps that mirror each other.
 */
#include "host/kernel/MemberNumbers.h"

#include "host/kernel/ShapeXml.h"

namespace dravik {

int TMemberNumbers::NumberOf(const TShapePtr& member) {
  if (const int index = Saved().IndexOf(*member); index >= 0) return index;
  // The map ascends, so its first key is the lowest number in use: with -1 and -5 taken, the next
  // is -6.
  const int unused = FFormerMembers.empty() ? -1 : FFormerMembers.begin()->first - 1;
  const auto [entry, isNew] = FFormerNumbers.try_emplace(member.get(), unused);
  if (isNew) FFormerMembers.emplace(unused, member);
  return entry->second;
}

TShapePtr TMemberNumbers::MemberOf(int number) {
  if (number >= 0) return number < Saved().GetCount() ? Saved().GetShape(number) : nullptr;
  TShapePtr& member = FFormerMembers[number];
  if (!member) {
    // Entered in both maps, so that NumberOf gives the placeholder back the number it was read
    // with.
    member = std::make_shared<TAbsentMember>(number);
    FFormerNumbers.emplace(member.get(), number);
  }
  return member;
}

const TZorShapes& TMemberNumbers::Saved() {
  if (!FSaved || FSavedRevision != FMembers.Revision()) {
    FSaved.emplace(SavedShapes(FMembers));
    FSavedRevision = FMembers.Revision();
  }
  return *FSaved;
}

}  // namespace dravik
