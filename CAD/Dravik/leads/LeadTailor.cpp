/*
 * Shortens crowded leads at the cut start they already have, and reports those that still end on
 * the wrong side. It reuses the locator's walk and obstacle choice, overriding only SetBestLead,
 * which collects the failures that CheckLstLead then marks and selects.
 */
#include "CAD/Dravik/leads/LeadTailor.h"

#include "CAD/Dravik/leads/LeadOptimizer.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCurve.h"

namespace dravik::leads {
namespace {

/// A lead that takes up the first share of its free run is cut to the second.
constexpr double kCrowdingShare = 0.9;
constexpr double kFittedShare = 0.5;

// With a free run of 10, a length of 9 becomes 5, while 8.9 stays.
double FittedLength(double length, double freeRun) {
  return length >= kCrowdingShare * freeRun ? kFittedShare * freeRun : length;
}

void MarkLeads(TZorCurve& curve, bool invalid) {
  curve.SetLeadInInvalid(invalid);
  curve.SetLeadOutInvalid(invalid);
}

}  // namespace

void TCADLeadTailor::CheckLstLead(const TZorShapeList& shapes) {
  FInvalidShapes.clear();
  LocateLead(shapes, false);
  // Old marks are cleared on all listed curves first, so only this run's failures stay marked.
  for (const TCurvePtr& curve : OfClass<TZorCurve>(shapes)) MarkLeads(*curve, false);
  for (const TCurvePtr& curve : FInvalidShapes) {
    curve->SetSelected(true);
    MarkLeads(*curve, true);
  }
  if (!FInvalidShapes.empty()) AppSys().ShowMessage(Cadstrs::SExistInvalidLeadLine);
}

void TCADLeadTailor::SetBestLead(const TCADLeadLocateRecord& record) {
  TZorCurve& curve = *record.OriCurve;
  TLeadOptimizer::OptimizeCircle(curve);
  if (!curve.GetIsClosed()) return;
  // The limit of 0 makes the search run to the end, since the length is fitted to the exact
  // distance.
  const auto freeRun = [&] { return CrossDistMin(record, 0, curve.ToolPath().PathStartParam()); };

  if (record.LeadInSignificant()) {
    const double length = curve.GetLeadIn().Length;
    curve.SetLeadInLength(FittedLength(length, freeRun()));
    if (!record.PosValid(curve.GetLeadInStart())) {
      FInvalidShapes.push_back(record.OriCurve);
      // A lead-in that fails even when fitted gets its former length back.
      curve.SetLeadInLength(length);
    }
  }
  if (record.LeadOutSignificant()) {
    curve.SetLeadOutLength(FittedLength(curve.GetLeadOut().Length, freeRun()));
    if (!record.PosValid(curve.GetLeadOutEnd())) FInvalidShapes.push_back(record.OriCurve);
  }
}

}  // namespace dravik::leads
