/*
 * Carries one end of an open curve on to the nearest boundary. SetCurve gathers the boundaries,
 * and each query then builds a way beyond the chosen end, finds the first contact of every
 * boundary with it and lengthens the end segment to the nearest one. The curve itself is not
 * changed.
 */
#include "host/kernel/CurveExtends.h"

#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"

namespace dravik {
namespace {

/// The outermost segment with a length, running toward the end.
std::optional<TLABSegline> EndSegment(const TLABPolyline& chain, bool atStart) {
  for (int i = 0; i < chain.Count(); ++i) {
    const TLABSegline segment = atStart ? chain[i].Reversed() : chain[chain.Count() - 1 - i];
    if (!segment.IsPoint()) return segment;
  }
  return std::nullopt;
}

/// The first point of `way` on `boundary`, its two ends aside; ParamB lies on the way.
std::optional<TCrossing> FirstContact(const TLABSegline& way, const TZorCurve& boundary) {
  std::optional<TCrossing> first;
  const auto consider = [&](const TCrossing& contact) {
    // The way starts at the end being extended, where its own curve touches it, and an arc's way
    // ends at the arc's own start. Contacts at either place are no extension.
    const double distance = way.LengthAtParam(contact.ParamB);
    const bool isBetweenEnds = fGreat(distance, 0) && fSmall(distance, way.Length());
    if (isBetweenEnds && (!first || contact.ParamB < first->ParamB)) first = contact;
  };
  const TCrossings crossings = boundary.Geometry().CrossWith(way);
  for (const TCrossing& crossing : crossings.Points) consider(crossing);
  // A boundary that runs along the way offers the two ends of the shared stretch.
  for (const TOverlap& overlap : crossings.Overlaps) {
    consider(overlap.From);
    consider(overlap.To);
  }
  return first;
}

TLABSegline Lengthened(const TLABSegline& end, const TLABSegline& way, const TCrossing& contact) {
  if (end.IsLine()) return TLine2D{end.StartPoint(), contact.Point};
  TArc2D arc = end.ToArc();
  // ParamB is a share of the remaining sweep: a quarter arc leaves 270 degrees, and a contact at
  // one third adds 90, which gives 180.
  arc.SweepAngle += way.ToArc().SweepAngle * contact.ParamB;
  return arc;
}

}  // namespace

void TZorCurveExtends::SetCurve(TCurvePtr curve, const TZorShapes& shapes) {
  FCurve = std::move(curve);
  FBoundaries.clear();
  // Box and boundaries are taken here once, so shapes added later count only after another
  // SetCurve.
  FBoundariesBox = shapes.GetBoundBox();
  FFoundNoBoundary = false;
  for (const TShapePtr& shape : shapes.Live()) {
    if (auto boundary = As<TZorCurve>(shape)) {
      FBoundaries.push_back(std::move(boundary));
    } else if (const auto insert = As<TZorInsert>(shape)) {
      for (TCurvePtr& leaf : insert->GetLeafCurves()) FBoundaries.push_back(std::move(leaf));
    }
  }
}

/// The rest of an arc's circle, or a line that leaves all boundaries behind.
TLABSegline TZorCurveExtends::WayBeyond(const TLABSegline& end) const {
  if (end.IsArc()) {
    const TArc2D& arc = end.ToArc();
    // Keeps the direction of the arc: a sweep of -90 degrees leaves -270.
    return TArc2D{arc.Center, arc.Radius, arc.EndAngle(), std::copysign(kTwoPi, arc.SweepAngle) - arc.SweepAngle};
  }
  const TPoint2D from = end.EndPoint();
  // No point of the box is further from its centre than width plus height. The segment's length
  // keeps the reach above zero.
  const double reach = from.DistanceTo(FBoundariesBox.CenterPoint()) + FBoundariesBox.Width() + FBoundariesBox.Height();
  return TLine2D{from, from + end.TangentVector(1) * (reach + end.Length())};
}

std::optional<TCurveExtension> TZorCurveExtends::Extended(TPoint2D point) {
  // Cleared first, so that the early returns below do not pass for a missing boundary.
  FFoundNoBoundary = false;
  if (!FCurve || FCurve->GetIsClosed()) return std::nullopt;
  const bool atStart = FCurve->LengthAtParam(FCurve->ParamAtPoint(point)) < FCurve->Length() / 2;
  const std::optional<TLABSegline> end = EndSegment(FCurve->Geometry(), atStart);
  if (!end || end->IsBezier()) return std::nullopt;

  const TLABSegline way = WayBeyond(*end);
  const TRect2D wayBox = way.BoundBox();
  std::optional<TCurveExtension> extension;
  // Measured as a parameter of the one way that all boundaries share, where 1 is its far end. Of
  // two equally near boundaries the first stays.
  double nearest = 1;
  for (const TCurvePtr& boundary : FBoundaries) {
    if (!wayBox.IntersectWith(boundary->GetBoundBox(), kDefaultEpsilon)) continue;
    const std::optional<TCrossing> contact = FirstContact(way, *boundary);
    if (!contact || contact->ParamB >= nearest) continue;
    nearest = contact->ParamB;
    extension = TCurveExtension{Lengthened(*end, way, *contact), atStart, boundary};
  }
  FFoundNoBoundary = !extension;
  return extension;
}

}  // namespace dravik
