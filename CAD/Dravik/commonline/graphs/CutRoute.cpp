#include "CAD/Dravik/commonline/graphs/CutRoute.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "CAD/Dravik/commonline/graphs/CutFreeAreas.h"
#include "CAD/Dravik/commonline/graphs/CutFreeBounds.h"
#include "containers/RTree.h"

namespace dravik::commonline {
namespace {

constexpr double kBoxMargin = MicroDigit + 0.5;
/// A segment that meets an outline within this parameter of its own end only touches it.
constexpr double kTouchParam = 0.002;

using TRouteContacts = std::vector<TRouteContact>;

/// The parameter lies clear of the ends of its segment.
bool IsWithin(double param) { return param > kTouchParam && param < 1 - kTouchParam; }

/// Each place once, ascending along the segment.
std::vector<TCrossPoint> DistinctCrossings(const TRouteContacts& contacts) {
  std::vector<TCrossPoint> crossings;
  for (const TRouteContact& contact : contacts) {
    const auto isSame = [&](const TCrossPoint& known) {
      return fEqual(known.FParam, contact.Crossing.FParam) && known.FCrossPt.Equals(contact.Crossing.FCrossPt);
    };
    if (std::ranges::none_of(crossings, isSame)) crossings.push_back(contact.Crossing);
  }
  std::ranges::stable_sort(crossings, {}, &TCrossPoint::FParam);
  return crossings;
}

/// Cuts the segment from crossing to crossing, each piece judged by what the cuts before it have cut free.
bool Grow(TCutFreeAreas& areas, TRouteFaces& faces, TRouteCrossings& crossings, TTreeData segment,
          const TRouteContacts& contacts) {
  for (const TRouteContact& contact : contacts) {
    if (std::optional<TRouteLoop> loop = faces.Split(contact.Earlier, contact.Crossing.FCrossPt))
      areas.Add(std::move(*loop));
  }
  const TLine2D line = crossings.Line(segment);
  faces.Begin(segment);
  TPoint2D from = line.StartPt;
  const auto cutTo = [&](TPoint2D point) {
    if (areas.Contains(MidPoint(from, point))) return false;
    if (std::optional<TRouteLoop> loop = faces.CutTo(point)) areas.Add(std::move(*loop));
    from = point;
    return true;
  };
  for (const TCrossPoint& crossing : DistinctCrossings(contacts)) {
    crossings.AddCrossing(segment, crossing.FCrossPt);
    if (!cutTo(crossing.FCrossPt)) return false;
  }
  return cutTo(line.EndPt);
}

/// As for the pieces: the loops that close where a piece of the segment begins lie in the bounds of the crossings up
/// to there.
bool Grow(TCutFreeBounds& bounds, TRouteFaces& /*faces*/, const TRouteCrossings& crossings, TTreeData segment,
          const TRouteContacts& contacts) {
  TRouteContacts ahead = contacts;
  std::ranges::stable_sort(ahead, {}, [](const TRouteContact& contact) { return contact.Crossing.FParam; });
  const TLine2D line = crossings.Line(segment);
  TPoint2D from = line.StartPt;
  for (auto group = ahead.begin(); group != ahead.end();) {
    const TCrossPoint crossing = group->Crossing;
    const auto end = std::ranges::find_if(group, ahead.end(), [&](const TRouteContact& contact) {
      return !fEqual(contact.Crossing.FParam, crossing.FParam) || !contact.Crossing.FCrossPt.Equals(crossing.FCrossPt);
    });
    if (bounds.Contains(MidPoint(from, crossing.FCrossPt))) return false;
    bounds.Add(crossings, segment, std::span(group, end));
    from = crossing.FCrossPt;
    group = end;
  }
  return !bounds.Contains(MidPoint(from, line.EndPt));
}

/// Cuts a route segment by segment, and keeps account of what that cuts free.
template <class TCutFree>
class TRouteFollower {
 public:
  TRouteFollower(const TVPolyline2DList& route, bool checkOverLap, TCutFree& cutFree)
      : FCrossings(route), FCheckOverLap(checkOverLap), FCutFree(cutFree), FFaces(FCrossings) {}

  /// False when the polyline is not acceptable.
  bool CutPolyline(int part) {
    const TVPolyline2D& polyline = FCrossings.Route()[part];
    if (FCutFree.IsEnteredBy(polyline)) return false;
    for (int index = 0; index < polyline.SegmentCount(); ++index) {
      if (!CutSegment({part, index})) return false;
    }
    return true;
  }

 private:
  bool CutSegment(TTreeData segment) {
    const TLine2D line = FCrossings.Line(segment);
    const TRect2D box = line.GetBoundBox().InflatedRect(kBoxMargin);
    const std::optional<TRouteContacts> contacts = CrossEarlierSegments(segment, box);
    if (!contacts) return false;
    const bool keepsOff = Grow(FCutFree, FFaces, FCrossings, segment, *contacts);
    FNode.Insert(segment, box);
    return keepsOff && !FCutFree.Contains(line.EndPt) && !(segment.FTag == 0 && FCutFree.Contains(line.MidPoint()));
  }

  /// Enters the segment's crossings on the earlier segments and answers them. Nothing when one is not acceptable.
  std::optional<TRouteContacts> CrossEarlierSegments(TTreeData segment, const TRect2D& box) {
    const TLine2D line = FCrossings.Line(segment);
    TRouteContacts contacts;
    for (const TTreeData earlier : FNode.Search(box)) {
      if (earlier == TTreeData{segment.FPart, segment.FTag - 1}) continue;
      const TSegContact contact = line.RelationWithSegLine(FCrossings.Line(earlier), MicroDigit);
      if (contact.Relation == TSegRelation::Apart) continue;
      if (contact.Relation == TSegRelation::Overlap && FCheckOverLap) return std::nullopt;

      // Where the two run along each other, the faces of the cut meet at both ends of what they share.
      const bool hasTwoEnds = contact.Relation == TSegRelation::Overlap && !contact.Last.Equals(contact.First);
      const std::array ends{contact.First, contact.Last};
      for (const TPoint2D point : std::span(ends).first(hasTwoEnds ? 2 : 1)) {
        const double param = FCrossings.ParamOn(segment, point);
        const double earlierParam = FCrossings.ParamOn(earlier, point);
        // At an end of the earlier segment the outline of a piece may turn, and a cut through that point may only touch
        // the piece; the pieces of the segment are judged one by one in any case.
        const bool passesThrough = IsWithin(param) && IsWithin(earlierParam);
        if (passesThrough && FCutFree.IsOnOutline(FCrossings.Pos(earlier) + earlierParam)) return std::nullopt;
        FCrossings.Register(point, segment);
        FCrossings.Register(point, earlier);
        FCrossings.AddCrossing(earlier, point);
        contacts.push_back({earlier, {point, param}});
      }
    }
    return contacts;
  }

  TRouteCrossings FCrossings;
  bool FCheckOverLap;
  TCutFree& FCutFree;
  TRouteFaces FFaces;
  /// The segments that have been cut so far.
  TRTree<TTreeData> FNode;
};

}  // namespace

TRouteRational::TRouteRational(TVPolyline2DList route, bool checkSelf, bool checkOverLap)
    : FRealPoly(std::move(route)), FCheckSelf(checkSelf), FCheckOverLap(checkOverLap) {}

template <class TCutFree>
bool TRouteRational::KeepsOff(TCutFree& cutFree) {
  TRouteFollower follower(FRealPoly, FCheckOverLap, cutFree);
  for (int part = 0; part < CountOf(FRealPoly); ++part) {
    FailPart = part;
    if (!follower.CutPolyline(part)) return false;
  }
  return true;
}

bool TRouteRational::JudgeRational() {
  // One search for a loop may wander over all that has been cut. A route that sweeps across an array needs none, as
  // it never comes back to where a loop can be.
  if (TCutFreeBounds bounds; !FCheckSelf && KeepsOff(bounds)) return true;
  TCutFreeAreas areas;
  return KeepsOff(areas) && !(FCheckSelf && areas.HasNestedPiece());
}

}  // namespace dravik::commonline
