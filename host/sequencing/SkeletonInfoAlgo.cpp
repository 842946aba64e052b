#include "host/sequencing/SkeletonInfoAlgo.h"

#include <algorithm>

#include "host/sequencing/route/SearchTree.h"
#include "host/sequencing/route/Stop.h"

namespace dravik {

using namespace sequencing;

namespace {

constexpr double kGap = TSkeletonInfoAlgo::kContactGap;

/// A place on a cut-up line, as the distance from its start, and how near a contour comes there.
struct TContact {
  double Along = 0;
  double Gap = 0;
  int Id = 0;
};

/// Where `edge` crosses `line`, or else where one of the four ends is near the other segment.
void AddContacts(std::vector<TContact>& contacts, const TLine2D& line, const TLine2D& edge, int id) {
  const auto add = [&](TPoint2D onLine, double gap) {
    if (gap <= kGap) contacts.push_back({line.StartPt.DistanceTo(onLine), gap, id});
  };
  if (const TSegContact shared = line.RelationWithSegLine(edge); shared.Relation != TSegRelation::Apart) {
    add(shared.First, 0);
    if (shared.Relation == TSegRelation::Overlap) add(shared.Last, 0);
    return;
  }
  for (const TPoint2D end : {line.StartPt, line.EndPt}) add(end, edge.DistanceLimit(end));
  for (const TPoint2D end : {edge.StartPt, edge.EndPt}) {
    const TNearestPoint foot = line.GetClosedPointTo(end);
    add(foot.Point, foot.Distance);
  }
}

/// Several edges come near at one meeting; the closest of those next to `*first` stands for it.
template <class TIterator>
TContact FirstMeeting(TIterator first, TIterator end) {
  TContact closest = *first;
  for (TIterator other = first; other != end && std::abs(other->Along - first->Along) <= 2 * kGap; ++other)
    if (fSmall(other->Gap, closest.Gap)) closest = *other;
  return closest;
}

TSkeletonConnectInfo Connect(const TCutupLine& cutup, std::vector<TContact> contacts) {
  const TLine2D& line = cutup.Line;
  TSkeletonConnectInfo info{.Id = cutup.Id, .PointA = line.StartPt, .PointB = line.EndPt};
  if (contacts.empty()) return info;
  std::stable_sort(contacts.begin(), contacts.end(),
                   [](const TContact& a, const TContact& b) { return a.Along < b.Along; });
  const TContact first = FirstMeeting(contacts.begin(), contacts.end());
  const TContact last = FirstMeeting(contacts.rbegin(), contacts.rend());

  // A single meeting belongs to the nearer end, and the other end stays free.
  const bool isSingle = first.Id == last.Id && last.Along - first.Along <= kGap;
  const bool isNearStart = first.Along <= line.Length() / 2;
  if (!isSingle || isNearStart) {
    info.NeighbourA = first.Id;
    info.PointA = line.StartPt + line.Vector().Stretch(first.Along);
  }
  if (!isSingle || !isNearStart) {
    info.NeighbourB = last.Id;
    info.PointB = line.StartPt + line.Vector().Stretch(last.Along);
  }
  return info;
}

}  // namespace

std::vector<TSkeletonConnectInfo> TSkeletonInfoAlgo::CalcSkeletonNeighbours(const std::vector<TCutupLine>& cutupLines,
                                                                            const std::vector<TNodePolygon>& others) {
  if (cutupLines.empty()) return {};
  std::vector<TRect2D> boxes(others.size());
  std::vector<TOutline> outlines(others.size());
  for (int index = 0; index < CountOf(others); ++index) {
    const TVPolyline2D* loop = others[index].Polygon ? FirstLoop(*others[index].Polygon) : nullptr;
    if (!loop) continue;
    RequireOnSheet(*loop);
    boxes[index] = loop->BoundBox();
    outlines[index] = TOutline(*loop);
  }
  const TSearchTree tree(std::move(boxes));

  std::vector<TSkeletonConnectInfo> infos;
  for (const TCutupLine& cutup : cutupLines) {
    const auto isNear = [&](const TRect2D& box) { return PassesNear(cutup.Line, box, kGap); };
    std::vector<TContact> contacts;
    for (const int other : tree.All(isNear)) {
      outlines[other].ForEdges(isNear,
                               [&](const TLine2D& edge) { AddContacts(contacts, cutup.Line, edge, others[other].Id); });
    }
    infos.push_back(Connect(cutup, std::move(contacts)));
  }
  return infos;
}

}  // namespace dravik
