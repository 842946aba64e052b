#pragma once

#include "host/kernel/AutoTechConfig.h"
#include "host/view/AutoTechIntf.h"

namespace dravik::microjoints {

/// Applies a whole technology set to parts, without asking the user. A part that already carries technology is left
/// alone, wholly or step by step: see CheckPortionStatus. Only SetAllAutoTech, which has a view, tells of the contours
/// that it leaves to be cut as drawn because their kerf compensation gives no tool path.
class TAutoTechSetter : public ICADNewAutoTechExService, public ICADNewAutoTechService, public ICADAutoTechService {
 public:
  /// For the host to set: a technology set that SetAllAutoTech prefers to the library's.
  static std::string UserTechXml;

  void AutoTechToShapes(const TPortionList& portions, const std::string& xml) override;
  bool AutoTechToPart(TZorDocPortion& portion, const std::string& xml) override;
  bool AutoTechToParts(const TPortionList& portions, const std::string& xml) override;
  void ClearPartAutoTech(TZorDocPortion& portion) override;
  void SetAllAutoTech(TCADView& view, const TPortionList& portions, const std::string& xml) override;

 private:
  /// False for a text that is too short to be a set.
  bool TryGetAutoTechParam(const std::string& xml);
  /// Treats the portions, and answers the curves that were given a kerf compensation.
  TCurveList Treat(const TPortionList& portions, const std::string& xml);
  TCurveList TreatPortion(TZorDocPortion& portion) const;

  TAutoTechConfig FAutoTechParam;
  /// The text that FAutoTechParam was read from; empty after a text that was refused.
  std::string FAutoTechXml;
};

}  // namespace dravik::microjoints
