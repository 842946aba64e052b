/*
 * Measures, transforms and intersects polylines, and polygons made of them. Crossing queries wrap
 * the points in chain views and leave the work to CrossChains or ChainsMeet; those between two
 * polylines go through QueryPair, which may lend one view a box index. The test for a point inside
 * feeds the vertices to a winding counter while ruling out the boundary edge by edge. The polygon
 * functions combine the answers of the loops, with loop 0 as the outline and the rest as holes.
 */
#include "host/geometry/VPolyline2D.h"

#include <array>

#include "host/geometry/ChainCrossings.h"
#include "host/geometry/Winding.h"
#include "host/types/Point2DUtils.h"

namespace dravik {
namespace {

/// Gives `query` the views of two polylines, with an index over the longer one unless one of them is short.
template <class TQuery>
auto QueryPair(const TVPolyline2D& a, const TVPolyline2D& b, const TQuery& query) {
  if (std::min(a.SegmentCount(), b.SegmentCount()) <= TChainView::kShortChain)
    return query(TChainView(a.Points), TChainView(b.Points));
  // On equal counts `a` gets the index. The index lives only until this function returns, so what
  // `query` returns must not refer to it or to the views.
  const bool indexA = a.Count() >= b.Count();
  const TBoxHierarchy index = TChainView((indexA ? a : b).Points).BuildIndex();
  return query(TChainView(a.Points, indexA ? &index : nullptr), TChainView(b.Points, indexA ? nullptr : &index));
}

/// The vertices of a closed polyline at which it turns.
std::vector<TPoint2D> CornersOf(const std::vector<TPoint2D>& ring, double tol) {
  std::vector<TPoint2D> corners;
  for (const TPoint2D point : ring) {
    while (corners.size() >= 2 && TLine2D{corners.end()[-2], point}.IsOn(corners.back(), tol)) corners.pop_back();
    corners.push_back(point);
  }
  // Drops the repeat of the first point. The ring must not be empty, which IsRect ensures by
  // asking IsClosed first.
  corners.pop_back();
  // The ring may start in the middle of a side. For (1,0), (2,0), (2,2), (0,2), (0,0), (1,0) the
  // loop keeps (1,0), and only this test, between (0,0) and (2,0), removes it.
  if (corners.size() >= 3 && TLine2D{corners.back(), corners[1]}.IsOn(corners[0], tol)) corners.erase(corners.begin());
  return corners;
}

/// Goes on from the last point of `hull` along the side of the sorted points that has them all on its left.
void AppendHullSide(const std::vector<TPoint2D>& sorted, std::vector<TPoint2D>& hull) {
  // Points already in the hull are never popped, so the second pass cannot eat into the side that
  // the first one built.
  const int fixed = CountOf(hull);
  for (const TPoint2D point : std::span(sorted).subspan(1)) {
    while (CountOf(hull) > fixed && (hull.back() - hull.end()[-2]).CrossMul(point - hull.back()) <= 0) hull.pop_back();
    hull.push_back(point);
  }
}

}  // namespace

TVPolyline2D TVPolyline2D::FromRect(const TRect2D& box) {
  if (!box.IsValid()) return {};
  return {{box.Min, box.XMaxYMin(), box.Max, box.XMinYMax(), box.Min}};
}

void TVPolyline2D::Reverse() { std::reverse(Points.begin(), Points.end()); }

void TVPolyline2D::Close(double tol) {
  if (!IsEmpty() && !Points.front().Equals(Points.back(), tol)) Add(Points.front());
}

// A single point does not count as closed, and the count also keeps front and back off an empty
// list.
bool TVPolyline2D::IsClosed(double tol) const { return Count() > 1 && Points.front().Equals(Points.back(), tol); }

double TVPolyline2D::TotalLength() const {
  double length = 0;
  for (int i = 1; i < Count(); ++i) length += Points[i].DistanceTo(Points[i - 1]);
  return length;
}

TRect2D TVPolyline2D::BoundBox() const {
  TRect2D box;
  for (const TPoint2D point : Points) box.Extend(point);
  return box;
}

double TVPolyline2D::Area() const {
  // Taken about the first point, so that a small outline far from the origin keeps its digits.
  double doubled = 0;
  // Sums a fan of triangles from the first point, so the closing edge adds nothing. For (0,0),
  // (2,0), (2,1), (0,1) the terms are 2 and 2, and the area is 2.
  for (int i = 2; i < Count(); ++i) doubled += (Points[i - 1] - Points[0]).CrossMul(Points[i] - Points[0]);
  return doubled / 2;
}

bool TVPolyline2D::IsRect(double tol) const {
  if (!IsClosed(tol)) return false;
  const std::vector<TPoint2D> corners = CornersOf(Points, tol);
  // Only a rectangle has equal diagonals that halve each other.
  return corners.size() == 4 && MidPoint(corners[0], corners[2]).Equals(MidPoint(corners[1], corners[3]), tol) &&
         fEqual(corners[0].DistanceTo(corners[2]), corners[1].DistanceTo(corners[3]), 2 * tol) &&
         std::abs(Area()) > tol * TotalLength();
}

TVPolyline2D TVPolyline2D::ConvexHull() const {
  std::vector<TPoint2D> sorted = Points;
  // Must come before the sort, since a NaN coordinate would break the ordering that std::sort
  // relies on.
  std::erase_if(sorted, [](TPoint2D point) { return !point.IsFinite(); });
  std::sort(sorted.begin(), sorted.end(), TPoint2DUtils::CompareByXY);
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  if (sorted.size() < 2) return {std::move(sorted)};
  std::vector<TPoint2D> hull{sorted.front()};
  AppendHullSide(sorted, hull);
  std::reverse(sorted.begin(), sorted.end());
  // The reversed list starts at the point where the hull now ends and finishes at the hull's first
  // point, which closes the ring. Two distinct points thus give a, b, a.
  AppendHullSide(sorted, hull);
  return {std::move(hull)};
}

TVPolyline2D TVPolyline2D::Transformed(const TMatrix2D& matrix) const {
  TVPolyline2D image = *this;
  for (TPoint2D& point : image.Points) point = matrix.Transform(point);
  return image;
}

TNearestPoint TVPolyline2D::GetClosedPointTo(TPoint2D point) const {
  if (IsEmpty()) return {.Distance = std::numeric_limits<double>::infinity()};
  TNearestPoint best{Points[0], 0, Points[0].DistanceTo(point)};
  for (int i = 0; i < SegmentCount(); ++i) {
    // A segment whose box is further away than the best distance so far cannot improve on it.
    if (!TRect2D::CreateNormalize(Points[i], Points[i + 1]).Contains(point, best.Distance)) continue;
    const TNearestPoint found = Line(i).GetClosedPointTo(point);
    if (found.Distance < best.Distance) best = {found.Point, i + found.Param, found.Distance};
  }
  return best;
}

TPointRelation TVPolyline2D::RelationWithPoint(TPoint2D point, double tol) const {
  if (IsEmpty() || !point.IsFinite()) return TPointRelation::Outside;
  // Starting from the last point makes the closing chord of an open polyline an edge like the
  // others, for the boundary test as well.
  TWindingCounter counter(point, Points.back());
  TPoint2D previous = Points.back();
  for (const TPoint2D vertex : Points) {
    if (TRect2D::CreateNormalize(previous, vertex).Contains(point, tol) && TLine2D{previous, vertex}.IsOn(point, tol))
      return TPointRelation::OnBoundary;
    counter.LineTo(vertex);
    previous = vertex;
  }
  return counter.Close() != 0 ? TPointRelation::Inside : TPointRelation::Outside;
}

TCrossings TVPolyline2D::CrossWith(const TLine2D& line, double tol) const {
  const std::array ends{line.StartPt, line.EndPt};
  return CrossChains(TChainView(Points), TChainView(ends), tol);
}

TCrossings TVPolyline2D::CrossingsAlong(const TLine2D& line, double tol) const {
  const std::array ends{line.StartPt, line.EndPt};
  // ParamA belongs to the first chain, so the line goes first here and second in CrossWith.
  return CrossChains(TChainView(ends), TChainView(Points), tol);
}

TCrossings TVPolyline2D::CrossWith(const TVPolyline2D& other, double tol) const {
  return QueryPair(*this, other, [&](const TChainView& a, const TChainView& b) { return CrossChains(a, b, tol); });
}

bool TVPolyline2D::IsCrossWith(const TVPolyline2D& other, double tol) const {
  return BoundBox().IntersectWith(other.BoundBox(), tol) &&
         QueryPair(*this, other, [&](const TChainView& a, const TChainView& b) { return ChainsMeet(a, b, tol); });
}

std::optional<TPoint2D> TVPolyline2D::NearestCrossPoint(const TVPolyline2D& other, TPoint2D point, double tol) const {
  const TCrossings crossings = CrossWith(other, tol);
  std::optional<TPoint2D> nearest;
  const auto consider = [&](TPoint2D candidate) {
    if (!nearest || candidate.DistanceTo(point) < nearest->DistanceTo(point)) nearest = candidate;
  };
  for (const TCrossing& crossing : crossings.Points) consider(crossing.Point);
  for (const auto& [from, to] : crossings.Overlaps) {
    TVPolyline2D shared{{from.Point}};
    // Adds the vertices strictly inside the overlap: from 1.5 to 3.25 these are 2 and 3, from 2 to
    // 4 only 3.
    for (int i = Floor(from.ParamA) + 1; i < to.ParamA; ++i) shared.Add(Points[i]);
    shared.Add(to.Point);
    consider(shared.GetClosedPointTo(point).Point);
  }
  return nearest;
}

TRect2D TVHPolygon::BoundBox() const {
  TRect2D box;
  for (const TVPolyline2D& loop : Loops) box.Extend(loop.BoundBox());
  return box;
}

double TVHPolygon::Area() const {
  double area = 0;
  // Each hole is subtracted in full, so where two holes overlap the shared part is taken off
  // twice.
  for (int i = 0; i < CountOf(Loops); ++i) area += (i == 0 ? 1 : -1) * std::abs(Loops[i].Area());
  return area;
}

TVHPolygon TVHPolygon::Transformed(const TMatrix2D& matrix) const {
  TVHPolygon image;
  image.Loops.reserve(Loops.size());
  for (const TVPolyline2D& loop : Loops) image.Loops.push_back(loop.Transformed(matrix));
  return image;
}

TPointRelation TVHPolygon::RelationWithPoint(TPoint2D point, double tol) const {
  if (Loops.empty()) return TPointRelation::Outside;
  const TPointRelation toOutline = Loops.front().RelationWithPoint(point, tol);
  if (toOutline != TPointRelation::Inside) return toOutline;
  for (const TVPolyline2D& hole : std::span(Loops).subspan(1)) {
    const TPointRelation toHole = hole.RelationWithPoint(point, tol);
    // The first hole that the point is not outside of decides. A hole's edge is still boundary of
    // the polygon.
    if (toHole != TPointRelation::Outside) return toHole == TPointRelation::Inside ? TPointRelation::Outside : toHole;
  }
  return TPointRelation::Inside;
}

}  // namespace dravik
