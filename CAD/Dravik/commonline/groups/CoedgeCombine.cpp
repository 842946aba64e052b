/*
 * Turns a selection of shapes into shared cutting paths by way of their matching sides.
 * TryCoedgeCombine stores the sources, breaks them into curves, collects the side matches in
 * FMatchList and then builds one group for each connected set of couples. SourceIndex ties these
 * steps together: it is the position in FSrcShapes, and ConnectedCouples uses it as the part
 * number. FSrcShapes must therefore be set before the matching and keep its order until the groups
 * are built.
 */
#include "CAD/Dravik/commonline/groups/CoedgeCombine.h"

#include <algorithm>
#include <array>
#include <utility>

#include "CAD/Dravik/commonline/groups/CTypeGroup.h"
#include "CAD/Dravik/commonline/groups/SinglePartCoedgeGroup.h"
#include "CAD/Dravik/commonline/groups/UnicursalGroup.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::commonline::groups {
namespace {

TRefShapes ExpandShapes(const TZorShapeList& sources) {
  TRefShapes refs;
  for (int i = 0; i < CountOf(sources); ++i) {
    const TShapePtr& source = sources[i];
    if (const TCurvePtr curve = As<TZorCurve>(source)) {
      refs.push_back({curve->GetCompensationPathIfExist(), curve, source, nullptr, i});
    } else if (const TInsertPtr insert = As<TZorInsert>(source); insert && insert->GetBlock()) {
      // The pieces of one insert share this list and the index i. They count as one part, and a
      // piece removed through one ref is gone for the others too.
      const auto pieces = std::make_shared<TZorShapes>();
      insert->ExplodeTo(*pieces);
      for (const TCurvePtr& piece : pieces->LiveCurves())
        refs.push_back({piece->GetCompensationPathIfExist(), piece, source, pieces, i});
    }
  }
  return refs;
}

/// The indices of the couples, in the sets that shared parts connect. Each set is in depth-first order from its first
/// couple, and a couple claims all its neighbours before the first of them is followed.
std::vector<std::vector<int>> ConnectedCouples(const TMatchList& couples, int partCount) {
  const auto partsOf = [&](int couple) {
    return std::array{couples[couple].SideA.Ref().SourceIndex, couples[couple].SideB.Ref().SourceIndex};
  };
  std::vector<std::vector<int>> couplesOfPart(partCount);
  for (int couple = 0; couple < CountOf(couples); ++couple) {
    for (const int part : partsOf(couple)) couplesOfPart[part].push_back(couple);
  }

  std::vector<std::vector<int>> sets;
  std::vector<char> isClaimed(couples.size());
  for (int seed = 0; seed < CountOf(couples); ++seed) {
    if (std::exchange(isClaimed[seed], true)) continue;
    std::vector<int>& set = sets.emplace_back();
    for (std::vector<int> stack{seed}; !stack.empty();) {
      set.push_back(stack.back());
      stack.pop_back();
      const int waiting = CountOf(stack);
      for (const int part : partsOf(set.back())) {
        // Emptying the list as it is taken means that a part's couples are scanned only once.
        // Couples 0 (parts 0 and 1), 1 (parts 1 and 2) and 2 (parts 3 and 4) give the sets {0, 1}
        // and {2}: part 1 leads from couple 0 to couple 1, and nothing leads to couple 2.
        for (const int linked : std::exchange(couplesOfPart[part], {})) {
          if (!std::exchange(isClaimed[linked], true)) stack.push_back(linked);
        }
      }
      // Only the couples just pushed are sorted, highest first, so the lowest index is popped next
      // while older ones wait beneath.
      std::sort(stack.begin() + waiting, stack.end(), std::greater{});
    }
  }
  return sets;
}

}  // namespace

bool TCoedgeCombine::TryCoedgeCombine(const TZorShapeList& sources, TCommonResults& results) {
  FSrcShapes = sources;
  if (PrepareEditRecords()) GroupMatchLines(results);
  return !results.empty();
}

TInsertPtr TCoedgeCombine::CreateInsert() const { return std::make_shared<TZorCADInsert>(); }

bool TCoedgeCombine::PrepareEditRecords() {
  TSideLineList sideLines;
  sideLines.SearchSideLines(ExpandShapes(FSrcShapes));
  // The epsilon puts the limit just under 1 mm, in line with sides having to lie nearer than that.
  FMatchList = sideLines.FindMatches(kCommonSideDistance - kDefaultEpsilon);
  return !FMatchList.empty();
}

void TCoedgeCombine::GroupMatchLines(TCommonResults& results) {
  for (const std::vector<int>& couples : ConnectedCouples(FMatchList, CountOf(FSrcShapes))) {
    const std::unique_ptr<TCoEdgeGroup> group = GetCommonGroup();
    // The path type is the same for every set, so a null group ends the whole loop.
    if (!group) return;
    for (const int couple : couples) group->AddMatch(FMatchList[couple]);
    group->CoedgeCombine();
    for (const TRefShape& ref : group->RefShapes()) {
      // By the time BuildResult runs, the shared list holds only pieces that no group has taken so
      // far.
      if (ref.AttatchShapes) ref.AttatchShapes->Remove(*ref.OrgCurve);
    }
    results.push_back(group->BuildResult({0, 0}));
  }
}

std::unique_ptr<TCoEdgeGroup> TCoedgeCombine::GetCommonGroup() const {
  switch (FPathType) {
    case TCoedgePathType::Snake: return std::make_unique<TSnakeCoedgeGroup>(*this);
    case TCoedgePathType::OneStroke: return std::make_unique<TUnicursalGroup>(*this);
    case TCoedgePathType::SinglePart: return std::make_unique<TSinglePartCoedgeGroup>(*this);
    case TCoedgePathType::CType: return std::make_unique<TCTypeGroup>(*this);
  }
  return nullptr;
}

}  // namespace dravik::commonline::groups
