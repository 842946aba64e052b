#pragma once

#include "CAD/Dravik/leads/LeadLocator.h"

namespace dravik::leads {

/// A locator that keeps every cut start, and instead shortens a lead that comes too near an obstacle to half its free
/// run.
class TCADLeadTailor : public TCADLeadLocator {
 public:
  explicit TCADLeadTailor(const TZorDocPortion& portion) : TCADLeadLocator(portion) {}

  /// Fits the leads of the shapes. Curves with a lead that still ends in their own material are marked invalid and
  /// selected, and the user is told; the marks of all others are cleared.
  void CheckLstLead(const TZorShapeList& shapes);

 protected:
  void SetBestLead(const TCADLeadLocateRecord& record) override;

 private:
  TCurveList FInvalidShapes;
};

}  // namespace dravik::leads
