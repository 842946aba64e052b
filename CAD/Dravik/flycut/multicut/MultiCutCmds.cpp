#include "CAD/Dravik/flycut/multicut/MultiCutCmds.h"

#include "CAD/Dravik/flycut/multicut/MultiCutBlock.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::flycut {

void TMultiCutGroupCmd::InternalCommit() {
  constexpr double kEndGap = 3;
  TCADGroupCmd::InternalCommit();
  if (!Insert()) return;
  const TViewUpdate update(View());
  for (const TZorShapes* shapes : {&Block()->GetShapes(), &Insert()->GetShapes()}) {
    for (const TCurvePtr& curve : shapes->LiveCurves()) curve->SetLeadOutLength(-kEndGap);
  }
}

TBlockPtr TMultiCutGroupCmd::CreateBlock() {
  auto block = std::make_shared<TMultiCutBlock>();
  block->FUseScanLineCon = true;
  return block;
}

void TCADBreakMultyBlockCmd::BeginCommand() {
  if (View().Selection().empty()) return Cancel();
  Commit();
}

std::string TCADBreakMultyBlockCmd::GetCommandDesc() const { return Cadstrs::SBreakMultiCutBlock; }

void TCADBreakMultyBlockCmd::InternalCommit() {
  const TViewUpdate update(View());
  for (const TInsertPtr& insert : OfClass<TZorInsert>(View().Selection())) {
    const auto block = As<TMultiCutBlock>(insert->GetBlock());
    if (!block) continue;
    BreakMultyBlock(*block, *insert);
    FSwap.Remove(insert);
  }
  View().ShowMessage(Cadstrs::SFinished);
}

void TCADBreakMultyBlockCmd::BreakMultyBlock(const TMultiCutBlock& block, const TZorInsert& insert) {
  for (const TShapePtr& placed : insert.GetShapes().Live()) {
    const TShapePtr copy = CloneOf(placed);
    if (const auto curve = As<TZorCurve>(copy)) {
      const int member = placed->Link() ? block.GetShapes().IndexOf(*placed->Link()) : -1;
      if (const auto start = block.RestoreStartPoint(member))
        curve->SetPathStart(insert.GetBlockTransform().Transform(*start));
      if (member == 0) DropLeadIn(*curve);
      SetEndGap(*curve, 0);
    }
    FSwap.Add(View().Portion().GetShapes(), copy);
  }
}

}  // namespace dravik::flycut
