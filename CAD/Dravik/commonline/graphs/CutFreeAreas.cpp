/*
 * Keeps the outline of each piece that the route has cut free, and the stretches of route
 * positions that run along those outlines. Outlines, slit flags and boxes are entered together, so
 * one index names the same piece in all three. The point and polyline queries let the boxes pick
 * the candidates before they test an outline, while the position query needs only the sorted
 * stretches. Slits count as inside for these queries, but not for the nesting test.
 */
#include "CAD/Dravik/commonline/graphs/CutFreeAreas.h"

#include <algorithm>
#include <utility>

namespace dravik::commonline {
namespace {

/// In route positions.
constexpr double kStretchEndMargin = 0.001;

bool IsInside(const TVPolyline2D& outline, TPoint2D point, double tol = TCutFreeAreas::kOutlineTol) {
  return outline.RelationWithPoint(point, tol) == TPointRelation::Inside;
}

/// As the outline's own, but a point on a cut that reaches into the piece, and on no other part of the outline, lies
/// inside it: the piece lies on both sides of that cut.
TPointRelation RelationWithPiece(const TVPolyline2D& outline, const std::vector<bool>& isSlit, TPoint2D point) {
  const TPointRelation relation = outline.RelationWithPoint(point, TCutFreeAreas::kOutlineTol);
  // Without slits the outline's own answer stands, and the walk over its segments is spared.
  if (relation != TPointRelation::OnBoundary || std::ranges::find(isSlit, true) == isSlit.end()) return relation;
  bool isOnSlit = false;
  for (int index = 0; index < outline.SegmentCount(); ++index) {
    if (!outline.Line(index).IsOn(point, TCutFreeAreas::kOutlineTol)) continue;
    // One ordinary segment through the point is enough to keep it on the boundary, even where a
    // slit meets the outline there.
    if (!isSlit[index]) return relation;
    isOnSlit = true;
  }
  return isOnSlit ? TPointRelation::Inside : relation;
}

bool IsInsidePiece(const TVPolyline2D& outline, const std::vector<bool>& isSlit, TPoint2D point) {
  return RelationWithPiece(outline, isSlit, point) == TPointRelation::Inside;
}

// Strict in both coordinates, so boxes that share just an edge or a corner do not overlap, and a
// box that touches the side of another does not lie within it.
bool IsBelowAndLeftOf(TPoint2D a, TPoint2D b) { return a.X < b.X && a.Y < b.Y; }

/// The line passes through the inside between two of its crossings with the outline.
bool IsLineCrossWithPoly(const TVPolyline2D& outline, const std::vector<bool>& isSlit, const TLine2D& line) {
  // Between two neighbouring crossings the line stays on one side of the outline, so the middle
  // speaks for the whole gap: crossings at 0.2 and 0.6 are judged at 0.4. Both ends of an overlap
  // go in, and a run along an ordinary side is then judged as boundary, not as inside. With fewer
  // than two crossings there is no gap and the answer is no.
  const TCrossings crossings = outline.CrossingsAlong(line);
  std::vector<double> params;
  for (const TCrossing& crossing : crossings.Points) params.push_back(crossing.ParamA);
  for (const auto& [from, to] : crossings.Overlaps) params.insert(params.end(), {from.ParamA, to.ParamA});
  std::ranges::sort(params);
  const auto enclosesInside = [&](double a, double b) {
    return IsInsidePiece(outline, isSlit, line.EvalPoint((a + b) / 2));
  };
  // The search is given a test in place of equality, so it stops at the first neighbouring pair
  // with the inside between them.
  return std::ranges::adjacent_find(params, enclosesInside) != params.end();
}

bool EntersAtVertex(const TVPolyline2D& polyline, int vertex, const TVPolyline2D& outline,
                    const std::vector<bool>& isSlit) {
  const TPointRelation relation = RelationWithPiece(outline, isSlit, polyline.Points[vertex]);
  if (relation != TPointRelation::OnBoundary) return relation == TPointRelation::Inside;
  // A vertex on the outline does not decide by itself, so the segments before and after it are
  // tried. The first and last vertices have just one of these.
  return (vertex > 0 && IsLineCrossWithPoly(outline, isSlit, polyline.Line(vertex - 1))) ||
         (vertex < polyline.SegmentCount() && IsLineCrossWithPoly(outline, isSlit, polyline.Line(vertex)));
}

}  // namespace

void TCutFreeAreas::Add(TRouteLoop loop) {
  for (const TGeInterval& stretch : loop.Stretches) AddInvalid(stretch);
  // The box has to be taken before the outline is moved away in the next line.
  FBoxes.Add(loop.Outline.BoundBox());
  FCircle.push_back(std::move(loop.Outline));
  FSlits.push_back(std::move(loop.IsSlit));
}

void TCutFreeAreas::AddInvalid(TGeInterval stretch) {
  // Stretches that only meet stay apart: where those of two pieces meet, on an earlier cut that passes there, the
  // outline of each may turn off it, and a cut through that point may only touch them.
  auto next = FInValidInterval.end();
  // A stretch that begins at or after the end of the last one needs no search and is appended.
  if (!FInValidInterval.empty() && stretch.Lower() < FInValidInterval.rbegin()->first) {
    // Finds the first stretch that ends beyond the new one's start, which passes over those that
    // merely touch it.
    next = FInValidInterval.upper_bound(stretch.Lower());
    const double upper = stretch.Upper();
    // With 0 to 2 and 3 to 5 stored, adding 1 to 4 absorbs both and leaves 0 to 5. The bound may
    // stay that of the new stretch: if a merge reaches past it, the next stored stretch begins no
    // earlier than that merged end, as the stored ones are disjoint.
    for (; next != FInValidInterval.end() && next->second.Lower() < upper; next = FInValidInterval.erase(next)) {
      stretch = stretch.Merged(next->second);
    }
  }
  // The key must be the merged upper bound, since the lookups search by it.
  FInValidInterval.emplace_hint(next, stretch.Upper(), stretch);
}

bool TCutFreeAreas::IsOnOutline(double position) const {
  // As the stretches are disjoint, the first one that ends after the position is the only one that
  // can hold it. For a stretch from 2 to 3.5, position 2.5 counts, but 2.0005 lies within the
  // margin and does not.
  const auto stretch = FInValidInterval.upper_bound(position);
  return stretch != FInValidInterval.end() && position > stretch->second.Lower() + kStretchEndMargin &&
         position < stretch->second.Upper() - kStretchEndMargin;
}

bool TCutFreeAreas::Contains(TPoint2D point) const {
  return std::ranges::any_of(FBoxes.Search(point),
                             [&](int piece) { return IsInsidePiece(FCircle[piece], FSlits[piece], point); });
}

bool TCutFreeAreas::IsEnteredBy(const TVPolyline2D& polyline) const {
  const TRect2D extent = polyline.BoundBox();
  for (int vertex = 0; vertex < polyline.Count(); ++vertex) {
    for (const int piece : FBoxes.Search(polyline.Points[vertex], kOutlineTol)) {
      const TRect2D& box = FBoxes.Box(piece);
      // Boxes that merely touch leave no common area, so the costlier outline test is skipped.
      const bool overlaps = IsBelowAndLeftOf(box.Min, extent.Max) && IsBelowAndLeftOf(extent.Min, box.Max);
      if (overlaps && EntersAtVertex(polyline, vertex, FCircle[piece], FSlits[piece])) return true;
    }
  }
  return false;
}

bool TCutFreeAreas::HasNestedPiece() const {
  for (int piece = 0; piece < CountOf(FCircle); ++piece) {
    const TRect2D& box = FBoxes.Box(piece);
    for (const int earlier : FBoxes.Search(box)) {
      const TRect2D& around = FBoxes.Box(earlier);
      // The index finds the piece itself and later ones too; only those cut free before it count.
      // Its box must also lie strictly within the earlier one on all four sides.
      if (earlier >= piece || !IsBelowAndLeftOf(around.Min, box.Min) || !IsBelowAndLeftOf(box.Max, around.Max))
        continue;
      const auto liesInside = [&](TPoint2D point) { return IsInside(FCircle[earlier], point, kDefaultEpsilon); };
      // One vertex inside is enough. This uses the finer default tolerance, not the one for
      // outlines.
      if (std::ranges::any_of(FCircle[piece].Points, liesInside)) return true;
    }
  }
  return false;
}

}  // namespace dravik::commonline
