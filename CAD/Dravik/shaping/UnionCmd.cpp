/*
 * Merges the selected closed contours into polylines by way of integer polygons. BeforeUnion drops
 * what cannot be united or lies inside another candidate, Unite runs the clipper, and PolylineOf
 * scales its paths back. The outermost contours are then replaced by the result, while AfterUnion
 * adds the labels inside it to the removals.
 */
#include "CAD/Dravik/shaping/UnionCmd.h"

#include <algorithm>

#include "CAD/Dravik/shaping/HoleCurves.h"
#include "host/geometry/BoxIndex.h"
#include "host/geometry/Clipper.h"
#include "host/geometry/PolygonAlgorithms.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/view/CADView.h"

namespace dravik::shaping {
namespace {

constexpr double kSamplingTolerance = 0.1;
// The clipper works on whole numbers: 12.5 becomes 125000, and the result has a step of 0.0001.
constexpr double kPathUnitsPerMillimetre = 10000;
constexpr double kContainmentTolerance = 1e-8;

TPath64 CounterClockwisePath(const TZorCurve& contour) {
  TVPolyline2D polygon = contour.GetPolyline2D(kSamplingTolerance);
  // All paths must wind the same way. Under the non-zero rule, the overlap of a +1 and a -1
  // contour would count as 0 and fall out of the union.
  if (contour.IsClockwise()) polygon.Reverse();
  return TPathUtils::CreatePath(polygon, kPathUnitsPerMillimetre);
}

TPaths64 Unite(const TCurveList& contours) {
  TClipper clipper;
  for (const TCurvePtr& contour : contours) clipper.AddPath(CounterClockwisePath(*contour), TPathType::Clip);
  return clipper.Execute(TClipType::Union, TFillRule::NonZero, TFillRule::NonZero);
}

/// The area alone does not tell: the loops of a figure of eight cancel.
bool EnclosesNothing(const TCurvePtr& contour) { return fEqual(contour->Area(), 0) && Unite({contour}).empty(); }

bool CanUnite(const TCurvePtr& curve) {
  // The test for an empty inside stands last because it may have to sample the curve and run the
  // clipper.
  return curve->GetIsClosed() && curve->GetChannelPort() != kMarkPort &&
         (Is<TZorPolyCurve>(curve) || Is<TZorCircle>(curve)) && !EnclosesNothing(curve);
}

TCurvePtr PolylineOf(const TPath64& path, const TZorCurve& style) {
  std::vector<TZorPolyPoint> points;
  for (const TPoint64 point : path)
    points.push_back({TPoint2D{static_cast<double>(point.X), static_cast<double>(point.Y)} / kPathUnitsPerMillimetre});
  auto polyline = std::make_shared<TZorLwPolyline>(std::move(points), true);
  polyline->AssignStyle(style);
  // What the contours enclose between them is a hole; as an outline it would get its leads in the material.
  if (polyline->IsClockwise()) {
    polyline->SetIsFill(false);
    if (polyline->GetKind() == kOutlineKind) polyline->SetKind(0);
  }
  return polyline;
}

}  // namespace

std::string TCADUnionCmd::GetCommandDesc() const { return Cadstrs::SCmdUnion; }

void TCADUnionCmd::BuildResult() {
  const TCurveList sources = BeforeUnion();
  TCurveList united;
  // Without sources there are no paths, so front() is not reached on an empty list. Each result
  // takes the style of the first source.
  for (const TPath64& path : Unite(sources)) united.push_back(PolylineOf(path, *sources.front()));

  FDeletedList.AddRange(sources);
  FAddList.AddRange(united);
  AfterUnion(united);
}

TCurveList TCADUnionCmd::BeforeUnion() const {
  TCurveList contours = FCandidates;
  std::erase_if(contours, std::not_fn(CanUnite));
  const auto boxes = TBoxIndex::Of(contours, [](const TCurvePtr& contour) { return contour->GetBoundBox(); });
  std::vector<TVPolyline2D> polygons(contours.size());
  // Polygons are made on first use and kept. The vector has its full size from the start, so the
  // returned references stay valid while others are filled in.
  const auto polygonOf = [&](int i) -> const TVPolyline2D& {
    if (polygons[i].IsEmpty()) polygons[i] = contours[i]->GetShape().Loops.at(0);
    return polygons[i];
  };

  TCurveList outermost;
  // A contour inside another would add nothing to the union. Left out of the sources, it is not
  // deleted and stays in the drawing.
  for (int inner = 0; inner < CountOf(contours); ++inner) {
    const auto encloses = [&](int outer) {
      return outer != inner && boxes.Box(outer).RelationWithRect(boxes.Box(inner)) == TRectRelation::Inside &&
             TPolygonBasicAlgo::PolyContains(polygonOf(outer), polygonOf(inner), kContainmentTolerance);
    };
    // A box that encloses another also holds its centre, so a search by that point finds every
    // possible outer contour: the box from 0 to 30 is found at 15 for one from 10 to 20.
    if (std::ranges::none_of(boxes.Search(boxes.Box(inner).CenterPoint()), encloses))
      outermost.push_back(contours[inner]);
  }
  return outermost;
}

void TCADUnionCmd::AfterUnion(const TCurveList& united) {
  // The sources stay out: one that coincides with its polygon would hide the labels inside it.
  TCurveList curves = ClosedCurvesOf(View().Portion());
  std::erase_if(curves, [](const TCurvePtr& curve) { return curve->GetChannelPort() != kMarkPort; });
  if (curves.empty()) return;
  curves.insert(curves.end(), united.begin(), united.end());

  TMulHoleCurvesSelector selector;
  selector.CalcRelated(curves, united);
  for (const THoleCurves& group : selector.Groups()) {
    for (const TCurvePtr& curve : group.InsideLines) {
      // The united contours were put among the curves too and may lie inside one another, so the
      // port is tested again to remove labels only.
      if (curve->GetChannelPort() == kMarkPort) FDeletedList.Add(curve);
    }
  }
}

}  // namespace dravik::shaping
