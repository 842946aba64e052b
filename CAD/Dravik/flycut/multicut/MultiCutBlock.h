#pragma once

#include "host/kernel/ZorBlock.h"

namespace dravik::flycut {

/// Contours that are cut one after the other as a chain, each with a small gap left uncut before its start.
class TMultiCutBlock : public TZorCADBlock {
 public:
  static constexpr const char* kClassName = "MultiCut";

  /// Where the cut of a member started before it was chained, in block coordinates, if that is known.
  std::optional<TPoint2D> RestoreStartPoint(int index) const;

  bool AllowsBound() const override { return false; }
  void SaveToXmlNode(pugi::xml_node node) const override;
  void LoadFromXmlNode(pugi::xml_node node) override;

  /// Only stored.
  bool FUseScanLineCon = false;
  /// By the index of the member. A copy of the block has none.
  std::vector<std::optional<TPoint2D>> FRestoreStartPoints;

 protected:
  std::shared_ptr<TZorObject> NewInstance() const override;
  void AssignTo(TZorObject& dest) const override;
};

/// Gives the curve no lead-in.
void DropLeadIn(TZorCurve& curve);
/// Gives the curve no lead-out, and lets its cut end `gap` (mm) early.
void SetEndGap(TZorCurve& curve, double gap);

}  // namespace dravik::flycut
