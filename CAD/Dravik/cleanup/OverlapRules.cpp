/*
 * Judges a pair of shapes by their classes and by how they overlap. DealWithShapesOverlap first
 * asks for the relation: a shape that lies wholly on the other is settled by DelCovered, and a
 * partial overlap goes to the rule for lines, arcs or polylines. Those rules trim ends and return
 * new copies. SparingMoreWork comes last, because the trimming rules look at geometry alone.
 */
#include "CAD/Dravik/cleanup/OverlapRules.h"

#include <algorithm>

#include "CAD/Dravik/cleanup/PolylineTrimmer.h"
#include "CAD/Dravik/cleanup/SegmentRelation.h"
#include "host/kernel/ShapeOverlap.h"
#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorLine.h"

namespace dravik::cleanup {

namespace {

const TVerdict kRemoved{TPolyClip::pcDel};

bool IsLineOrArc(const TShapePtr& shape) { return Is<TZorLine>(shape) || Is<TZorArc>(shape); }

// Compares the exact run-time classes, so a derived class does not match its base.
bool IsSameClass(const TZorShape& a, const TZorShape& b) { return typeid(a) == typeid(b); }

const TLABSegline& OnlySegment(const TZorCurve& lineOrArc) { return lineOrArc.Geometry()[0]; }

TVerdict ClippedTo(const TZorArc& source, const TArc2D& rest) {
  const auto copy = CloneOf(source);
  // The geometry is replaced first, then the micro connects are taken afresh from the untrimmed
  // source.
  copy->SetByArc(rest);
  copy->CopyMicroConnects(source, /*replace=*/true);
  return {TPolyClip::pcClipped, copy};
}

/// The piece of a line or a flat arc between two parameters of its chord.
TVerdict ClippedTo(const TCurvePtr& source, double from, double to) {
  const TCurvePtr piece = source->Sub(from, to);
  // Without a piece there is nothing left to keep, so the source counts as removed.
  if (!piece) return kRemoved;
  piece->CopyMicroConnects(*source, /*replace=*/true);
  return {TPolyClip::pcClipped, piece};
}

/// How much is done to the sheet along a shape.
enum class TWork { None, Mark, Cut };

// Ports that neither cut nor mark rank lowest. The order of the TWork enumerators matters, as the
// ranks are compared with >.
TWork WorkOf(const TZorShape& shape) {
  if (IsCuttingPort(shape.GetChannelPort())) return TWork::Cut;
  return shape.GetChannelPort() == kMarkPort ? TWork::Mark : TWork::None;
}

/// `verdict` without its change to a shape that does more than the other.
TPairVerdict SparingMoreWork(TPairVerdict verdict, const TZorShape& current, const TZorShape& neighbour) {
  // When a cut lies on a drawn line, its removal is struck out here and both shapes stay. Between
  // equals the verdict stands.
  if (WorkOf(current) > WorkOf(neighbour)) verdict.Current = {};
  if (WorkOf(neighbour) > WorkOf(current)) verdict.Neighbour = {};
  return verdict;
}

/// Removes the shape that lies wholly on the other, if one does. The neighbour is the first of `relation`.
TPairVerdict DelCovered(TOverlapRelation relation, const TZorShape& current, const TZorShape& neighbour) {
  // Coinciding shapes normally cost the neighbour its place. If the neighbour is a cut and the
  // current one a mark, that removal would be struck out below and both would stay, so the current
  // one goes instead.
  if (relation == TOverlapRelation::Coincide && WorkOf(neighbour) > WorkOf(current)) return {.Current = kRemoved};
  TPairVerdict verdict;
  if (IsFirstRedundant(relation)) verdict.Neighbour = kRemoved;
  if (relation == TOverlapRelation::SecondOnFirst) verdict.Current = kRemoved;
  return SparingMoreWork(verdict, current, neighbour);
}

}  // namespace

TPairVerdict TOverlapRules::DealWithShapesOverlap(const TShapePtr& current, const TShapePtr& neighbour) const {
  const TOverlapRelation relation = CheckShapesOverlap(current, neighbour);
  if (relation != TOverlapRelation::Partial) return DelCovered(relation, *current, *neighbour);
  return SparingMoreWork(DealWithPartialOverlap(current, neighbour), *current, *neighbour);
}

TPairVerdict TOverlapRules::DealWithPointOverlap(const TZorShape& current, const TZorShape& neighbour) const {
  return DelCovered(TZorShapeOverlap::CheckPointOverlap(neighbour, current, FTolerance), current, neighbour);
}

TPairVerdict TOverlapRules::DealWithPartialOverlap(const TShapePtr& current, const TShapePtr& neighbour) const {
  const auto currentPolyline = As<TZorLwPolyline>(current);
  const auto neighbourPolyline = As<TZorLwPolyline>(neighbour);
  if (currentPolyline && neighbourPolyline) return DelLwPolylineRedundant(currentPolyline, neighbourPolyline);
  if (currentPolyline && IsLineOrArc(neighbour))
    return {.Neighbour = DelLineWithPolyLineRedundant(As<TZorCurve>(neighbour), *currentPolyline)};
  // From here on the current shape is a line or an arc. A partial overlap that involves some other
  // class, such as two circles, is left alone.
  if (!IsLineOrArc(current)) return {};
  if (neighbourPolyline) return {.Current = DelLineWithPolyLineRedundant(As<TZorCurve>(current), *neighbourPolyline)};
  return IsLineOrArc(neighbour) ? DelLinesRedundant(As<TZorCurve>(current), As<TZorCurve>(neighbour)) : TPairVerdict{};
}

TOverlapRelation TOverlapRules::CheckShapesOverlap(const TShapePtr& current, const TShapePtr& neighbour) const {
  // Shapes of different classes are compared only if one of them is a line or an arc; a polyline
  // and a circle are not.
  if (!IsSameClass(*current, *neighbour) && !IsLineOrArc(current) && !IsLineOrArc(neighbour))
    return TOverlapRelation::None;

  const TOverlapRelation relation = TZorShapeOverlap::CheckOverlap(*neighbour, *current, FTolerance);
  // A flat arc may still overlap by its chord, so arcs always go on to the rules for a partial overlap.
  const bool hasArc = Is<TZorArc>(current) || Is<TZorArc>(neighbour);
  return relation == TOverlapRelation::None && hasArc ? TOverlapRelation::Partial : relation;
}

TPairVerdict TOverlapRules::DelLinesRedundant(const TCurvePtr& current, const TCurvePtr& neighbour) const {
  const TLABSegline& own = OnlySegment(*current);
  const TLABSegline& other = OnlySegment(*neighbour);
  // Chords can stand for the shapes only while both are flat. Otherwise two arcs are compared as
  // arcs, and a line with a curved arc is left alone.
  if (std::max(GetArcChord(own), GetArcChord(other)) > FTolerance) {
    const auto arc = As<TZorArc>(current);
    const auto otherArc = As<TZorArc>(neighbour);
    return arc && otherArc ? DelArcsRedundant(*arc, *otherArc) : TPairVerdict{};
  }
  const TLineRelation relation = CheckLineRelation(own.ToLine(), other.ToLine(), TModifyStyle::myDouble, FTolerance);
  // Once the current one is clipped, the neighbour stays whole; trimming both would open a gap.
  if (relation.First == TPolyClip::pcClipped) return {.Current = ClippedTo(current, relation.From, relation.To)};
  return {{relation.First}, {relation.Second}};
}

TPairVerdict TOverlapRules::DelArcsRedundant(const TZorArc& current, const TZorArc& neighbour) const {
  // One check trims both ends.
  TArc2D rest = current.ToArc2D();
  // The first of the relation is the current arc here, not the neighbour as in DelCovered. The
  // check shortens `rest` itself, which is why it is a copy.
  const TOverlapRelation relation = CheckArcRelation(rest, neighbour.ToArc2D(), FTolerance, /*startOnly=*/false);
  if (IsFirstRedundant(relation)) return {.Current = kRemoved};
  if (relation == TOverlapRelation::SecondOnFirst) return {.Neighbour = kRemoved};
  return {.Current = relation == TOverlapRelation::Partial ? ClippedTo(current, rest) : TVerdict{}};
}

TVerdict TOverlapRules::DelLineWithPolyLineRedundant(const TCurvePtr& curve, const TZorLwPolyline& polyline) const {
  // The chord of a flat arc may lie up to one tolerance outside the box of the arc it is compared with.
  std::vector<TLABSegline> near;
  for (const int index : polyline.Geometry().SegmentsNear(curve->GetBoundBox().InflatedRect(2 * FTolerance)))
    near.push_back(polyline.Geometry()[index]);

  // Arcs are tried on their circles first. Only when that changes nothing does a flat arc get a
  // second chance by its chord, which is the one way for a line.
  if (const auto arc = As<TZorArc>(curve)) {
    if (TVerdict verdict = TrimArcByArcs(*arc, near); verdict.Clip != TPolyClip::pcNone) return verdict;
  }
  return GetArcChord(OnlySegment(*curve)) > FTolerance ? TVerdict{} : TrimChordByChords(curve, near);
}

TVerdict TOverlapRules::TrimArcByArcs(const TZorArc& arc, const std::vector<TLABSegline>& segments) const {
  TArc2D rest = arc.ToArc2D();
  bool isClipped = false;
  // A segment may only take effect once another has shortened the arc. For an arc from 0 to 90
  // degrees and segments over 30 to 60 and -10 to 35, the first pass leaves 35 to 90 and the
  // second 60 to 90. Turning the arc after each pass brings it back to its own direction at the
  // end.
  for (int pass = 0; pass < 2; ++pass) {
    for (const TLABSegline& segment : segments) {
      if (!segment.IsArc()) continue;
      const TOverlapRelation relation = CheckArcRelation(rest, segment.ToArc(), FTolerance, /*startOnly=*/false);
      if (IsFirstRedundant(relation)) return kRemoved;
      isClipped = isClipped || relation == TOverlapRelation::Partial;
    }
    rest.ReverseDir();
  }
  return isClipped ? ClippedTo(arc, rest) : TVerdict{};
}

TVerdict TOverlapRules::TrimChordByChords(const TCurvePtr& curve, const std::vector<TLABSegline>& segments) const {
  // Going back over the segments serves those that came too early. On a chord from 0 to 10, a
  // segment from 4 to 7 does nothing at first; one from -1 to 5 leaves 5 to 10, and on the way
  // back the first trims that to 7 to 10.
  std::vector<TLABSegline> thereAndBack = segments;
  thereAndBack.insert(thereAndBack.end(), segments.rbegin(), segments.rend());

  const TLine2D chord = OnlySegment(*curve).ToLine();
  TLine2D rest = chord;
  for (const TLABSegline& segment : thereAndBack) {
    if (GetArcChord(segment) > FTolerance) continue;
    const TLineRelation relation = CheckLineRelation(rest, segment.ToLine(), TModifyStyle::myFirst, FTolerance);
    if (relation.First == TPolyClip::pcDel) return kRemoved;
    // From and To refer to the present `rest`, not to the whole chord: 0.4 on a rest from 5 to 10
    // is the point 7.
    rest = {rest.EvalPoint(relation.From), rest.EvalPoint(relation.To)};
  }
  if (rest == chord) return {};
  // The ends are projected onto the full chord to get the parameters that Sub takes; 7 to 10 on a
  // chord from 0 to 10 becomes 0.7 to 1.
  return ClippedTo(curve, chord.GetClosedPointTo(rest.StartPt).Param, chord.GetClosedPointTo(rest.EndPt).Param);
}

TPairVerdict TOverlapRules::DelLwPolylineRedundant(const TPolylinePtr& current, const TPolylinePtr& neighbour) const {
  TPairVerdict verdict{.Current = TPolylineTrimmer::Trim(*current, *neighbour, FTolerance)};
  if (verdict.Current.Clip == TPolyClip::pcDel) return verdict;
  // The neighbour is compared with what is left of the current one. If they share the stretch from
  // 5 to 10 and the current one gives it up, the neighbour must keep it, or it would vanish from
  // both.
  const TPolylinePtr rest = verdict.Current.Replacement ? As<TZorLwPolyline>(verdict.Current.Replacement) : current;
  verdict.Neighbour = TPolylineTrimmer::Trim(*neighbour, *rest, FTolerance);
  return verdict;
}

}  // namespace dravik::cleanup
