/*
 * Decides whether a polyline is a moved, turned or reversed copy of a reference by comparing lists
 * of sides. The constructor derives the reference's lists for both directions once. IsSimilarPoly
 * then cleans a candidate, looks for a starting side through FindOffset and MatchesAt, and turns
 * the first fit into a transform.
 */
#include "CAD/Dravik/similar/PolylineMatcher.h"

#include "host/kernel/ZorLwPolyline.h"

namespace dravik::similar {
namespace {

/// How far the direction of a side may be off. The longer the side, the further its end would stray, so the less.
double DirectionTolerance(double tol, double sideLength) {
  // The angle error times the side length is how far the end strays, so the division caps that at
  // `forUnitLength`: a tolerance of 0.018 gives about 0.00314, and a side of 10 may be off by
  // 0.000314 radians.
  const double forUnitLength = tol * kPi / 18;
  return sideLength > 0 ? forUnitLength / sideLength : forUnitLength;
}

}  // namespace

TPolylinePtr CleanShape(const TZorLwPolyline& polyline) {
  TPolylinePtr clean = CloneOf(polyline);
  clean->CompressPoints(kDefaultEpsilon);
  return clean;
}

TPolylineMatcher::TPolylineMatcher(const TZorLwPolyline& reference, const TSimilarityRule& rule)
    : FRule(rule),
      FIsClosed(reference.GetIsClosed()),
      FSides(SidesOf(reference)),
      FReversedSides(ReversedSidesOf(reference)) {}

std::optional<TSimilarity> TPolylineMatcher::IsSimilarPoly(const TZorLwPolyline& candidate) const {
  const int count = CountOf(FSides);
  // Cleaning only drops segments, so a candidate with too few need not be copied.
  if (count == 0 || candidate.GetSemgentCount() < count) return std::nullopt;
  const TPolylinePtr clean = CleanShape(candidate);
  if (clean->GetSemgentCount() != count) return std::nullopt;

  const TSides sides = SidesOf(*clean);
  if (const auto offset = FindOffset(FSides, sides)) return CalcTransform(FSides.front().Start, sides[*offset].Start);
  if (FRule.CoDir) return std::nullopt;

  const TSides reversed = ReversedSidesOf(*clean);
  if (const auto offset = FindOffset(FSides, reversed))
    return CalcTransform(FSides.front().Start, reversed[*offset].Start, true);
  // Directions are measured from the first side, so within the tolerance it matters which of the two is reversed.
  if (const auto offset = FindOffset(FReversedSides, sides))
    return CalcTransform(FReversedSides.back().Start, sides[Wrap(*offset - 1, count)].Start, true);
  return std::nullopt;
}

TPolylineMatcher::TSides TPolylineMatcher::SidesOf(const TZorLwPolyline& polyline) {
  TSides sides;
  sides.reserve(polyline.GetSemgentCount());
  for (int i = 0; i < polyline.GetSemgentCount(); ++i) {
    const TZorLwPolySegment segment = polyline.GetSegment(i);
    sides.push_back({{segment.StartPt, polyline.TangentAfter(i).Angle()}, segment.Bulge, segment.CurveLength()});
  }
  return sides;
}

TPolylineMatcher::TSides TPolylineMatcher::ReversedSidesOf(const TZorLwPolyline& polyline) {
  const TPolylinePtr reversed = CloneOf(polyline);
  reversed->ReverseDir();
  return SidesOf(*reversed);
}

std::optional<int> TPolylineMatcher::FindOffset(const TSides& reference, const TSides& candidate) const {
  // An open polyline can match only start on start; for a closed one the lowest offset that fits
  // wins.
  const int offsets = FIsClosed ? CountOf(reference) : 1;
  for (int offset = 0; offset < offsets; ++offset) {
    if (MatchesAt(offset, reference, candidate)) return offset;
  }
  return std::nullopt;
}

bool TPolylineMatcher::MatchesAt(int offset, const TSides& reference, const TSides& candidate) const {
  const int count = CountOf(reference);
  // The first pair of sides sets the rotation that every other pair must share. Both lists have
  // the same length here, which IsSimilarPoly has checked.
  const double rotation = candidate[offset].Start.Angle - reference.front().Start.Angle;
  for (int i = 0; i < count; ++i) {
    const TSide& own = reference[i];
    const TSide& other = candidate[(offset + i) % count];
    if (!fEqual(own.Bulge, other.Bulge, FRule.Tol) || !fEqual(own.Length, other.Length, FRule.Tol)) return false;
    const double turn = other.Start.Angle - own.Start.Angle;
    // Take a square with sides at 0, 90, 180 and 270 degrees and a candidate whose list starts at
    // 90. Offset 0 fits with a quarter turn, but CoAng refuses that, and offset 3 then fits with
    // no turn.
    if (FRule.CoAng && !IsSameAngle(turn, 0, FRule.Tol)) return false;
    if (!IsSameAngle(turn, rotation, DirectionTolerance(FRule.Tol, (own.Length + other.Length) / 2))) return false;
  }
  return true;
}

}  // namespace dravik::similar
