#include "CAD/Dravik/corners/AutoRoundCornerCmd.h"

#include "CAD/Dravik/common/CuttingShape.h"
#include "CAD/Dravik/corners/SingleCorner.h"
#include "host/kernel/Cadstrs.h"
#include "host/view/CADView.h"

namespace dravik::corners {
namespace {

constexpr double kRadius = 2;

/// Each vertex once, also where it is repeated, and none at the end of an open polyline. A copy, as the source may
/// lose a repeated closing vertex.
std::vector<TPoint2D> CornerPoints(const TZorLwPolyline& polyline) {
  std::vector<TPoint2D> points;
  for (const TLABSegline& segment : polyline.Geometry().Segments()) {
    if (!segment.IsPoint()) points.push_back(segment.StartPoint());
  }
  return points;
}

}  // namespace

void TCADAutoRoundCornerCmd::BeginCommand() {
  for (const TPolylinePtr& source : OfClass<TZorLwPolyline>(View().AllShapes())) {
    if (!IsCuttingShape(*source) || source->GetSemgentCount() < 2) continue;
    TPolylinePtr newest = source;
    for (const TPoint2D vertex : CornerPoints(*source)) {
      if (TPolylinePtr rounded = SingleCorner(*newest, vertex)) newest = std::move(rounded);
    }
    if (newest == source) continue;
    FOriCurves.push_back(source);
    FNewCurves.push_back(newest);
  }
  Commit();
}

TPolylinePtr TCADAutoRoundCornerCmd::SingleCorner(TZorLwPolyline& polyline, TPoint2D location) {
  const auto index = TSingleCorner::CalcIdxOfSeg(polyline, location, false);
  const auto legs = index ? TSingleCorner::CornerLegs(polyline, *index) : std::nullopt;
  if (!legs) return nullptr;
  const auto [in, out] = *legs;
  const auto corner = TRoundCorner::TryCorner(polyline.GetSegment(in), polyline.GetSegment(out), kRadius);
  if (!corner) return nullptr;

  std::vector<TZorPolyPoint> vertices = polyline.Points();
  vertices[in].Bulge = corner->SegIn.Bulge;
  const auto tangentPoints = VerticesOf({corner->Gap.front(), corner->SegOut}, true);
  // The corner's vertex, with its repeats, gives way to the tangent points. Across the seam they go to the end.
  if (in < out) {
    vertices.erase(vertices.begin() + in + 1, vertices.begin() + out + 1);
    vertices.insert(vertices.begin() + in + 1, tangentPoints.begin(), tangentPoints.end());
  } else {
    vertices.erase(vertices.begin() + in + 1, vertices.end());
    vertices.erase(vertices.begin(), vertices.begin() + out + 1);
    vertices.insert(vertices.end(), tangentPoints.begin(), tangentPoints.end());
  }
  auto result = std::make_shared<TZorLwPolyline>(std::move(vertices));
  TakeOver(*result, polyline);
  return result;
}

void TCADAutoRoundCornerCmd::InternalCommit() {
  for (int i = 0; i < CountOf(FOriCurves); ++i) FSwap.Replace(FOriCurves[i], {FNewCurves[i]});
  View().CADInvalid();
}

std::string TCADAutoRoundCornerCmd::GetCommandDesc() const { return Cadstrs::SCmdRoundCorner; }

}  // namespace dravik::corners
