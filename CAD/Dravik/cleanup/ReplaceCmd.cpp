/*
 * Drives the replacement commands, whose matching rule and new shapes come from the derived class.
 * BeginCommand reduces the candidates to those that MatchShape accepts, and InternalCommit swaps
 * each for what CreateNewShape returns, then clears duplicates among the results. Both steps
 * record into the same FSwap, so one Undo covers them together.
 */
#include "CAD/Dravik/cleanup/ReplaceCmd.h"

#include <functional>

#include "CAD/Dravik/cleanup/OverlapEliminator.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorShape.h"
#include "host/view/CADView.h"

namespace dravik::cleanup {

namespace {

constexpr double kDuplicateTolerance = 0.001;

}  // namespace

void TCADReplaceCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  if (const auto* given = param.As<TReplaceParam>()) FReplaceParam = *given;
}

void TCADReplaceCmd::BeginCommand() {
  FOrishapeList = View().SelectionOrAll();
  std::erase_if(FOrishapeList, [&](const TShapePtr& shape) { return !MatchShape(shape); });
  if (!FOrishapeList.empty()) return Commit();
  View().ShowMessage(Cadstrs::SNoMatchShapeFound);
  Cancel();
}

void TCADReplaceCmd::InternalCommit() {
  const TViewUpdate update(View());
  for (const TShapePtr& shape : FOrishapeList) {
    if (const TZorShapeList newShapes = CreateNewShape(shape); !newShapes.empty()) FSwap.Replace(shape, newShapes);
  }
  // Has to follow the loop, since it reads what FSwap has added. Only then can it find duplicates
  // that stem from different shapes, such as two concentric circles that both became the same
  // centre point.
  RemoveDuplicate();
}

void TCADReplaceCmd::RemoveDuplicate() {
  const TOverlapEliminator eliminator{std::bind_front(&TCADView::ShowProgress, &View())};
  // Only the added shapes are compared with each other, so shapes that were already in the portion
  // are not candidates for removal.
  eliminator.RemoveDuplicate(TZorShapes(FSwap.Added()), kDuplicateTolerance, /*removePoints=*/true)
      .ApplyTo(View().Portion().GetShapes(), FSwap);
}

TZorShapeList TCADReplaceCmd::OnPortFor(const TZorShape& replaced, TZorShapeList newShapes) const {
  const int port = FReplaceParam.ProcessingMethod != 0 ? kMarkPort : replaced.GetChannelPort();
  for (const TShapePtr& shape : newShapes) shape->SetChannelPort(port);
  return newShapes;
}

std::string TCADReplaceCmd::GetCommandDesc() const { return Cadstrs::SCmdReplace; }

}  // namespace dravik::cleanup
