#pragma once

#include "containers/Collection.h"
#include "host/view/CADCommand.h"
#include "host/view/ChangeRecords.h"

namespace dravik::corners {

/// "CornerRing": gives one TCornerRingParams to the selected cutting curves and to those in the blocks of the selected
/// inserts, and through the blocks to all their placements. Without a parameter it takes the rings away.
class TCADCornerRingCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override { return RecordToText(NewParams); }
  void Undo() override;
  void Redo() override;

 protected:
  void InternalCommit() override;

 private:
  struct TRingState {
    TCornerRingParams Ring;

    static TRingState Of(const TZorCurve& curve) { return {curve.GetCornerRing()}; }
    void ApplyTo(TZorCurve& curve) const { curve.SetCornerRing(Ring); }
  };

  void PrepareCurveList();
  void TrackMembers(const TBlockPtr& block);
  void RefreshInserts() const;

  TCornerRingParams NewParams;
  TChangeRecords<TRingState> FChangeList;
  TCollection<TBlockPtr> FBlocks;
  /// A placement may have had rings of its own, which its block cannot give back.
  TChangeRecords<TRingState> FPlacedCopies;
};

}  // namespace dravik::corners
