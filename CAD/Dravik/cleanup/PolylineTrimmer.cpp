/*
 * Shortens an open polyline from its ends as far as it runs along another one. The work is done at
 * the front of FPoints: TrimStart moves or drops the first point, and Reverse turns the list so
 * that the same code serves the other end. It stops at the first segment that is not wholly
 * covered, so an overlap in the middle stays.
 */
#include "CAD/Dravik/cleanup/PolylineTrimmer.h"

#include <algorithm>

#include "CAD/Dravik/cleanup/SegmentRelation.h"

namespace dravik::cleanup {

TVerdict TPolylineTrimmer::Trim(const TZorLwPolyline& polyline, const TZorLwPolyline& other, double tolerance) {
  if (polyline.GetIsClosed()) return {};
  const TPolylinePtr copy = CloneOf(polyline);
  // Asked of the copy, so the source stays untouched; a polyline that proves closed has no ends to
  // trim.
  if (copy->CheckClosed()) return {};

  TPolylineTrimmer trimmer(polyline, other.Geometry(), tolerance);
  // Two turns bring the points back to their original direction before they are copied.
  for (int end = 0; end < 2; ++end) {
    trimmer.TrimStart(/*isForward=*/true);
    trimmer.TrimStart(/*isForward=*/false);
    trimmer.Reverse();
  }
  if (!trimmer.FIsChanged) return {};
  // A single point is left when every segment has been swallowed.
  if (trimmer.FPoints.size() < 2) return {TPolyClip::pcDel};
  copy->SetPoints({trimmer.FPoints.begin(), trimmer.FPoints.end()});
  copy->CopyMicroConnects(polyline, /*replace=*/true);
  return {TPolyClip::pcClipped, copy};
}

TPolylineTrimmer::TPolylineTrimmer(const TZorLwPolyline& polyline, const TLABPolyline& other, double tolerance)
    : FPoints(polyline.Points().begin(), polyline.Points().end()), FOther(other), FTolerance(tolerance) {}

void TPolylineTrimmer::TrimStart(bool isForward) {
  const auto swallowsFirstSegment = [&](int index) { return TrimFirstSegment(FOther[index]) == TPolyClip::pcDel; };
  while (FPoints.size() > 1) {
    // Only segments nearby have a say, or a finely divided polyline would be eaten up for being short.
    std::vector<int> near = FOther.SegmentsNear(FirstSegment().BoundBox().InflatedRect(2 * FTolerance));
    if (!isForward) std::ranges::reverse(near);
    // The search also trims: a segment that merely shortens the first one answers false, and the
    // next is compared with the shortened rest.
    if (std::ranges::find_if(near, swallowsFirstSegment) == near.end()) return;
    FPoints.pop_front();
    FIsChanged = true;
  }
}

TPolyClip TPolylineTrimmer::TrimFirstSegment(const TLABSegline& other) {
  const TLABSegline first = FirstSegment();
  if (first.IsArc() && other.IsArc()) {
    TArc2D arc = first.ToArc();
    const TOverlapRelation relation = CheckArcRelation(arc, other.ToArc(), FTolerance, /*startOnly=*/true);
    if (IsFirstRedundant(relation)) return TPolyClip::pcDel;
    return relation == TOverlapRelation::Partial ? MoveStart({arc.StartPoint(), arc.Bulge()}) : TPolyClip::pcNone;
  }
  // Anything but a pair of arcs is compared by chords, which holds only for flat segments.
  if (std::max(GetArcChord(first), GetArcChord(other)) >= FTolerance) return TPolyClip::pcNone;
  const TLine2D chord = first.ToLine();
  const TLineRelation relation = CheckLineRelation(chord, other.ToLine(), TModifyStyle::myFirstStart, FTolerance);
  if (relation.First != TPolyClip::pcClipped) return relation.First;
  // The bulge shrinks with the length that is left: 0.02 trimmed at 0.25 becomes 0.015. For a
  // small bulge this is close to the true value.
  return MoveStart({chord.EvalPoint(relation.From), FPoints[0].Bulge * (1 - relation.From)});
}

TPolyClip TPolylineTrimmer::MoveStart(const TZorPolyPoint& start) {
  FPoints[0] = start;
  FIsChanged = true;
  // A remainder shorter than kMinLength counts as swallowed, so TrimStart drops it instead of
  // leaving a tiny segment.
  return start.Point.DistanceTo(FPoints[1].Point) < kMinLength ? TPolyClip::pcDel : TPolyClip::pcClipped;
}

TLABSegline TPolylineTrimmer::FirstSegment() const {
  return TLABSegline::FromBulge(FPoints[0].Point, FPoints[1].Point, FPoints[0].Bulge);
}

void TPolylineTrimmer::Reverse() {
  std::ranges::reverse(FPoints);
  // A bulge belongs to the segment after its point, so it moves to the other end of that segment
  // and changes sign. Bulges 0.5, 0.2, 0 become -0.2, -0.5, 0. Going upwards reads each value
  // before it is overwritten.
  for (int i = 0; i < CountOf(FPoints); ++i) FPoints[i].Bulge = i + 1 < CountOf(FPoints) ? 0 - FPoints[i + 1].Bulge : 0;
}

}  // namespace dravik::cleanup
