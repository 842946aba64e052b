/*
 * Measures how far the leads of one curve could run before they meet a tool path. The significant
 * leads give test angles, the angles give rays from a place on the tool path, and RayDistance
 * measures those rays against this record's curve or, when called on another record, against that
 * one. A curve without significant leads gives no rays and so counts as unobstructed.
 */
#include "CAD/Dravik/leads/LeadLocateRecord.h"

#include "host/kernel/Intersection.h"
#include "host/kernel/ZorCurve.h"

namespace dravik::leads {
namespace {

constexpr double kInsignificantLength = 0.01;

bool IsSignificant(const TZorLeadParam& lead) {
  return lead.Kind != TLeadKind::None && lead.Length > kInsignificantLength;
}

}  // namespace

// `curve` has been moved from by the time the box is read, so BoundBox uses the member, and
// OriCurve must stay declared before it.
TCADLeadLocateRecord::TCADLeadLocateRecord(TCurvePtr curve, double testLen)
    : OriCurve(std::move(curve)), BoundBox(OriCurve->ToolPath().GetBoundBox()), TestLen(testLen) {}

TCurvePtr TCADLeadLocateRecord::CompensationCurveIfExist() const { return OriCurve->GetCompensationPathIfExist(); }

bool TCADLeadLocateRecord::LeadInSignificant() const { return IsSignificant(OriCurve->ToolPath().GetLeadIn()); }

bool TCADLeadLocateRecord::LeadOutSignificant() const { return IsSignificant(OriCurve->ToolPath().GetLeadOut()); }

bool TCADLeadLocateRecord::PosValid(TPoint2D point) const {
  const TZorCurve& path = OriCurve->ToolPath();
  // A point exactly on the contour is not Inside, so it is valid for an outline and invalid for a
  // hole.
  return !path.GetIsClosed() || (path.RelationWithPoint(point) == TPointRelation::Inside) != path.GetIsFill();
}

std::vector<double> TCADLeadLocateRecord::CalcTestAngles() const {
  const TZorCurve& path = OriCurve->ToolPath();
  const double side = path.IsScrapOnRight() ? 1 : -1;
  std::vector<double> angles;
  if (LeadInSignificant()) angles.push_back(side * path.GetLeadIn().Angle);
  // The lead-out angle is measured from the other end of the tangent: pi/4 becomes 3*pi/4, while a
  // perpendicular lead stays at pi/2.
  if (LeadOutSignificant()) angles.push_back(side * (kPi - path.GetLeadOut().Angle));
  return angles;
}

std::vector<TLine2D> TCADLeadLocateRecord::TestRays(double param) const {
  const TZorCurve& path = OriCurve->ToolPath();
  const TPoint2D start = path.PointAtParam(param);
  const TPoint2D backward = path.TangentAfter(param) * -TestLen;
  std::vector<TLine2D> rays;
  for (const double angle : CalcTestAngles()) rays.push_back({start, start + backward.RotateBy(angle)});
  return rays;
}

double TCADLeadLocateRecord::RayDistance(const std::vector<TLine2D>& rays) const {
  double distance = kUnobstructed;
  for (const TLine2D& ray : rays) {
    if (!ray.IntersectWith(BoundBox)) continue;
    TZorLineShapeIntersects hits;
    const int count = hits.CheckIntersect(CompensationCurveIfExist(), ray);
    // Relies on the hits being ordered along the ray. On a ray of 1000, hits at 0 and 0.03 give
    // 30; two hits at 0 give 0.
    const int first = count > 0 && fEqual(hits.Items.front().ParamOnLine, 0) ? 1 : 0;
    if (first == count) continue;
    const double param = hits.Items[first].ParamOnLine;
    distance = std::min(distance, fEqual(param, 0) ? 0 : param * ray.Length());
  }
  return distance;
}

}  // namespace dravik::leads
