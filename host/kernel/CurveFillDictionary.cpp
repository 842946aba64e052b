/*
 * Records fill flags and block sides before a change and later writes back either state. One
 * stored value serves both directions because each has just two states, but only once Compress has
 * dropped the unchanged entries, which Redo would otherwise flip.
 */
#include "host/kernel/CurveFillDictionary.h"

#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"

namespace dravik {
namespace {

bool IsOutline(const TZorCurve& curve) { return curve.GetIsFill(); }
bool IsOutline(const TZorBlock& block) { return block.GetOutSide() == TZorDemandSide::Outline; }

template <class THandle>
void DropUnchanged(TOrderedMap<THandle, bool>& recorded) {
  for (auto entry = recorded.begin(); entry != recorded.end();) {
    entry = IsOutline(*entry->first) == entry->second ? recorded.erase(entry) : std::next(entry);
  }
}

}  // namespace

void TCurveFillDictionary::SaveFill(const TZorShapes& shapes) {
  for (const TShapePtr& shape : shapes.Live()) {
    if (const TCurvePtr curve = As<TZorCurve>(shape)) {
      FOldFills.try_emplace(curve, IsOutline(*curve));
    } else if (const TInsertPtr insert = As<TZorInsert>(shape)) {
      // A block that several inserts place keeps the value recorded first.
      if (const TBlockPtr& block = insert->GetBlock()) FWasOutline.try_emplace(block, IsOutline(*block));
      SaveFill(insert->GetShapes());
    }
  }
}

void TCurveFillDictionary::Compress() {
  DropUnchanged(FOldFills);
  DropUnchanged(FWasOutline);
}

void TCurveFillDictionary::Write(bool opposite) const {
  // For a curve that was filled, undo writes true and redo false.
  for (const auto& [curve, wasFill] : FOldFills) curve->SetIsFill(wasFill != opposite);
  for (const auto& [block, wasOutline] : FWasOutline) {
    block->SetOutSide(wasOutline != opposite ? TZorDemandSide::Outline : TZorDemandSide::Hole);
  }
}

}  // namespace dravik
