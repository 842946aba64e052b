#include "host/cutpath/PartHolds.h"

#include <algorithm>
#include <set>

#include "containers/OrderedMap.h"

namespace dravik {
namespace {

using enum TPieceHold::TBeyond;
/// Parts that do not count as coming later.
using TExemptParts = std::set<int>;

bool IsLastOf(const std::vector<int>& parts, int partIdx, const TExemptParts& exempt) {
  return std::ranges::all_of(parts, [&](int other) { return other <= partIdx || exempt.contains(other); });
}

/// The outline has common edges, and shares none of them with a later part.
bool IsCurrPartLastCutInCommon(const TOutlineHolds& outline, const TExemptParts& exempt) {
  return outline.Neighbours && IsLastOf(*outline.Neighbours, outline.PartIdx, exempt);
}

bool IsCurrPartLastCutInIsoPart(const TPieceHold& piece, int partIdx, const TExemptParts& exempt = {}) {
  return piece.Beyond == ThisScrap || IsLastOf(piece.ScrapParts, partIdx, exempt);
}

/// The outline still shares a common edge with a later part.
bool IsOnlyCommonEdgePartCanIsoFirst(const TOutlineHolds& outline) {
  return outline.Neighbours && !IsLastOf(*outline.Neighbours, outline.PartIdx, {});
}

/// Until its holes are cut, the part must hang on a later part or on scrap that is still attached.
bool WouldFreePartWithHoles(const TOutlineHolds& outline, const std::function<bool(TPoint2D)>& isInHull) {
  const auto holdsNothing = [&](const TPieceHold& piece) {
    return piece.Beyond == ScrapCutFirst || IsCurrPartLastCutInIsoPart(piece, outline.PartIdx) ||
           isInHull(piece.StartPt);
  };
  return !IsOnlyCommonEdgePartCanIsoFirst(outline) && std::ranges::all_of(outline.Pieces, holdsNothing);
}

/// A lone part without holes is finished when it comes free. Two or more may come free still joined to each other.
bool IsNoHoleIslPartCanFirst(const TOrderedMap<int, const TOutlineHolds*>& noHole) {
  if (noHole.size() < 2) return true;
  TExemptParts exempt;
  for (const auto& [partIdx, outline] : noHole) exempt.insert(partIdx);
  for (const auto& [partIdx, outline] : noHole) {
    if (!IsCurrPartLastCutInCommon(*outline, exempt)) exempt.erase(partIdx);
  }
  return std::ranges::none_of(noHole, [&](const auto& part) {
    const auto holdsNothing = [&](const TPieceHold& piece) {
      return IsCurrPartLastCutInIsoPart(piece, part.first, exempt);
    };
    return IsCurrPartLastCutInCommon(*part.second, exempt) && std::ranges::all_of(part.second->Pieces, holdsNothing);
  });
}

}  // namespace

bool WouldFreeAPart(const std::vector<TOutlineHolds>& outlines, const std::function<bool(TPoint2D)>& isInHull) {
  TOrderedMap<int, const TOutlineHolds*> noHole;
  for (const TOutlineHolds& outline : outlines) {
    if (std::ranges::count(outline.Pieces, Sheet, &TPieceHold::Beyond) > 0) continue;
    if (!outline.HasHoles) {
      noHole[outline.PartIdx] = &outline;
    } else if (WouldFreePartWithHoles(outline, isInHull)) {
      return true;
    }
  }
  return !IsNoHoleIslPartCanFirst(noHole);
}

}  // namespace dravik
