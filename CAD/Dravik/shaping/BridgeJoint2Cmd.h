#pragma once

#include "CAD/Dravik/shaping/BridgeJoint2.h"
#include "CAD/Dravik/shaping/BridgeJointParam.h"
#include "CAD/Dravik/shaping/DoubleClickCmd.h"
#include "CAD/Dravik/shaping/OutlinedTexts.h"

namespace dravik::shaping {

/// "Bridge2": bridges the contours along a line. While it waits, the texts stand in the drawing as outlines, and it
/// works on clones of the inserts' curves, which the commit regroups into new blocks.
class TCADBridgeJoint2Cmd : public TCmdBaseWithDoubleClick {
 public:
  static constexpr const char* kName = "Bridge2";

  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void Undo() override;
  void Redo() override;
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override;

 protected:
  void PrepareShapes(TZorShapes& shapes) override;
  std::string EndPointPrompt() const override;
  void DrawLine(TCADCanvas& canvas) override;
  bool CheckCommit() override;
  void BuildResult() override;
  void DoAfterCommit() override;
  void InternalCancel() override;

 private:
  double Width() const { return FParam.BridgeWidth / 1000.0; }
  void OpenIfPlain(const TInsertPtr& insert);
  void RegroupIntoBlocks();

  /// Its width is 0 when none was given or that was out of range.
  TBridgeJointParam FParam;
  bool FInsertIsFlyScan = false;
  std::optional<TBridgeJoint2> FBridgeJoint2;
  TBridgeResult FBridges;
  TOutlinedTexts FTexts;
};

}  // namespace dravik::shaping
