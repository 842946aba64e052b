#include "CAD/Dravik/leads/LeadObstacles.h"

#include "host/kernel/ZorCurve.h"

namespace dravik::leads {
namespace {

constexpr double kSearchMargin = 0.001;
constexpr double kClipChordTolerance = 0.01;
/// A crossing at no more than this fraction of a segment is the segment's own start.
constexpr double kStartFraction = 0.001;
constexpr double kTouchDistance = 0.01;

TRect2D BoxOf(const TLABPolyline& contour) { return contour.BoundBox(); }

double KerfOffset(const TZorCurve& curve) {
  return curve.CompensationPath() ? std::abs(curve.GetCompensation().Size) : 0;
}

bool BoundsMaterial(const TZorCurve& curve) { return curve.GetIsClosed() && IsCuttingPort(curve.GetChannelPort()); }

/// Unlike a search for the nearest point, it costs next to nothing when the contour is far away.
bool PassesWithin(const TLABPolyline& contour, TPoint2D point, double reach) {
  return std::ranges::any_of(contour.SegmentsNear(TRect2D::Around(point, reach)),
                             [&](int index) { return contour[index].GetClosedPointTo(point).Distance <= reach; });
}

/// Where two parts touch, a lead can lie in the neighbour without crossing it anywhere but at its contact; only its
/// free end tells. Two holes are exempt, as the lead of one naturally lies outside the other. A piece of a common-line
/// path has material on every side but its scrap, so no outline or hole that passes its contact may hold its lead: it
/// may run along the edge of a hole that a part in the hole shares.
bool EntersTouchingPart(const TLeadLine& lead, const TLeadCheckCurve& entry, const TClipShape& shape) {
  const TZorCurve& owner = *entry.Curve;
  const TZorCurve* other = shape.Source.get();
  const bool isPathPiece = entry.IsCommon && !owner.GetIsClosed() && IsCuttingPort(owner.GetChannelPort());
  if (!other || other == &owner || !(BoundsMaterial(owner) || isPathPiece) || !BoundsMaterial(*other)) return false;
  if (!other->GetIsFill() && !isPathPiece && !owner.GetIsFill()) return false;
  const TPointRelation material = other->GetIsFill() ? TPointRelation::Inside : TPointRelation::Outside;
  // The tool paths of touching parts overlap by their compensations.
  const double reach = kTouchDistance + KerfOffset(owner) + KerfOffset(*other);
  const auto endsInMaterial = [&] { return shape.Contour.RelationWithPoint(lead.FreeEnd()) == material; };
  if (PassesWithin(shape.Contour, lead.Contact(), reach)) return endsInMaterial();
  // Where outlines overlap, the contact lies in the neighbour too. A part in the neighbour's hole does not cross it.
  return owner.GetIsClosed() && owner.GetIsFill() && other->GetIsFill() && endsInMaterial() &&
         shape.Contour.IsCrossWith(owner.ToolPath().Geometry());
}

}  // namespace

TLeadObstacles::TLeadObstacles(const TLeadCheckPart& part)
    : FPart(part),
      FClipShapeIndex(TBoxIndex::Of(part.ClipShapes, [](const TClipShape& shape) { return BoxOf(shape.Contour); })),
      FBevelingShapeIndex(TBoxIndex::Of(part.BevelingShapes, BoxOf)) {
  for (const TVPolyline2D& loop : part.Plate.Loops) FBorders.emplace_back(loop);
  for (const TVPolyline2D& line : part.CutoffLines) FBorders.emplace_back(line);
  for (const TVPolyline2D& outline : part.FillOutlines) {
    if (outline.IsClosed()) FFillOutlines.emplace_back(outline);
  }
  FFillOutlineIndex = TBoxIndex::Of(FFillOutlines, BoxOf);
}

bool TLeadObstacles::CrossesBorder(const TLeadLine& lead) const {
  if (FBorders.empty()) return false;
  const TLABPolyline line(lead.Line);
  return std::ranges::any_of(FBorders, [&](const TLABPolyline& border) { return border.IsCrossWith(line); });
}

bool TLeadObstacles::CrossesClipShape(const TLeadLine& lead, const TLeadCheckCurve& owner) const {
  return std::ranges::any_of(FClipShapeIndex.Search(lead.Line.BoundBox(), kSearchMargin), [&](int index) {
    const TClipShape& shape = FPart.ClipShapes[index];
    return TLeadLineCalculator::CheckCross(lead, shape.Contour, false) || EntersTouchingPart(lead, owner, shape);
  });
}

bool TLeadObstacles::CrossesBevelingShape(const TLeadLine& lead, const TLeadCheckCurve& owner) const {
  return std::ranges::any_of(FBevelingShapeIndex.Search(lead.Line.BoundBox(), kSearchMargin), [&](int index) {
    const bool isOwn = std::ranges::find(owner.BevelingShapes, index) != owner.BevelingShapes.end();
    return !isOwn && TLeadLineCalculator::CheckCross(lead, FPart.BevelingShapes[index], false);
  });
}

bool TLeadObstacles::EndsInFillArea(const TLeadLine& lead) const {
  const TPoint2D freeEnd = lead.FreeEnd();
  const auto holdsFreeEnd = [&](int index) {
    return FFillOutlines[index].RelationWithPoint(freeEnd) == TPointRelation::Inside;
  };
  return std::ranges::count_if(FFillOutlineIndex.Search(freeEnd, kSearchMargin), holdsFreeEnd) % 2 == 1;
}

std::optional<double> TLeadObstacles::CalcMinCrossDist(const TLine2D& segment, double minDistance) const {
  std::vector<const TLABPolyline*> obstacles;
  for (const int index : FClipShapeIndex.Search(segment.GetBoundBox(), kDefaultEpsilon))
    obstacles.push_back(&SampledClipShape(index));
  for (const TLABPolyline& border : FBorders) obstacles.push_back(&border);

  const double length = segment.Length();
  double nearest = std::numeric_limits<double>::max();
  for (const TLABPolyline* obstacle : obstacles) {
    const TCrossings shared = obstacle->CrossWith(segment);
    for (const TOverlap& overlap : shared.Overlaps)
      nearest = std::min({nearest, overlap.From.ParamB, overlap.To.ParamB});
    for (const TCrossing& at : shared.Points) {
      if (at.ParamB > kStartFraction && length * at.ParamB >= minDistance) nearest = std::min(nearest, at.ParamB);
    }
  }
  if (fGreat(nearest, 1) || !fGreat(nearest, 0)) return std::nullopt;
  return length * nearest;
}

const TLABPolyline& TLeadObstacles::SampledClipShape(int index) const {
  const auto [entry, isNew] = FPartClipShapePolylines.try_emplace(index);
  if (isNew) entry->second = TLABPolyline(FPart.ClipShapes[index].Contour.Sample(kClipChordTolerance));
  return entry->second;
}

}  // namespace dravik::leads
