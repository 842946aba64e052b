/*
 * Turns each outline and its line into a sort element, lets ChooseStartsAlong pick the starts
 * along the whole chain, and returns those of the stops that were free to change. Fixed stops take
 * part until then, since the travel to their neighbours depends on them.
 */
#include "host/sequencing/SPtOptCalculator.h"

#include "host/sequencing/route/StartPoints.h"

namespace dravik {

using namespace sequencing;

namespace {

/// An element whose cut is `line`; it has no loop when it must stay as it is.
TSortElement ElementFor(const TNodePolygon& outline, const TLine2D& line, bool mayMove) {
  TSortElement element{.Id = outline.Id, .RefPt = line.EndPt, .StartPt = line.StartPt};
  const TVPolyline2D* loop = outline.Polygon ? FirstLoop(*outline.Polygon) : nullptr;
  if (!mayMove || !loop) return element;
  element.Polygon.Loops.push_back(*loop);
  element.CanChangeStart = element.CanReverse = true;
  const TPoint2D first = loop->Points.front();
  const TPoint2D last = loop->Points.back();
  // The end nearer to the line's start becomes the start, so an open outline begins with its
  // present direction; a tie goes to the first point.
  element.RefPt = element.StartPt = line.StartPt.DistanceTo(first) <= line.StartPt.DistanceTo(last) ? first : last;
  return element;
}

}  // namespace

std::vector<TNodePoint> TSPtOptCalculator::OptimizeSPt(const std::vector<TNodePolygon>& outlines,
                                                       const std::vector<TLine2D>& lines,
                                                       const std::vector<bool>& mayMove) {
  // Three outlines need five lines: one each, plus the two that bound the chain. Hence the index +
  // 1 below.
  if (lines.size() != outlines.size() + 2 || (!mayMove.empty() && mayMove.size() != outlines.size()))
    throw ERangeError("The lines or the flags do not fit the outlines.");
  TSortElements elements;
  for (int index = 0; index < CountOf(outlines); ++index)
    elements.push_back(ElementFor(outlines[index], lines[index + 1], mayMove.empty() || mayMove[index]));
  TStops stops = ChooseStartsAlong(elements, lines, true);
  std::erase_if(stops, [](const TStop& stop) { return stop.Freedom == TFreedom::Fixed; });
  return StartsOf(stops);
}

}  // namespace dravik
