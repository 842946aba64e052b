/*
 * Tells whether leads touch parts, by testing points and crossings against stored outlines and
 * holes. Existing leads are checked for entering material, meeting a contour away from the
 * contact, and a free end too close to a contour. The searches for room instead walk trial leads
 * outward from the contact, and stop at the first that stays in scrap.
 */
#include "tests/kit/LeadRoom.h"

#include <limits>

#include "host/kernel/ZorInsert.h"

namespace dravik::test {
namespace {

// Just under 0.5 * cos 22.5° = 0.4619, so an end that barely clears the octagon's sides does not
// foul.
constexpr double kClearance = 0.46;
constexpr double kStep = 0.02;
constexpr double kMargin = 0.01;
constexpr double kNearContact = 0.1;

}  // namespace

TMaterial::TMaterial(const TZorShapeList& parts) {
  for (const TInsertPtr& part : OfClass<TZorInsert>(parts)) {
    TPiece& piece = FPieces.emplace_back();
    for (const TCurvePtr& curve : part->GetLeafCurves()) {
      // A closed fill curve becomes the outline and any other closed curve a hole; open curves are
      // left out.
      if (curve->GetIsClosed()) (curve->GetIsFill() ? piece.Outline : piece.Holes.emplace_back()) = curve->Geometry();
    }
  }
}

bool TMaterial::Enters(const TCurvePtr& lead) const {
  if (!lead) return false;
  for (double along = 0; along <= lead->Length(); along += kStep) {
    if (Holds(lead->PointAtParam(lead->ParamAtLength(along)))) return true;
  }
  return false;
}

// Catches what Enters passes over, such as a lead that grazes a contour without going deeper than
// the margin. The lead must not be null; Fouls checks that first.
bool TMaterial::Meets(const TCurvePtr& lead, bool isLeadIn) const {
  const TPoint2D contact = isLeadIn ? lead->GetEndPoint() : lead->GetStartPoint();
  const TLABPolyline line = lead->Geometry();
  const auto isAway = [&](const TCrossing& at) { return at.Point.DistanceTo(contact) > kMargin; };
  const auto meets = [&](const TLABPolyline& contour) {
    const TCrossings shared = contour.CrossWith(line, 1e-4);
    return std::ranges::any_of(shared.Points, isAway) ||
           std::ranges::any_of(shared.Overlaps, [&](const TOverlap& at) { return isAway(at.From) || isAway(at.To); });
  };
  return std::ranges::any_of(
      FPieces, [&](const TPiece& piece) { return meets(piece.Outline) || std::ranges::any_of(piece.Holes, meets); });
}

bool TMaterial::Fouls(const TCurvePtr& lead, bool isLeadIn) const {
  if (!lead) return false;
  const TPoint2D freeEnd = isLeadIn ? lead->GetStartPoint() : lead->GetEndPoint();
  return Enters(lead) || Meets(lead, isLeadIn) || DistanceToContours(freeEnd) < kClearance;
}

bool TMaterial::HasRoomForAStraightLead(TPoint2D contact, double length, double clearance) const {
  for (int step = 0; step < 36; ++step) {
    const TPoint2D way = TPoint2D::Polar(1, DegToRad(10.0 * step));
    bool inScrap = true;
    for (double along = kStep; along <= length && inScrap; along += kStep) {
      inScrap = IsInScrap(contact + way * along, along);
    }
    // Tested apart from the samples, which may stop short of it: a length of 0.05 is sampled at
    // 0.02 and 0.04.
    const TPoint2D freeEnd = contact + way * length;
    if (inScrap && !Holds(freeEnd) && DistanceToContours(freeEnd) >= clearance) return true;
  }
  return false;
}

// `way` must have unit length and `sweep` is in radians. The arc is walked backwards from the
// contact: arriving at (0, 0) along (1, 0) with radius 2 and side 1, the centre is (0, 2) and a
// quarter turn starts at (-2, 2).
bool TMaterial::HasRoomForAnArc(TPoint2D contact, TPoint2D way, double radius, double sweep) const {
  for (const double side : {1.0, -1.0}) {
    const TPoint2D center = contact + way.RotateCcw90() * (side * radius);
    bool inScrap = true;
    for (double along = kStep; along <= radius * sweep && inScrap; along += kStep) {
      inScrap = IsInScrap(contact.RotateBy(-side * along / radius, center), along);
    }
    if (inScrap) return true;
  }
  return false;
}

bool TMaterial::HasRoomForTheAskedLead(const TZorCurve& cut, const commonline::TCodgeLeadlnParams& asked) const {
  if (asked.LeadInType == 1) return HasRoomForAStraightLead(cut.GetPathStart(), asked.LeadInLength, 0.5);
  const TZorCurve& path = cut.ToolPath();
  return HasRoomForAnArc(path.GetPathStart(), path.TangentAfter(path.PathStartParam()), asked.LeadInRadius,
                         DegToRad(asked.LeadInAngle));
}

bool TMaterial::Holds(TPoint2D point) const {
  return std::ranges::any_of(FPieces, [&](const TPiece& piece) {
    return piece.Outline.RelationWithPoint(point, kMargin) == TPointRelation::Inside &&
           std::ranges::none_of(piece.Holes, [&](const TLABPolyline& hole) {
             // A point within the margin of a hole's edge counts as out of the material, as at the
             // outline.
             return hole.RelationWithPoint(point, kMargin) != TPointRelation::Outside;
           });
  });
}

bool TMaterial::IsInScrap(TPoint2D point, double along) const {
  // A lead starts on a contour, so distance can only be demanded once it has had 0.1 to get away.
  return !Holds(point) && (along < kNearContact || DistanceToContours(point) >= kMargin);
}

double TMaterial::DistanceToContours(TPoint2D point) const {
  // Stays infinite without parts, so every clearance is met.
  double nearest = std::numeric_limits<double>::infinity();
  for (const TPiece& piece : FPieces) {
    nearest = std::min(nearest, piece.Outline.DistTo(point));
    for (const TLABPolyline& hole : piece.Holes) nearest = std::min(nearest, hole.DistTo(point));
  }
  return nearest;
}

}  // namespace dravik::test
