/*
 * Turns a direction number into a sorter style with a starting corner of the group's box, then
 * hands the shapes to the host's sorter, which puts them in cutting order.
 */
#include "CAD/Dravik/commonline/generator/Sweeps.h"

#include "CAD/Dravik/sequence/SortStyle.h"
#include "host/kernel/Sorter.h"

namespace dravik::commonline {

using sequence::TSortStyle;

TSweep ArraySweepOver(const TCurveList& curves, int arrayDirection) {
  const TRect2D box = BoxOf(curves);
  switch (arrayDirection) {
    case 1: return {TSortStyle::Rightward, box.XMaxYMin()};
    case 2: return {TSortStyle::Leftward, box.Min};
    case 3: return {TSortStyle::Upward, box.XMaxYMin()};
    // Not only 4 but every number outside 1 to 3 ends up here.
    default: return {TSortStyle::Downward, box.Max};
  }
}

TZorShapeList Swept(const TZorShapeList& shapes, const TSweep& sweep) {
  if (!GSorter || shapes.empty()) return shapes;
  return GSorter(sweep.SortStyle, /*fillStyle=*/0, /*modifyStartPt=*/false)->Sort(shapes, sweep.Start);
}

TCurveList Swept(const TCurveList& curves, const TSweep& sweep) {
  // Goes through the shape overload, so curves follow the same rule when there is no sorter, then
  // takes the result back as curves.
  return OfClass<TZorCurve>(Swept(TZorShapeList(curves.begin(), curves.end()), sweep));
}

TCurveList SweptRightward(const TCurveList& curves) {
  return Swept(curves, {TSortStyle::Rightward, BoxOf(curves).Min});
}

}  // namespace dravik::commonline
