/*
 * Collects the places where a flight touches a circle or another polyline and judges whether they
 * amount to a crossing. Both Cross functions fetch only the segments whose boxes come near, then
 * hand each pair to the routine for its mix of lines and arcs. Stretches shared by straight lines
 * are kept as overlaps, while arcs on a common circle are noted by end points. CheckCross forgives
 * contact at the one exempt point, but no overlap.
 */
#include "CAD/Dravik/flycut/circles/CrossTool.h"

#include <algorithm>

#include "host/kernel/ZorLwPolyline.h"
#include "host/types/MathUtils.h"

namespace dravik::flycut::TCrossTool {
namespace {

constexpr double kExemptDistance = 0.0001;

/// The segments with a length whose boxes meet `box`. A long polyline keeps its index from one query to the next.
std::vector<TLABSegline> SegmentsNear(const TZorLwPolyline& polyline, const TRect2D& box) {
  const TLABPolyline& chain = polyline.Geometry();
  std::vector<TLABSegline> segments;
  // The box of a level line has no height; the margin lets it meet boxes that it only touches.
  for (const int index : chain.SegmentsNear(box.InflatedRect(kDefaultEpsilon))) {
    if (chain[index].Length() > 0) segments.push_back(chain[index]);
  }
  return segments;
}

void AddPoints(const std::vector<TPoint2D>& points, TContacts& contacts) {
  for (const TPoint2D point : points) contacts.AddPoint(point);
}

void CrossLineWithCircle(const TLine2D& line, const TCircle2D& circle, TContacts& contacts) {
  for (const TPoint2D point : circle.Intersect(line).Points) {
    // The points belong to the endless line, so the parameter sorts out those past the ends. A
    // line from 0 to 10 on the X axis meets a circle of radius 4 around 12 at 8 and 16, parameters
    // 0.8 and 1.6; only the first stays.
    if (TMathUtils::IsInRange(line.ParamOfPoint(point), 0, 1, kDefaultEpsilon)) contacts.AddPoint(point);
  }
}

void CrossArcWithCircle(const TArc2D& arc, const TCircle2D& circle, TContacts& contacts) {
  const TCircleContact contact = circle.Intersect(arc.Circle());
  // Coinciding curves have no separate crossing points, so the two ends stand for the shared arc.
  // If one of them is the exempt start, the other still counts.
  if (contact.Relation == TCircleRelation::Coincident) AddPoints({arc.StartPoint(), arc.EndPoint()}, contacts);
  for (const TPoint2D point : contact.Points) {
    if (arc.IsOn(point)) contacts.AddPoint(point);
  }
}

void CrossLineWith(const TLine2D& line, const TLABSegline& other, TContacts& contacts) {
  if (other.IsArc()) return AddPoints(other.ToArc().CrossWithSegline(line), contacts);
  const TSegContact contact = line.RelationWithSegLine(other.ToLine());
  if (contact.Relation == TSegRelation::Point) contacts.AddPoint(contact.First);
  if (contact.Relation == TSegRelation::Overlap) contacts.Overlaps.push_back({contact.First, contact.Last});
}

void CrossArcWith(const TArc2D& arc, const TLABSegline& other, TContacts& contacts) {
  if (!other.IsArc()) return AddPoints(arc.CrossWithSegline(other.ToLine()), contacts);
  AddPoints(arc.Intersect(other.ToArc()), contacts);
  if (arc.Circle().Intersect(other.ToArc().Circle()).Relation == TCircleRelation::Coincident)
    AddPoints({arc.StartPoint(), arc.EndPoint()}, contacts);
}

}  // namespace

void TContacts::AddPoint(TPoint2D point) {
  // Neighbouring segments can both report a contact at their joint. On this grid the X values
  // 5.0000001 and 5.0000002 both become 5000000, so the point is kept once.
  const TPoint key{Round64(point.X / kDefaultEpsilon), Round64(point.Y / kDefaultEpsilon)};
  if (FKeys.insert(key).second) Points.push_back(point);
}

bool TContacts::CheckCross(TPoint2D exempt) const {
  return !Overlaps.empty() ||
         std::ranges::any_of(Points, [&](TPoint2D point) { return !point.Equals(exempt, kExemptDistance); });
}

TContacts Cross(const TZorLwPolyline& polyline, const TCircle2D& circle) {
  TContacts contacts;
  if (circle.Radius < kDefaultEpsilon) return contacts;
  for (const TLABSegline& segment : SegmentsNear(polyline, circle.GetBoundBox())) {
    if (segment.IsArc()) {
      CrossArcWithCircle(segment.ToArc(), circle, contacts);
    } else {
      CrossLineWithCircle(segment.ToLine(), circle, contacts);
    }
  }
  return contacts;
}

TContacts Cross(const TZorLwPolyline& first, const TZorLwPolyline& second) {
  // The loop runs over the shorter polyline and queries the index of the longer one, so that fewer
  // pairs are compared when their sizes differ.
  const bool isFirstBig = first.GetPointCount() >= second.GetPointCount();
  const TZorLwPolyline& big = isFirstBig ? first : second;
  const TZorLwPolyline& small = isFirstBig ? second : first;
  TContacts contacts;
  for (const TLABSegline& segment : small.Geometry().Segments()) {
    if (segment.Length() == 0) continue;
    for (const TLABSegline& other : SegmentsNear(big, segment.BoundBox())) {
      if (segment.IsArc()) {
        CrossArcWith(segment.ToArc(), other, contacts);
      } else {
        CrossLineWith(segment.ToLine(), other, contacts);
      }
    }
  }
  return contacts;
}

}  // namespace dravik::flycut::TCrossTool
