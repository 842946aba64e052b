#include "CAD/Dravik/corners/AutoRoundCornerCmd.h"

#include "CAD/Dravik/common/CuttingShape.h"
#include "CAD/Dravik/corners/SingleCorner.h"
#include "host/kernel/Cadstrs.h"
#include "host/view/CADView.h"

namespace dravik::corners {
namespace {

constexpr double kRadius = 2;

}  // namespace

void TCADAutoRoundCornerCmd::BeginCommand() {
  for (const TPolylinePtr& source : OfClass<TZorLwPolyline>(View().AllShapes())) {
    if (!IsCuttingShape(*source) || source->GetSemgentCount() < 2) continue;
    TPolylinePtr newest = source;
    // A copy, as the source may lose a repeated closing vertex.
    for (const TZorPolyPoint& vertex : std::vector(source->Points())) {
      if (TPolylinePtr rounded = SingleCorner(*newest, vertex.Point)) newest = std::move(rounded);
    }
    if (newest == source) continue;
    FOriCurves.push_back(source);
    FNewCurves.push_back(newest);
  }
  Commit();
}

TPolylinePtr TCADAutoRoundCornerCmd::SingleCorner(TZorLwPolyline& polyline, TPoint2D location) {
  const auto index = TSingleCorner::CalcIdxOfSeg(polyline, location, false);
  if (!index) return nullptr;
  const int out = *index % polyline.GetSemgentCount();
  const auto corner = TRoundCorner::TryCorner(polyline.GetSegment(*index - 1), polyline.GetSegment(out), kRadius);
  if (!corner) return nullptr;

  std::vector<TZorPolyPoint> vertices = polyline.Points();
  vertices[*index - 1].Bulge = corner->SegIn.Bulge;
  const auto tangentPoints = VerticesOf({corner->Gap.front(), corner->SegOut}, true);
  vertices.erase(vertices.begin() + out);
  vertices.insert(out == 0 ? vertices.end() : vertices.begin() + out, tangentPoints.begin(), tangentPoints.end());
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
