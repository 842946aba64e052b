#include "CAD/Dravik/NewCut/CutInfo.h"

#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"

namespace dravik::newcut {
namespace {

TCutCurveType CurveTypeOf(const TShapePtr& shape) {
  if (Is<TZorLwPolyline>(shape)) return TCutCurveType::LwPolyline;
  if (Is<TZorPolyBezier>(shape)) return TCutCurveType::PolyBezier;
  if (Is<TZorLine>(shape)) return TCutCurveType::Line;
  if (Is<TZorArc>(shape)) return TCutCurveType::Arc;
  return Is<TZorCircle>(shape) ? TCutCurveType::Circle : TCutCurveType::Other;
}

}  // namespace

TCutEnds EndsOf(const TZorShape& shape) {
  return {shape.GetStartPoint(), shape.GetEndPoint(), shape.GetPathStart(), shape.GetPathEnd()};
}

TLABPolyline GetLABPolyline(const TZorShape& shape) {
  const auto* curve = dynamic_cast<const TZorCurve*>(&shape);
  return curve ? curve->Geometry() : BoxLoop(shape.GetBoundBox());
}

TCutCurveInfo CutInfoOf(const TShapePtr& shape) {
  const auto curve = As<TZorCurve>(shape);
  return {.Data = shape,
          .Polyline = GetLABPolyline(*shape),
          .Ends = EndsOf(*shape),
          .IsClockwise = !curve || curve->IsClockwise(),
          .FastPierce = shape->GetFastPierce(),
          .LeadInKind = curve ? curve->GetLeadIn().Kind : TLeadKind::None,
          .CurveType = CurveTypeOf(shape)};
}

TCurvePtr CurveOf(const TCutCurveItem& item) {
  TCurvePtr curve = As<TZorCurve>(item.Data);
  Assert(curve != nullptr, "The path holds no curve.");
  return curve;
}

TCurveList CurvesOf(const TCutPathList& paths) {
  TCurveList curves;
  for (const TCutPath* path : paths) curves.push_back(CurveOf(*path));
  return curves;
}

TPathsByCurve::TPathsByCurve(const TCutPathList& paths) {
  for (TCutPath* path : paths) FPaths.emplace(path->Data.get(), path);
}

TCutPathList TPathsByCurve::operator()(const TCurveList& curves) const {
  TCutPathList paths;
  for (const TCurvePtr& curve : curves) paths.push_back(FPaths.at(curve.get()));
  return paths;
}

void UpdateCutPathInfo(TCutCurveItem& item, const TCurvePtr& curve) { item.UpdateData(curve, EndsOf(*curve)); }

void Refresh(TCutCurveItem& item) { UpdateCutPathInfo(item, CurveOf(item)); }

}  // namespace dravik::newcut
