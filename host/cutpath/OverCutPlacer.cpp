/*
 * Lets a cut run on a little along the paths that end where it ends, and shortens those paths in
 * return. PlaceAlong and PlaceRound choose the ends, PlaceAt looks up the curves that meet there,
 * and Place has the calculator do the reshaping. FCarried and FLines gather the results for the
 * planner to read back. Placing has to come before the pieces are joined into strokes, since it
 * changes their shapes.
 */
#include "host/cutpath/OverCutPlacer.h"

#include <algorithm>

namespace dravik {
namespace {

TCutPoints CornersOf(const std::vector<TIsoCutPath*>& isos) {
  TCutPoints corners;
  for (const TIsoCutPath* iso : isos) {
    for (const TCutPath* member : iso->Members) {
      corners.Add(member->StartPt);
      corners.Add(member->EndPt);
    }
  }
  return corners;
}

}  // namespace

// FOverCutsIsoParts also asks for a positive length, because PlaceRound tests nothing else.
TOverCutPlacer::TOverCutPlacer(const TCutParam& param, const TCutInput& input, IZorCalculator& calculator,
                               const TIsoFirstRules& isoRules)
    : FInput(input),
      FCalculator(calculator),
      FIsoRules(isoRules),
      FWanted{param.Cuts.FOverCutLength, param.Cuts.FLightDis},
      FOverCutsIsoParts(param.Cuts.IsoOverCut && fGreat(param.Cuts.FOverCutLength, 0)) {}

void TOverCutPlacer::PlaceAlong(const TOriCurve& outline, const std::vector<TIsoCutPath*>& isos) {
  if (!fGreat(FWanted.Length, 0)) return;
  const auto placeAtEnds = [&](const TCutPathList& paths, TPointCoedgeDic& table, const TCutPoints& leftToIsos) {
    for (TCutPath* path : paths) {
      if (FIsoRules.IsKeptForIsoCut(*path)) continue;
      for (const TPoint2D end : {path->StartPt, path->EndPt}) {
        if (!leftToIsos.ContainsNear(end)) PlaceAt(*path, end, table, &outline);
      }
    }
  };
  const TCutPoints corners = CornersOf(isos);
  const TCutPathList segments = outline.GetUnCutCoedgeCutPath();
  // PlaceRound serves the iso corners from the loop's side, so the segments skip them here; when
  // iso parts get no over-cuts, the empty list leaves no junction out.
  placeAtEnds(segments, FInput.CoedgePoints, FOverCutsIsoParts ? corners : TCutPoints{});
  placeAtEnds(segments, FInput.CrossPoints, {});
  placeAtEnds(outline.GetUnCutIslCutPath(), FInput.CrossPoints, corners);
}

void TOverCutPlacer::PlaceRound(const TIsoCutPath& iso, const TOriCurve& outline, TPoint2D entry) {
  if (!FOverCutsIsoParts) return;
  for (TCutPath* member : iso.Members) {
    for (const TPoint2D end : {member->StartPt, member->EndPt}) {
      // At the other corners the outline's own pieces may be shortened too, so its strokes must be
      // joined anew afterwards.
      const TOriCurve* spared = end.Equals(entry, OverCutMinMergeTol) ? &outline : nullptr;
      PlaceAt(*member, end, FInput.CoedgePoints, spared);
      PlaceAt(*member, end, FInput.CrossPoints, spared);
    }
  }
}

void TOverCutPlacer::PlaceAt(TCutPath& path, TPoint2D point, TPointCoedgeDic& table, const TOriCurve* spared) {
  const TOriCurveList* curves = table.TryGetValue(GetIntPointC(point));
  if (!curves || FCalculator.CutPathLength(path) <= kSliverLength) return;
  for (TCutPath* other : PathsEndingAt(point, *curves)) {
    if ((spared && other->BelongsTo(*spared)) || FIsoRules.IsKeptForIsoCut(*other)) continue;
    Place(path, *other, point);
    // Shortening moves an end of the neighbour to a point the table may lack, so both ends are
    // entered with the same curves for later lookups.
    table.try_emplace(GetIntPointC(other->StartPt), *curves);
    table.try_emplace(GetIntPointC(other->EndPt), *curves);
  }
}

TCutPathList TOverCutPlacer::PathsEndingAt(TPoint2D point, const TOriCurveList& curves) const {
  TCutPathList found;
  TPoint2D end;
  for (const TOriCurve* curve : curves) {
    // The calculator answers only the first un-cut path, so each is hidden from it once it is found.
    while (TCutPath* path = FCalculator.GetCutPathOnOriCurveByPt(*curve, point, OverCutMinMergeTol, end)) {
      path->State.Excluded = true;
      found.push_back(path);
    }
  }
  // The flag otherwise means that a path is dealt with, and the planner would leave these uncut.
  for (TCutPath* path : found) path->State.Excluded = false;
  return found;
}

void TOverCutPlacer::Place(TCutPath& path, TCutPath& other, TPoint2D point) {
  // With 5 mm wanted and an overlap of 1, a neighbour of 10 mm has room for 4, so the over-cut is
  // 4 long; one of 2 mm has room for 0.8 and gets none.
  const auto size = LimitOverCut(FWanted, LengthWithoutOverCuts(other));
  if (!size) return;
  const TShapePtr untrimmed = other.Data;
  TCarried& carried = FCarried[&path];
  const bool isPlaced = FCalculator.CutPathSetOverCut(path, other, StretchAt(other, point, size->Length), *size,
                                                      carried.LightPts, FLines, carried.OverCuts);
  if (isPlaced && other.Data == untrimmed) other.State.Excluded = true;
}

double TOverCutPlacer::LengthWithoutOverCuts(const TCutPath& path) const {
  double length = FCalculator.CutPathLength(path);
  if (!path.GetIsOverCurve()) return length;
  // Each over-cut runs out and back, so 100 mm carrying 3 and 5 counts as 84.
  for (const TOverCutPath& overCut : FCarried.at(&path).OverCuts.Items) length -= 2 * overCut.Length;
  return length;
}

/// The range of `length` at the end of the path that is nearer to `point`.
TSegInterval TOverCutPlacer::StretchAt(const TCutPath& path, TPoint2D point, double length) const {
  // A tie, as on a closed path whose ends coincide, goes to the end.
  if (point.DistanceTo(path.EndPt) <= point.DistanceTo(path.StartPt)) {
    const double end = FCalculator.CutPathEndParam(path);
    return {FCalculator.ParamOfLength(path, end, -length), end};
  }
  const double start = FCalculator.CutPathStartParam(path);
  return {start, FCalculator.ParamOfLength(path, start, length)};
}

TOverCutPaths TOverCutPlacer::OverCutsOf(const TCutPathList& paths) const {
  TOverCutPaths overCuts;
  for (const TCutPath* path : paths) {
    // The lookup below throws for a path without a record, so the flag is tested first.
    if (!path->GetIsOverCurve()) continue;
    for (const TOverCutPath& overCut : FCarried.at(path).OverCuts.Items) overCuts.AddOverCutPath(overCut);
  }
  return overCuts;
}

std::vector<TPoint2D> TOverCutPlacer::LightPointsOf(const TCutPath& path) const {
  return path.GetIsOverCurve() ? FCarried.at(&path).LightPts : std::vector<TPoint2D>{};
}

}  // namespace dravik
