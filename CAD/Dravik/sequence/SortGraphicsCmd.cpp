/*
 * Sorts a portion in two passes. SortPortion orders the top-level shapes; then, except on a plate,
 * GroupInnerSort sorts the contents of the inserts to suit that order, leaving out those that are
 * cut as a fly scan. FRecords keeps the courses, fill flags and inner orders for Undo and Redo,
 * which call the base class first. AfterCommit may add a lead check, which has an undo record of
 * its own.
 */
#include "CAD/Dravik/sequence/SortGraphicsCmd.h"

#include "CAD/Dravik/sequence/ShapesSortParams.h"
#include "host/app/Settings.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/VyShapeNode.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Clock.h"
#include "host/runtime/Text.h"
#include "host/view/CADView.h"

namespace dravik::sequence {
namespace {

/// The bit of a portion's state that a sort takes away.
constexpr int kStateClearedBySort = 16;

/// The shapes in cutting order, without the members of common-line groups.
TZorShapeList UngroupedShapes(const TZorDocPortion& portion) {
  TZorShapeList shapes;
  for (const auto& node : OfClass<TVyShapeNode>(portion.GetTopNode().GetSubNodes())) shapes.push_back(node->Shape());
  return shapes;
}

}  // namespace

void TCADSortGraphicsCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADShapeQueueCmd::Create(view, param);
  if (const auto* given = param.As<TSortParam>()) FSortParam = *given;
  // Turns the stored options themselves, once, so both passes and the text from GetCmdParamToStr
  // see the turned directions.
  if (view.Portion().Settings.IsAxisSwapped) FSortParam.Rotate90();
  FMarkGroupStyle = DialogSettings().GetDialogSettings("TdlgSequence2").GetInteger("MarkGroupStyle");
}

std::string TCADSortGraphicsCmd::GetCommandDesc() const { return Cadstrs::SCmdSortGraphics; }

bool TCADSortGraphicsCmd::IsPlate() const { return View().EnvironmentKind == TEnvironmentKind::Plate; }

void TCADSortGraphicsCmd::BeginCommand() { View().GetShapeCount() == 0 ? Cancel() : Commit(); }

void TCADSortGraphicsCmd::InternalCommit() {
  const TStopwatch stopwatch = TStopwatch::StartNew();
  TCADShapeQueueCmd::InternalCommit();
  const TViewUpdate update(View());
  TZorDocPortion& portion = View().Portion();
  portion.GetShapes().OutermostDemand = FSortParam.OutmostDemand ? TZorDemandSide::Hole : TZorDemandSide::Outline;

  FRecords.Track(portion.GetShapes());
  SortPortion();
  // Clears this one bit and keeps the others: a state of 21 becomes 5.
  portion.Settings.State &= ~kStateClearedBySort;
  // Must follow SortPortion, since the inner sorts take their start and end points from the
  // settled outer order.
  if (!IsPlate()) GroupInnerSort(portion.GetHomeRef());
  FRecords.Finish();
  View().ShowMessage(Format(Cadstrs::SSortTime, stopwatch.ElapsedSeconds()));
}

void TCADSortGraphicsCmd::SortPortion() {
  const TProgressScope progress(View(), GetCommandDesc(), TShowProgressTool::kSteps);
  TShowProgressTool tool = progress.Tool();
  TZorDocPortion& portion = View().Portion();

  TZorShapesSortParam param = ShapesSortParamOf(FSortParam, portion.GetHomeRef(), portion.GetHomeRef());
  param.BaseBack = param.InCommon = IsPlate();
  param.FillStyle = static_cast<int>(FSortParam.ChangeFill ? TFillStyle::AlternateFromOutline : TFillStyle::Keep);
  param.SPtType = FSortParam.OuterSPtType;
  param.StartCutPosImportant = true;
  param.MarkGroupStyle = FMarkGroupStyle;
  param.ShowProgressTool = &tool;
  param.InDraw = true;
  AddExtSortParam(FSortParam, param);
  portion.GetShapes().Sort(param);
}

// Sorts each insert between its neighbours: with shapes A, B, C, the contents of B are sorted from
// the path end of A towards the path start of C. The first shape begins at startPt.
void TCADSortGraphicsCmd::GroupInnerSort(TPoint2D startPt) {
  const TZorShapeList shapes = UngroupedShapes(View().Portion());
  TPoint2D head = startPt;
  TPoint2D endPt = startPt;
  for (int i = 0; i < CountOf(shapes); ++i) {
    const bool hasSuccessor = i + 1 < CountOf(shapes);
    // The last shape has no successor, so endPt keeps its former value there and EndPtValid tells
    // the sort to ignore it.
    if (hasSuccessor) endPt = shapes[i + 1]->GetPathStart();
    if (const TInsertPtr insert = As<TZorInsert>(shapes[i]); insert && !insert->IsFlyScan()) {
      TZorShapesSortParam param = ShapesSortParamOf(FSortParam, head, endPt);
      param.EndPtValid = hasSuccessor;
      param.SPtType = FSortParam.OuterSPtType;
      AddExtSortParam(FSortParam, param);
      FRecords.SortShapesOf(insert, param);
    }
    // Read after the insert's own sort, so that the next shape sets out from the path end as it
    // now stands. Shapes that are not sorted inside move the head as well.
    head = shapes[i]->GetPathEnd();
  }
}

void TCADSortGraphicsCmd::AfterCommit() {
  TCADShapeQueueCmd::AfterCommit();
  if (!FSortParam.CheckLeadline || IsPlate()) return;
  FCheckLeadProcedure.ExecuteAction(
      {.CADView = &View(), .FromType = FSortParam.AutoTest ? leads::TCheckFrom::Edit : leads::TCheckFrom::Sort});
}

void TCADSortGraphicsCmd::Undo() {
  const TViewUpdate update(View());
  TCADShapeQueueCmd::Undo();
  // The lead check ran after the sort, so it is taken back before the sort records; Redo applies
  // the two in the opposite order.
  FCheckLeadProcedure.Undo();
  FRecords.Undo();
}

void TCADSortGraphicsCmd::Redo() {
  const TViewUpdate update(View());
  TCADShapeQueueCmd::Redo();
  FRecords.Redo();
  FCheckLeadProcedure.Redo();
}

}  // namespace dravik::sequence
