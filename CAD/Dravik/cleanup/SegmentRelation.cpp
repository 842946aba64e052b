/*
 * Decides how a straight line gives way to another that overlaps it, by deletion or by a shorter
 * range of parameters to keep, and measures how far an arc rises above its chord.
 */
#include "CAD/Dravik/cleanup/SegmentRelation.h"

#include <algorithm>

namespace dravik::cleanup {

TLineRelation CheckLineRelation(const TLine2D& first, const TLine2D& second, TModifyStyle style, double tolerance) {
  const TOverlapRelation overlap = TLine2D::CheckOverlap(first, second, tolerance);
  if (IsFirstRedundant(overlap)) return {.First = TPolyClip::pcDel};
  if (overlap == TOverlapRelation::SecondOnFirst && style == TModifyStyle::myDouble)
    return {.Second = TPolyClip::pcDel};

  // An end of the first line may be cut only if it lies on the second. With first from 0 to 10 and
  // second from 6 to 15, only the end at 10 does; the foot of 6 has Param 0.6, so To drops to 0.6.
  const bool mayTrimStart = second.DistanceLimit(first.StartPt) < tolerance;
  const bool mayTrimEnd = style != TModifyStyle::myFirstStart && second.DistanceLimit(first.EndPt) < tolerance;
  TLineRelation relation;
  for (const TPoint2D end : {second.StartPt, second.EndPt}) {
    const TNearestPoint foot = first.GetClosedPointTo(end);
    if (!(foot.Distance < tolerance)) continue;
    if (mayTrimStart && !fEqual(foot.Param, 0)) relation.From = std::max(relation.From, foot.Param);
    if (mayTrimEnd && !fEqual(foot.Param, 1)) relation.To = std::min(relation.To, foot.Param);
  }
  // This also catches a From beyond To, where the length comes out negative.
  if ((relation.To - relation.From) * first.Length() < kMinLength) {
    relation.First = TPolyClip::pcDel;
  } else if (relation.From > 0 || relation.To < 1) {
    relation.First = TPolyClip::pcClipped;
  }
  return relation;
}

// Answers the height of the arc, not its chord: a semicircle has bulge 1, so a chord of 10 gives
// 5. A closed arc has no chord and would come out as 0, like a straight line, hence the large
// constant.
double GetArcChord(const TLABSegline& segment) {
  constexpr double kFullTurnHeight = 1e6;
  if (!segment.IsArc()) return 0;
  const double chord = segment.ToLine().Length();
  return fEqual(chord, 0) ? kFullTurnHeight : std::abs(segment.Bulge()) * chord / 2;
}

}  // namespace dravik::cleanup
