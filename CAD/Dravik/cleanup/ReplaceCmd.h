#pragma once

#include "CAD/Dravik/cleanup/ReplaceParam.h"
#include "host/view/CADCommand.h"
#include "host/view/ShapeSwap.h"

namespace dravik::cleanup {

/// The base of the commands that put new shapes in the place of each matching shape of the selection (of the portion,
/// when nothing is selected). What the new shapes draw twice is removed.
class TCADReplaceCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void Undo() override { FSwap.Undo(); }
  void Redo() override { FSwap.Redo(); }
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override { return RecordToText(FReplaceParam); }

 protected:
  /// With no new shapes, the matched one stays.
  virtual TZorShapeList CreateNewShape(const TShapePtr& shape) const = 0;
  virtual bool MatchShape(const TShapePtr& shape) const = 0;
  void InternalCommit() override;

  const TReplaceParam& ReplaceParam() const { return FReplaceParam; }
  /// Puts the new shapes on the port that the parameter asks for.
  TZorShapeList OnPortFor(const TZorShape& replaced, TZorShapeList newShapes) const;

 private:
  void RemoveDuplicate();

  TZorShapeList FOrishapeList;
  TShapeSwap FSwap;
  TReplaceParam FReplaceParam;
};

}  // namespace dravik::cleanup
