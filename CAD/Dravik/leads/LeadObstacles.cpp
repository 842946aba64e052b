#include "CAD/Dravik/leads/LeadObstacles.h"

#include "host/kernel/ZorCurve.h"

namespace dravik::leads {
namespace {

constexpr double kSearchMargin = 0.001;
constexpr double kClipChordTolerance = 0.01;
/// A crossing at no more than this fraction of a segment is the segment's own start.
constexpr double kStartFraction = 0.001;

TRect2D BoxOf(const TLABPolyline& contour) { return contour.BoundBox(); }

/// Where two parts touch, a lead can enter the neighbour right at its contact, where touching is forgiven; only the
/// side tells. Marks bound no material, and the lead of one hole naturally lies outside another.
bool NeedsSideCheck(const TClipShape& shape, const TZorCurve& owner) {
  const TZorCurve* other = shape.Source.get();
  return other && other != &owner && owner.GetIsClosed() && other->GetIsClosed() &&
         IsCuttingPort(owner.GetChannelPort()) && IsCuttingPort(other->GetChannelPort()) &&
         (other->GetIsFill() || owner.GetIsFill());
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
    return TLeadLineCalculator::CheckCross(lead, shape.Contour, NeedsSideCheck(shape, *owner.Curve));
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
