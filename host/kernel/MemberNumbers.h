#pragma once

#include <map>

#include "host/kernel/ZorPoint.h"
#include "host/kernel/ZorShapes.h"

namespace dravik {

/// What a link leads to when only the member's number is known: the block is not yet found, or the member was deleted
/// before the file was written.
class TAbsentMember : public TZorPoint {
 public:
  explicit TAbsentMember(int number) : FNumber(number) { Remove(); }
  int Number() const { return FNumber; }

 private:
  int FNumber;
};

/// The numbers by which a file links the shapes of inserts to the members of one block. A saved member has its place
/// among the saved members. A former member has a negative number, which keeps its copies related to each other.
class TMemberNumbers {
 public:
  /// No number lies further from 0.
  static constexpr int kLimit = 1'000'000'000;

  explicit TMemberNumbers(const TZorShapes& members) : FMembers(members) {}

  /// Which members are saved also depends on the configuration, so each saving counts them anew.
  void Recount() { FSaved.reset(); }
  int NumberOf(const TShapePtr& member);
  /// Null for a number beyond the saved members.
  TShapePtr MemberOf(int number);

 private:
  const TZorShapes& Saved();

  const TZorShapes& FMembers;
  std::optional<TZorShapes> FSaved;
  std::uint64_t FSavedRevision = 0;
  std::map<int, TShapePtr> FFormerMembers;
  std::unordered_map<const TZorShape*, int> FFormerNumbers;
};

}  // namespace dravik
