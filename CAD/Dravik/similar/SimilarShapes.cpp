/*
 * Finds the shapes congruent to a reference and the transform that carries the reference onto
 * each. GetSimilarRecords sends polylines to a TPolylineMatcher that is prepared once, and other
 * pairs to IsSimilar, which tries one test per class through Compare. Most tests first compare
 * what a motion cannot change, such as a radius or a length, then reduce both shapes to a point
 * and an angle and let MatchPoses derive the transform. An empty optional means no match
 * throughout.
 */
#include "CAD/Dravik/similar/SimilarShapes.h"

#include "CAD/Dravik/countersink/ZorCountersink.h"
#include "CAD/Dravik/similar/PolylineMatcher.h"
#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPoint.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/kernel/ZorText.h"

namespace dravik::similar {
namespace {

using countersink::TZorCountersink;
using TMatch = std::optional<TSimilarity>;

TSimilarity Translation(TPoint2D from, TPoint2D to, bool reverse = false) { return {to - from, 0, reverse}; }

/// Carries one pose onto the other; with `keepAngle` by a translation alone, if one does it.
TMatch MatchPoses(const TPose& from, const TPose& to, bool keepAngle, double angleTol, bool reverse = false) {
  // Without `keepAngle` this cannot fail, since some rotation and translation carry any pose onto
  // any other; the callers must have compared size and form before.
  if (!keepAngle) return CalcTransform(from, to, reverse);
  if (!IsSameAngle(from.Angle, to.Angle, angleTol)) return std::nullopt;
  return Translation(from.Point, to.Point, reverse);
}

// Two points always match, and as a point has no direction the rotation is 0.
TMatch IsSimilarPoint(const TZorPoint& reference, const TZorPoint& candidate, const TSimilarityRule&) {
  return Translation(reference.GetLocation(), candidate.GetLocation());
}

TMatch IsSimilarCirc(const TZorCircle& reference, const TZorCircle& candidate, const TSimilarityRule& rule) {
  const bool reverse = reference.IsClockwise() != candidate.IsClockwise();
  if (!fEqual(reference.GetRadius(), candidate.GetRadius(), rule.Tol) || (reverse && rule.CoDir)) return std::nullopt;
  // The start angle serves as the direction of a circle. Two equal circles that start at different
  // angles therefore differ by a rotation, and do not match under CoAng.
  return MatchPoses({reference.GetCenterPoint(), reference.GetStartAngle()},
                    {candidate.GetCenterPoint(), candidate.GetStartAngle()}, rule.CoAng, kDefaultEpsilon, reverse);
}

TMatch IsSimilarArc(const TZorArc& reference, const TZorArc& candidate, const TSimilarityRule& rule) {
  const bool reverse = reference.IsClockwise() != candidate.IsClockwise();
  if (!fEqual(reference.GetRadius(), candidate.GetRadius(), rule.Tol) || (reverse && rule.CoDir)) return std::nullopt;
  // Arcs that run opposite ways may have sweeps of opposite sign, so only the sizes are compared.
  if (!fEqual(std::abs(reference.GetAngleSweep()), std::abs(candidate.GetAngleSweep()), rule.Tol)) return std::nullopt;
  // On a reversed copy the reference's start lies at the candidate's end. A reference from 0 to 90
  // degrees and a clockwise candidate from 120 to 30 give 30 as the image of 0, hence a rotation
  // of 30 degrees.
  const double imageOfStart = reverse ? candidate.GetEndAngle() : candidate.GetStartAngle();
  return MatchPoses({reference.GetCenterPoint(), reference.GetStartAngle()}, {candidate.GetCenterPoint(), imageOfStart},
                    rule.CoDir, rule.Tol, reverse);
}

TPoint2D ChordOf(const TZorCurve& curve) { return curve.GetEndPoint() - curve.GetStartPoint(); }

// A line that runs the other way counts as turned by 180 degrees, not as reversed. From (0,
// 0)-(10, 0) to (10, 5)-(0, 5) the rotation is a half turn and the translation (10, 5); under
// CoAng the two do not match.
TMatch IsSimilarLine(const TZorLine& reference, const TZorLine& candidate, const TSimilarityRule& rule) {
  if (!fEqual(reference.Length(), candidate.Length())) return std::nullopt;
  return MatchPoses({reference.GetStartPoint(), ChordOf(reference).Angle()},
                    {candidate.GetStartPoint(), ChordOf(candidate).Angle()}, rule.CoAng, kDefaultEpsilon);
}

/// Lays a copy of the candidate over the reference, start on start, and compares the two.
TMatch Overlay(const TZorPolyBezier& reference, const TZorPolyBezier& candidate, const TSimilarityRule& rule,
               bool reverse) {
  const TPolyBezierPtr copy = CloneOf(candidate);
  if (reverse) copy->ReverseDir();
  const TPose from{reference.GetStartPoint(), reference.TangentAfter(0).Angle()};
  // This pose is taken after the reversal but before the copy is moved, because the result must
  // lead to where the candidate really lies.
  const TPose to{copy->GetStartPoint(), copy->TangentAfter(0).Angle()};
  copy->TranslateBy(from.Point - to.Point);
  // The starts coincide by now, so turning about that point keeps them together while the first
  // tangents are aligned.
  if (!rule.CoAng) copy->RotateBy(from.Angle - to.Angle, from.Point);
  if (!reference.CheckEqual(*copy, rule.Tol)) return std::nullopt;
  return rule.CoAng ? Translation(from.Point, to.Point, reverse) : CalcTransform(from, to, reverse);
}

TMatch IsSimilarBezier(const TZorPolyBezier& reference, const TZorPolyBezier& candidate, const TSimilarityRule& rule) {
  // Overlay asks for the tangent at segment 0, so curves without segments are turned away first.
  if (reference.GetSegCount() == 0 || reference.GetSegCount() != candidate.GetSegCount()) return std::nullopt;
  const TMatch forward = Overlay(reference, candidate, rule, false);
  // The forward fit takes precedence, so a curve that fits both ways is not reported as reversed.
  return forward || rule.CoDir ? forward : Overlay(reference, candidate, rule, true);
}

TMatch IsSimilarInsert(const TZorInsert& reference, const TZorInsert& candidate, const TSimilarityRule& rule) {
  if (reference.GetBlock() != candidate.GetBlock()) return std::nullopt;
  const TPoint2D scale = reference.GetScale();
  const TPoint2D otherScale = candidate.GetScale();
  // The signs count too: an insert scaled by (1, 1) does not match one scaled by (-1, 1).
  if (!fEqual(scale.X, otherScale.X) || !fEqual(scale.Y, otherScale.Y)) return std::nullopt;
  return MatchPoses({reference.GetStartPoint(), reference.GetRotation()},
                    {candidate.GetStartPoint(), candidate.GetRotation()}, rule.CoAng, kDefaultEpsilon);
}

TMatch IsSimilarText(const TZorText& reference, const TZorText& candidate, const TSimilarityRule& rule) {
  if (!reference.HasSameLettering(candidate)) return std::nullopt;
  // Text rotations are held in degrees while poses use radians, so the angles and their tolerance
  // are all converted.
  return MatchPoses({reference.GetStartPoint(), DegToRad(reference.GetTextRotation())},
                    {candidate.GetStartPoint(), DegToRad(candidate.GetTextRotation())}, rule.CoAng,
                    DegToRad(kDefaultEpsilon));
}

TMatch IsSimilarCntsink(const TZorCountersink& reference, const TZorCountersink& candidate,
                        const TSimilarityRule& rule) {
  if (reference.GetName() != candidate.GetName() || reference.GetCfgName() != candidate.GetCfgName() ||
      reference.GetShapeCount() != candidate.GetShapeCount())
    return std::nullopt;
  TMatch match = Translation(reference.GetCenterPoint(), candidate.GetCenterPoint());
  // The circles are compared in pairs by index, and the first pair that differs empties the match
  // and ends the loop. Without any circles the translation between the centres stands.
  for (int i = 0; match && i < reference.GetShapeCount(); ++i)
    match = IsSimilarCirc(*reference.GetShape(i), *candidate.GetShape(i), rule);
  return match;
}

/// Runs the test if both shapes are of its class.
template <class T>
TMatch Compare(TMatch (*test)(const T&, const T&, const TSimilarityRule&), const TZorShape& reference,
               const TZorShape& candidate, const TSimilarityRule& rule) {
  // A pair of different classes yields no match rather than an error, which lets IsSimilar offer
  // every pair to every test.
  const auto* own = dynamic_cast<const T*>(&reference);
  const auto* other = own ? dynamic_cast<const T*>(&candidate) : nullptr;
  return other ? test(*own, *other, rule) : std::nullopt;
}

bool IsSingleStroke(const TShapePtr& shape) {
  const TPolylinePtr polyline = As<TZorLwPolyline>(shape);
  return polyline ? polyline->GetSemgentCount() == 1 : Is<TZorLine>(shape);
}

/// The two are of one class. A single stroke has no winding, so it is judged by where it points.
bool IsSameClockwise(const TShapePtr& reference, const TShapePtr& candidate) {
  const TCurvePtr own = As<TZorCurve>(reference);
  const TCurvePtr other = As<TZorCurve>(candidate);
  // Shapes that are not curves have no direction to compare, so a search with `sameClockwise`
  // drops them.
  if (!own || !other) return false;
  // The product is positive only if the chords are less than 90 degrees apart: (1, 0) and (1, 1)
  // give 1 and pass, while (1, 0) and (0, 1) give 0 and fail.
  if (IsSingleStroke(own) && IsSingleStroke(other)) return ChordOf(*own).DotMul(ChordOf(*other)) > 0;
  return own->IsClockwise() == other->IsClockwise();
}

}  // namespace

TZorShapeList TCADSimilarShapes::GetSimilarShapes(const TShapePtr& shape, const TZorShapeList& shapes) const {
  TZorShapeList found;
  for (TSimilarRecord& record : GetSimilarRecords(shape, shapes)) found.push_back(std::move(record.Shape));
  return found;
}

std::vector<TSimilarRecord> TCADSimilarShapes::GetSimilarRecords(const TShapePtr& shape, const TZorShapeList& shapes,
                                                                 bool sameClockwise) const {
  if (!shape) return {};
  TShapePtr reference = shape;
  std::optional<TPolylineMatcher> matcher;
  if (const TPolylinePtr polyline = As<TZorLwPolyline>(shape)) {
    // TPolylineMatcher requires a clean reference. The cleaned copy also replaces `reference`,
    // while the caller's shape stays as it was.
    const TPolylinePtr clean = CleanShape(*polyline);
    matcher.emplace(*clean, FRule);
    reference = clean;
  }

  std::vector<TSimilarRecord> records;
  for (const TShapePtr& candidate : shapes) {
    const TPolylinePtr polyline = matcher ? As<TZorLwPolyline>(candidate) : nullptr;
    // The tests behind IsSimilar do not include one for polylines, so those pairs have to go
    // through the matcher.
    const TMatch match = polyline ? matcher->IsSimilarPoly(*polyline) : IsSimilar(*reference, *candidate);
    if (match && (!sameClockwise || IsSameClockwise(reference, candidate))) records.push_back({*match, candidate});
  }
  return records;
}

TMatch TCADSimilarShapes::IsSimilar(const TZorShape& reference, const TZorShape& candidate) const {
  const auto firstMatchOf = [&](auto... tests) {
    TMatch match;
    // The fold over || stops at the first test that matches; if none does, `match` holds the empty
    // result of the last one.
    static_cast<void>(((match = Compare(tests, reference, candidate, FRule)) || ...));
    return match;
  };
  return firstMatchOf(IsSimilarPoint, IsSimilarCirc, IsSimilarArc, IsSimilarLine, IsSimilarBezier, IsSimilarInsert,
                      IsSimilarText, IsSimilarCntsink);
}

}  // namespace dravik::similar
