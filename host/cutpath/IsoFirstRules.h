#pragma once

#include <unordered_set>

#include "host/cutpath/CutIntf.h"
#include "host/cutpath/PartHolds.h"

namespace dravik {

/// Decides which iso parts are cut in one stroke when the walk first meets them. That is allowed unless it leaves a
/// part with nothing to hold it while it still has something to be cut. Without Cuts.FIsoFirst it knows no iso parts.
class TIsoFirstRules {
 public:
  TIsoFirstRules(const TCutParam& param, const TCutInput& input, IZorCalculator& calculator);

  /// The iso paths along `curve`, the one about to be cut, that may be cut with it. The others are refused.
  std::vector<TIsoCutPath*> AllowedAt(const TOriCurve& curve);
  /// From now on its members are cut one by one, with their parts.
  void Refuse(const TIsoCutPath& iso) { FRefused.insert(&iso); }
  /// The path belongs to an iso path that is not refused, so no over-cut may shorten it.
  bool IsKeptForIsoCut(const TCutPath& path) const;

 private:
  TIsoCutPath* IsoOf(const TCutPath& path) const;
  bool EnclosesLaterPart(const TIsoCutPath& iso, int partIdx) const;
  bool WouldFreeAPart(const TIsoCutPath& iso, int partIdx, const std::vector<TIsoCutPath*>& allowed) const;
  bool IsHeldByOtherOutline(const TOriCurve& outline) const;
  TOutlineHolds HoldsOf(const TOriCurve& outline, const TIsoCutPath& iso,
                        const std::vector<TIsoCutPath*>& allowed) const;
  TPieceHold HoldAcross(const TCutPath& piece, const TIsoCutPath& iso, const std::vector<TIsoCutPath*>& allowed) const;
  std::vector<int> NeighboursOf(const TOriCurve& outline) const;

  const TCutInput& FInput;
  IZorCalculator& FCalculator;
  std::unordered_map<const TCutPath*, TIsoCutPath*> FIsoOfMember;
  std::unordered_set<const TIsoCutPath*> FRefused;
  /// By the index of the part: the boxes of those that border on no iso part, and so may lie inside one.
  TBoxIndex FIslandBoxes;
};

}  // namespace dravik
