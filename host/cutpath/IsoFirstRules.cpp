#include "host/cutpath/IsoFirstRules.h"

#include <algorithm>

namespace dravik {
namespace {

constexpr double kHullChordTol = 0.01;

int PartIndexOf(const TOriCurve& curve) { return curve.OriShape->Index; }

bool ComesLater(const TOriCurve& curve, int partIdx, const std::set<int>& exempt) {
  return PartIndexOf(curve) > partIdx && !exempt.contains(PartIndexOf(curve));
}

/// Its scrap is still attached when that part's turn comes.
bool BordersOnLaterPart(const TIsoCutPath& iso, int partIdx, const std::set<int>& exempt = {}) {
  return std::ranges::any_of(iso.Members,
                             [&](const TCutPath* member) { return ComesLater(*member->OriCurve, partIdx, exempt); });
}

bool HasHoles(const TOriShape& part) { return !std::ranges::all_of(part.Curves, &TOriCurve::IsOutline); }

/// The two do not cross, so the first point off the loop decides.
bool LiesInside(const TLABPolyline& outline, const TLABPolyline& loop) {
  for (const TLABSegline& segment : outline.Segments()) {
    const TPointRelation relation = loop.RelationWithPoint(segment.PointByParam(0.5), MinFloar);
    if (relation != TPointRelation::OnBoundary) return relation == TPointRelation::Inside;
  }
  return false;
}

}  // namespace

TIsoFirstRules::TIsoFirstRules(const TCutParam& param, const TCutInput& input, IZorCalculator& calculator)
    : FInput(input), FCalculator(calculator) {
  if (!param.Cuts.FIsoFirst) return;
  for (TIsoCutPath& iso : input.IsoCutPaths) {
    // A piece that lies between two iso parts can be cut with only one of them.
    if (std::ranges::any_of(iso.Members, [&](const TCutPath* member) { return IsoOf(*member); })) continue;
    for (const TCutPath* member : iso.Members) FIsoOfMember.emplace(member, &iso);
  }
  if (!param.AlgParams.FDeepEdit) return;
  for (const TOriShape& shape : input.OriShapes) FIslandBoxes.Add(shape.Outline.BoundBox());
  for (const TIsoCutPath& iso : input.IsoCutPaths) {
    for (const TCutPath* member : iso.Members) FIslandBoxes.Remove(PartIndexOf(*member->OriCurve));
  }
}

std::vector<TIsoCutPath*> TIsoFirstRules::AllowedAt(const TOriCurve& curve) {
  std::vector<TIsoCutPath*> allowed;
  for (const TCutPath* path : curve.CutPaths) {
    TIsoCutPath* iso = IsoOf(*path);
    if (path->State.Excluded || !IsKeptForIsoCut(*path) || std::ranges::count(allowed, iso) > 0) continue;
    if (EnclosesLaterPart(*iso, PartIndexOf(curve)) || WouldFreeAPart(*iso, PartIndexOf(curve), allowed)) {
      Refuse(*iso);
    } else {
      allowed.push_back(iso);
    }
  }
  return allowed;
}

bool TIsoFirstRules::IsKeptForIsoCut(const TCutPath& path) const {
  const TIsoCutPath* iso = IsoOf(path);
  return iso && !FRefused.contains(iso);
}

TIsoCutPath* TIsoFirstRules::IsoOf(const TCutPath& path) const {
  const auto found = FIsoOfMember.find(&path);
  return found == FIsoOfMember.end() ? nullptr : found->second;
}

/// Such a part would drop out with the scrap.
bool TIsoFirstRules::EnclosesLaterPart(const TIsoCutPath& iso, int partIdx) const {
  for (const int island : FIslandBoxes.Search(iso.Polyline.BoundBox())) {
    if (island <= partIdx) continue;
    for (const TOriCurve* curve : FInput.OriShapes[island].Curves) {
      if (curve->IsOutline() && LiesInside(FCalculator.GetLABShape(curve->Data), iso.Polyline)) return true;
    }
  }
  return false;
}

/// `allowed` are the iso paths that are cut with the current part in any case.
bool TIsoFirstRules::WouldFreeAPart(const TIsoCutPath& iso, int partIdx,
                                    const std::vector<TIsoCutPath*>& allowed) const {
  std::vector<const TOriCurve*> withoutHoles;
  for (const TCutPath* member : iso.Members) {
    const TOriCurve& outline = *member->OriCurve;
    if (PartIndexOf(outline) <= partIdx || member->PathKind != TCutPathType::Free || IsHeldByOtherOutline(outline)) {
      continue;
    }
    if (HasHoles(*outline.OriShape)) {
      if (WouldFreePartWithHoles(iso, outline, allowed)) return true;
    } else if (std::ranges::count(withoutHoles, &outline) == 0) {
      withoutHoles.push_back(&outline);
    }
  }
  return WouldFreeJoinedParts(iso, std::move(withoutHoles));
}

bool TIsoFirstRules::IsHeldByOtherOutline(const TOriCurve& outline) const {
  return std::ranges::any_of(outline.OriShape->Curves, [&](const TOriCurve* other) {
    return other != &outline && other->IsOutline() &&
           (!other->HasPathOfKind(TCutPathType::Common) || other->UnCutIslCutPathCount() > 0);
  });
}

/// Until its holes are cut, the part must hang on the sheet, on scrap that is still attached, or on a later part.
bool TIsoFirstRules::WouldFreePartWithHoles(const TIsoCutPath& iso, const TOriCurve& outline,
                                            const std::vector<TIsoCutPath*>& allowed) const {
  if (SharesEdgeWithLaterPart(outline)) return false;
  const TVPolyline2D hull = FCalculator.CutPathShape(iso).value_or(TLABPolyline{}).Sample(kHullChordTol).ConvexHull();
  return std::ranges::none_of(outline.GetUnCutIslCutPath(), [&](const TCutPath* piece) {
    const TIsoCutPath* scrap = IsoOf(*piece);
    if (!scrap) return true;
    const bool goesNow = scrap == &iso || std::ranges::count(allowed, scrap) > 0 ||
                         hull.RelationWithPoint(piece->StartPt) == TPointRelation::Inside;
    return !goesNow && BordersOnLaterPart(*scrap, PartIndexOf(outline));
  });
}

/// A lone part without holes is finished when it comes free. Two or more may come free still joined to each other.
bool TIsoFirstRules::WouldFreeJoinedParts(const TIsoCutPath& iso, std::vector<const TOriCurve*> outlines) const {
  std::erase_if(outlines, [&](const TOriCurve* outline) {
    return std::ranges::any_of(outline->GetUnCutIslCutPath(), [&](const TCutPath* piece) { return !IsoOf(*piece); });
  });
  if (outlines.size() < 2) return false;

  TExemptParts enclosed;
  for (const TOriCurve* outline : outlines) enclosed.insert(PartIndexOf(*outline));
  const auto hangsOnNeighbour = [&](const TOriCurve* outline) {
    return !outline->HasPathOfKind(TCutPathType::Common) || SharesEdgeWithLaterPart(*outline, enclosed);
  };
  for (const TOriCurve* outline : outlines) {
    if (hangsOnNeighbour(outline)) enclosed.erase(PartIndexOf(*outline));
  }
  return std::ranges::any_of(outlines, [&](const TOriCurve* outline) {
    return !hangsOnNeighbour(outline) &&
           std::ranges::none_of(outline->GetUnCutIslCutPath(), [&](const TCutPath* piece) {
             return IsoOf(*piece) != &iso && BordersOnLaterPart(*IsoOf(*piece), PartIndexOf(*outline), enclosed);
           });
  });
}

bool TIsoFirstRules::SharesEdgeWithLaterPart(const TOriCurve& outline, const TExemptParts& exempt) const {
  return std::ranges::any_of(outline.GetUnCutCoedgeCutPath(), [&](const TCutPath* segment) {
    const TOriCurveList* sides = FInput.CutPathCoedges.TryGetValue(segment);
    return sides && std::ranges::any_of(*sides, [&](const TOriCurve* side) {
             return side && ComesLater(*side, PartIndexOf(outline), exempt);
           });
  });
}

}  // namespace dravik
