/*
 * Decides which iso cuts may be made together with the part that is being cut. The constructor
 * maps member paths to their iso path, and the other methods work from that map. AllowedAt takes
 * the iso paths along one curve in turn and refuses those that would drop a later part with the
 * scrap or leave one without hold. Iso paths it has already allowed count as cut when the next is
 * judged, so the order of the curve's paths matters.
 */
#include "host/cutpath/IsoFirstRules.h"

#include <algorithm>

namespace dravik {
namespace {

constexpr double kHullChordTol = 0.01;

int PartIndexOf(const TOriCurve& curve) { return curve.OriShape->Index; }

bool HasHoles(const TOriShape& part) { return !std::ranges::all_of(part.Curves, &TOriCurve::IsOutline); }

/// The two do not cross, so the first point off the loop decides.
bool LiesInside(const TLABPolyline& outline, const TLABPolyline& loop) {
  // Midpoints are tested because corners often lie on the loop even where the segment leaves it.
  for (const TLABSegline& segment : outline.Segments()) {
    const TPointRelation relation = loop.RelationWithPoint(segment.PointByParam(0.5), MinFloar);
    if (relation != TPointRelation::OnBoundary) return relation == TPointRelation::Inside;
  }
  // An outline that follows the loop all the way counts as not inside.
  return false;
}

}  // namespace

TIsoFirstRules::TIsoFirstRules(const TCutParam& param, const TCutInput& input, IZorCalculator& calculator)
    : FInput(input), FCalculator(calculator) {
  // With the map empty, no path is kept for an iso cut and AllowedAt answers an empty list.
  if (!param.Cuts.FIsoFirst) return;
  for (TIsoCutPath& iso : input.IsoCutPaths) {
    // A piece that lies between two iso parts can be cut with only one of them.
    if (std::ranges::any_of(iso.Members, [&](const TCutPath* member) { return IsoOf(*member); })) continue;
    for (const TCutPath* member : iso.Members) FIsoOfMember.emplace(member, &iso);
  }
  if (!param.AlgParams.FDeepEdit) return;
  // Boxes are filed by position in OriShapes but removed by Index, so the two numbers must agree.
  for (const TOriShape& shape : input.OriShapes) FIslandBoxes.Add(shape.Outline.BoundBox());
  for (const TIsoCutPath& iso : input.IsoCutPaths) {
    // A part that borders an iso path is no island within one.
    for (const TCutPath* member : iso.Members) FIslandBoxes.Remove(PartIndexOf(*member->OriCurve));
  }
}

std::vector<TIsoCutPath*> TIsoFirstRules::AllowedAt(const TOriCurve& curve) {
  std::vector<TIsoCutPath*> allowed;
  for (const TCutPath* path : curve.CutPaths) {
    TIsoCutPath* iso = IsoOf(*path);
    // Several pieces of the curve may border the same iso path, which is judged and listed once.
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
    // Parts up to the current one don't count: at part 3, islands 0 to 3 are passed over.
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
  std::unordered_set<const TOriCurve*> seen;
  std::vector<TOutlineHolds> holds;
  for (const TCutPath* member : iso.Members) {
    const TOriCurve& outline = *member->OriCurve;
    if (PartIndexOf(outline) <= partIdx || member->PathKind != TCutPathType::Free || IsHeldByOtherOutline(outline)) {
      continue;
    }
    // An outline may give several pieces to the iso path, but its holds are gathered once.
    if (seen.insert(&outline).second) holds.push_back(HoldsOf(outline, iso, allowed));
  }
  // The qualifier is needed, as the member function hides the free one of the same name.
  return dravik::WouldFreeAPart(holds, [&](TPoint2D point) {
    const TVPolyline2D hull = FCalculator.CutPathShape(iso).value_or(TLABPolyline{}).Sample(kHullChordTol).ConvexHull();
    return hull.RelationWithPoint(point) == TPointRelation::Inside;
  });
}

// Another outline of the same part holds it if it never had a common segment, or still has a free
// piece that is not excluded.
bool TIsoFirstRules::IsHeldByOtherOutline(const TOriCurve& outline) const {
  return std::ranges::any_of(outline.OriShape->Curves, [&](const TOriCurve* other) {
    return other != &outline && other->IsOutline() &&
           (!other->HasPathOfKind(TCutPathType::Common) || other->UnCutIslCutPathCount() > 0);
  });
}

TOutlineHolds TIsoFirstRules::HoldsOf(const TOriCurve& outline, const TIsoCutPath& iso,
                                      const std::vector<TIsoCutPath*>& allowed) const {
  TOutlineHolds holds{.PartIdx = PartIndexOf(outline), .HasHoles = HasHoles(*outline.OriShape)};
  if (outline.HasPathOfKind(TCutPathType::Common)) holds.Neighbours = NeighboursOf(outline);
  for (const TCutPath* piece : outline.GetUnCutIslCutPath()) holds.Pieces.push_back(HoldAcross(*piece, iso, allowed));
  return holds;
}

TPieceHold TIsoFirstRules::HoldAcross(const TCutPath& piece, const TIsoCutPath& iso,
                                      const std::vector<TIsoCutPath*>& allowed) const {
  using enum TPieceHold::TBeyond;
  const TIsoCutPath* scrap = IsoOf(piece);
  // A piece without a mapped iso path counts as bordering the sheet, and this includes the pieces
  // of an iso path that the constructor passed over.
  if (!scrap || scrap == &iso) return {scrap ? ThisScrap : Sheet};
  TPieceHold hold{std::ranges::count(allowed, scrap) > 0 ? ScrapCutFirst : OtherScrap, piece.StartPt};
  for (const TCutPath* member : scrap->Members) hold.ScrapParts.push_back(PartIndexOf(*member->OriCurve));
  return hold;
}

// A part is listed once for each shared segment, so two segments in common with part 5 give 5
// twice. Segments without an entry, and null sides, add nothing.
std::vector<int> TIsoFirstRules::NeighboursOf(const TOriCurve& outline) const {
  std::vector<int> neighbours;
  for (const TCutPath* segment : outline.GetUnCutCoedgeCutPath()) {
    const TOriCurveList* sides = FInput.CutPathCoedges.TryGetValue(segment);
    if (!sides) continue;
    for (const TOriCurve* side : *sides) {
      if (side && side != &outline) neighbours.push_back(PartIndexOf(*side));
    }
  }
  return neighbours;
}

}  // namespace dravik
