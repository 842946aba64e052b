#include "host/sequencing/InOutCheckCalculator.h"

#include "host/geometry/LABPolyline.h"
#include "host/sequencing/route/SearchTree.h"
#include "host/sequencing/route/Stop.h"

namespace dravik {

using namespace sequencing;

namespace {

/// The first vertex off the boundary decides, and if there is none, the first such middle of an edge.
bool Encloses(const TLABPolyline& outline, const TSortElement& element) {
  const TVPolyline2D* loop = FirstLoop(element.Polygon);
  if (!loop) return outline.RelationWithPoint(element.StartPt, kOnOutline) == TPointRelation::Inside;
  for (int probe = 0; probe < loop->Count() + loop->SegmentCount(); ++probe) {
    const TPoint2D point = probe < loop->Count() ? loop->Points[probe] : loop->Line(probe - loop->Count()).MidPoint();
    const TPointRelation relation = outline.RelationWithPoint(point, kOnOutline);
    if (relation != TPointRelation::OnBoundary) return relation == TPointRelation::Inside;
  }
  return false;
}

/// An element that waits for those in its box that may be its contents.
struct TWaiting {
  int Index = 0;
  std::vector<int> Candidates;
  TLABPolyline Outline;
  int Tested = 0;
};

}  // namespace

void TInOutCheckCalculator::CheckAndFit(const TSortElements& elements, std::vector<int>& ids) {
  const std::vector<const TSortElement*> ordered = ElementsInOrder(elements, ids);
  std::vector<TRect2D> boxes;
  boxes.reserve(ordered.size());
  for (const TSortElement* element : ordered) boxes.push_back(BoxOf(*element));
  // Only what has no place yet is searched, so an order that is right costs almost nothing.
  TSearchTree unplaced(boxes);

  std::vector<TWaiting> waiting;
  const auto take = [&](int index) {
    unplaced.Remove(index);
    TWaiting& entry = waiting.emplace_back(TWaiting{index});
    const TVPolyline2D* outline = ClosedOutline(*ordered[index]);
    if (!outline) return;
    entry.Candidates = unplaced.All([&](const TRect2D& box) { return boxes[index].IntersectWith(box); });
    std::erase_if(entry.Candidates, [&](int other) { return !boxes[index].Contains(boxes[other], kOnOutline); });
    if (!entry.Candidates.empty()) entry.Outline = TLABPolyline(*outline);
  };

  ids.clear();
  for (int index = 0; index < CountOf(ordered); ++index) {
    if (unplaced.Holds(index)) take(index);
    while (!waiting.empty()) {
      TWaiting& container = waiting.back();
      if (container.Tested == CountOf(container.Candidates)) {
        ids.push_back(ordered[container.Index]->Id);
        waiting.pop_back();
        continue;
      }
      const int candidate = container.Candidates[container.Tested++];
      if (unplaced.Holds(candidate) && Encloses(container.Outline, *ordered[candidate])) take(candidate);
    }
  }
}

}  // namespace dravik
