#include "host/sequencing/route/CutAreas.h"

#include <algorithm>

namespace dravik::sequencing {

TCutAreas::TCutAreas(const TSortElements& elements, double minLength, std::span<const TVPolyline2D> zones)
    : FElements(elements.data()), FPlaceOf(elements.size(), kCutEarlier), FElementIn(elements.size()) {
  const auto add = [&](const TVPolyline2D* loop) {
    const TRect2D box = loop ? loop->BoundBox() : TRect2D{};
    const bool isObstacle = loop && std::max(box.Width(), box.Height()) >= minLength;
    FBoxes.push_back(isObstacle ? box : TRect2D{});
    FOutlines.push_back(isObstacle ? TOutline(*loop) : TOutline());
  };
  for (const TSortElement& element : elements)
    add(element.IsNoShape || element.IsCutupLine ? nullptr : ClosedOutline(element));
  for (const TVPolyline2D& zone : zones) add(zone.IsClosed() ? &zone : nullptr);
  FTree = TSearchTree(FBoxes);
}

void TCutAreas::SetOrder(std::span<const TStop> stops, int first) {
  for (int place = first; const TStop& stop : stops) {
    FElementIn[place] = static_cast<int>(stop.Element - FElements);
    FPlaceOf[FElementIn[place]] = place;
    ++place;
  }
}

bool TCutAreas::IsCrossed(int place, const TLine2D& move) const {
  // By far the likeliest is the contour that the head has just left.
  const int left = place > 0 ? FElementIn[place - 1] : -1;
  if (left >= 0 && FOutlines[left].IsCrossedBy(move)) return true;
  const auto counts = [&](int area) {
    if (area < CountOf(FPlaceOf)) return area != left && FPlaceOf[area] < place;
    // A zone is wider than what it guards, and cannot be kept clear of by a move that begins or ends in it.
    return !FBoxes[area].Contains(move.StartPt) && !FBoxes[area].Contains(move.EndPt);
  };
  return FTree.Any([&](const TRect2D& box) { return PassesNear(move, box, 0); },
                   [&](int area) { return counts(area) && FOutlines[area].IsCrossedBy(move); });
}

}  // namespace dravik::sequencing
