/*
 * Saves and restores what a sort changes. Track takes the fill flags and curve courses beforehand,
 * SortShapesOf adds the order of an insert before and after its sort, and Undo and Redo put back
 * fills, courses and then orders.
 */
#include "CAD/Dravik/sequence/SortRecords.h"

#include "host/kernel/ZorInsert.h"

namespace dravik::sequence {

TCurveCourse TCurveCourse::Of(const TZorCurve& curve) {
  if (!curve.GetIsClosed()) return {.OpenStart = curve.GetStartPoint()};
  return {.IsClockwise = curve.IsClockwise(), .OpenStart = {}, .PathStartParam = curve.PathStartParam()};
}

void TCurveCourse::ApplyTo(TZorCurve& curve) const {
  // A closed curve is reversed if its winding differs from the saved one, an open one if the saved
  // start lies nearer to its present end. With a saved start of (0,0) and a curve now running from
  // (10,0) to (0,0), the distances are 0 and 10, so it is turned. A tie changes nothing.
  const bool isReversed = curve.GetIsClosed()
                              ? curve.IsClockwise() != IsClockwise
                              : OpenStart.DistanceTo(curve.GetEndPoint()) < OpenStart.DistanceTo(curve.GetStartPoint());
  if (isReversed) curve.ReverseDir();
  // Comes after the reversal, because the parameter was saved for the curve in its saved
  // direction.
  curve.SetPathStartParam(PathStartParam);
}

void TSortRecords::Track(const TZorShapes& shapes) {
  FRevFillDict.SaveFill(shapes);
  FCourses.Track(shapes.LiveCurves());
  for (const TInsertPtr& insert : OfClass<TZorInsert>(shapes.Live())) FCourses.Track(insert->GetLeafCurves());
}

void TSortRecords::SortShapesOf(const TInsertPtr& insert, const TZorShapesSortParam& param) {
  TZorShapes& shapes = insert->GetShapes();
  TZorShapeList old = shapes.SequenceSave();
  shapes.Sort(param);
  // Keeping both orders lets Redo reload the result without sorting again.
  FOrders.push_back({insert, std::move(old), shapes.SequenceSave()});
}

void TSortRecords::Finish() {
  FRevFillDict.Compress();
  FCourses.Finish();
  FCourses.DropUnchanged();
}

void TSortRecords::Undo() const {
  FRevFillDict.Undo();
  FCourses.Undo();
  for (const TInsertOrder& order : FOrders) order.Insert->GetShapes().SequenceLoad(order.Old);
}

void TSortRecords::Redo() const {
  FRevFillDict.Redo();
  FCourses.Redo();
  for (const TInsertOrder& order : FOrders) order.Insert->GetShapes().SequenceLoad(order.New);
}

}  // namespace dravik::sequence
