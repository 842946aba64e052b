#include "CAD/Dravik/commonline/graphs/CutRoute.h"

#include <algorithm>
#include <utility>

namespace dravik::commonline {
namespace {

constexpr double kBoxMargin = MicroDigit + 0.5;
/// A segment that meets an outline within this parameter of its own end only touches it.
constexpr double kTouchParam = 0.002;

}  // namespace

TRouteRational::TRouteRational(TVPolyline2DList route, bool checkSelf, bool checkOverLap)
    : FCrossings(std::move(route)), FCheckSelf(checkSelf), FCheckOverLap(checkOverLap) {}

bool TRouteRational::JudgeRational() {
  for (int part = 0; part < CountOf(FCrossings.Route()); ++part) {
    FailPart = part;
    const TVPolyline2D& polyline = FCrossings.Route()[part];
    if (FCutFree.IsEnteredBy(polyline)) return false;
    for (int index = 0; index < polyline.SegmentCount(); ++index) {
      if (!CutSegment({part, index})) return false;
    }
  }
  return !FCheckSelf || !FCutFree.HasNestedPiece();
}

bool TRouteRational::CutSegment(TTreeData segment) {
  const TLine2D line = FCrossings.Line(segment);
  const TRect2D box = line.GetBoundBox().InflatedRect(kBoxMargin);
  const std::optional<std::vector<TCrossPoint>> crossings = CrossEarlierSegments(segment, box);
  if (!crossings) return false;
  // One at a time, so that each search sees this segment only as far as the beam has come.
  for (const TCrossPoint& crossing : *crossings) {
    FCrossings.AddCrossing(segment, crossing.FCrossPt);
    if (std::optional<TRouteLoop> loop = SearchRouteLoop(FCrossings, segment)) FCutFree.Add(std::move(*loop));
  }
  FNode.Insert(segment, box);
  return !FCutFree.Contains(line.EndPt) && !(segment.FTag == 0 && FCutFree.Contains(line.MidPoint()));
}

std::optional<std::vector<TCrossPoint>> TRouteRational::CrossEarlierSegments(TTreeData segment, const TRect2D& box) {
  const TLine2D line = FCrossings.Line(segment);
  std::vector<TCrossPoint> crossings;
  for (const TTreeData earlier : FNode.Search(box)) {
    if (earlier == TTreeData{segment.FPart, segment.FTag - 1}) continue;
    const TSegContact contact = line.RelationWithSegLine(FCrossings.Line(earlier), MicroDigit);
    if (contact.Relation == TSegRelation::Apart) continue;
    if (contact.Relation == TSegRelation::Overlap && FCheckOverLap) return std::nullopt;

    const TPoint2D point = contact.First;
    const double param = FCrossings.ParamOn(segment, point);
    const bool passesThrough = param > kTouchParam && param < 1 - kTouchParam;
    if (passesThrough && FCutFree.IsOnOutline(FCrossings.Pos(earlier) + FCrossings.ParamOn(earlier, point))) {
      return std::nullopt;
    }
    FCrossings.Register(point, segment);
    FCrossings.Register(point, earlier);
    FCrossings.AddCrossing(earlier, point);
    const auto isSame = [&](const TCrossPoint& known) {
      return fEqual(known.FParam, param) && known.FCrossPt.Equals(point);
    };
    if (std::ranges::none_of(crossings, isSame)) crossings.push_back({point, param});
  }
  std::ranges::stable_sort(crossings, {}, &TCrossPoint::FParam);
  return crossings;
}

}  // namespace dravik::commonline
