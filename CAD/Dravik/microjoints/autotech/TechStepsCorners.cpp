/*
 * Sets stop points and treats corners on the curves it is given. Stop points are rebuilt from
 * nothing, while the other entries of the same list stay. Corners get either ring data attached to
 * the curve or a new geometry, which is worked out vertex by vertex on a replacement curve and
 * copied back at the end.
 */
#include "CAD/Dravik/corners/SingleCorner.h"
#include "CAD/Dravik/microjoints/LeadInPause.h"
#include "CAD/Dravik/microjoints/autotech/TechSteps.h"
#include "CAD/Dravik/microjoints/stops/CornerStops.h"

namespace dravik::microjoints {
namespace {

using corners::TCornerType;
using corners::TSingleCorner;

void SetCornerStops(TZorCurve& curve, double maxAngle) {
  TZorMiconList entries = CornerStops(curve, maxAngle);
  if (entries.empty()) return;
  // The assigned list stands for the whole of the curve's entries, so those already there,
  // micro-joints among them, have to go in too.
  entries.insert(entries.begin(), curve.GetMiconList().begin(), curve.GetMiconList().end());
  SortByPos(entries);
  curve.AssignMiconList(std::move(entries));
}

/// A repeated vertex counts once, or its corner would be treated twice.
std::vector<TPoint2D> SegmentStarts(const TZorCurve& curve) {
  std::vector<TPoint2D> starts;
  const TLABPolyline& segments = curve.Geometry();
  for (int i = 0; i < segments.Count(); ++i) {
    if (!segments[i].IsPoint()) starts.push_back(segments[i].StartPoint());
  }
  return starts;
}

TCurvePtr WithCornerTreated(const TCurvePtr& curve, TPoint2D vertex, const TCornerConfig& section) {
  const auto type = static_cast<TCornerType>(section.CornerType);
  // Only ssRight has a second size of its own; the other types use Size1 twice.
  const double size2 = type == TCornerType::ssRight ? section.Size2 : section.Size1;
  if (const auto polyline = As<TZorLwPolyline>(curve))
    return TSingleCorner::LwPolyCorner(*polyline, vertex, type, section.Size1, size2);
  if (const auto bezier = As<TZorPolyBezier>(curve))
    return TSingleCorner::BezierCorner(*bezier, vertex, type, section.Size1, size2);
  return nullptr;
}

void TreatCorners(const TCurvePtr& curve, const TCornerConfig& section) {
  if (curve->GetCornerMark() > 0 || curve->Geometry().Count() < 2) return;
  TCurvePtr current = curve;
  // The vertices are read from the untouched curve and handed over as points, since indices could
  // shift as corners are replaced.
  for (const TPoint2D vertex : SegmentStarts(*curve)) {
    if (TCurvePtr treated = WithCornerTreated(current, vertex, section)) current = std::move(treated);
  }
  if (current == curve) return;
  current->AssignAttributes(*curve);
  // One is added so that corner type 0 also leaves a mark above zero, which is what the test at
  // the top of this function looks for.
  current->SetCornerMark(section.CornerType + 1);
  curve->Assign(*current);
}

}  // namespace

void SetCoolingPoint(const TCurveList& curves, const TCoolingPointConfig& section) {
  for (const TCurvePtr& curve : curves) {
    curve->ClearMicroConnects(TMiconKind::StopPoint);
    if (section.AtCorners && Is<TZorPolyCurve>(curve)) SetCornerStops(*curve, section.MaxAngle);
    if (section.AtLeadIn) SetLeadInPause(*curve, true);
  }
}

void SetCornerTech(const TCurveList& curves, const TCornerConfig& section) {
  const TCornerRingParams ring{section.RingMaxAngle, section.RingMinSideLength, section.RingSize, section.RingStyle + 1,
                               section.RingOuterOnly};
  for (const TCurvePtr& curve : curves) {
    if (section.Method != 0) {
      curve->SetCornerRing(ring);
    } else {
      TreatCorners(curve, section);
    }
  }
}

}  // namespace dravik::microjoints
