/*
 * Gives each eligible curve its leads, places its cut start and finally lets the tailor look at
 * all the curves together. Outer and inner contours may follow different sections. Automatic
 * placement reads the global lead preferences, which are swapped for the length of one call, so
 * whatever runs during that call sees the section's values.
 */
#include "CAD/Dravik/leads/LeadTailor.h"
#include "CAD/Dravik/leads/StartPlacement.h"
#include "CAD/Dravik/microjoints/autotech/TechSteps.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/ZorCurve.h"
#include "host/runtime/Finally.h"

namespace dravik::microjoints {
namespace {

double StartRatioOf(const TLeadLineConfig& section) { return std::clamp(section.StartRatio, 0.0, 1.0); }

// Both leads are built afresh, so no setting of an earlier lead remains, and the lead-out's
// OffsetPos falls back to its default.
void SetLeads(TZorCurve& curve, const TLeadLineConfig& section) {
  TZorLeadParam leadIn;
  leadIn.Kind = section.LeadInKind;
  leadIn.Angle = section.LeadInAngle;
  leadIn.Length = section.LeadInLength;
  leadIn.ArcRadius = section.LeadInRadius;
  leadIn.HasHole = section.LeadInByHole;
  leadIn.HoleRadius = section.LeadInHoleRadius;
  leadIn.OffsetPos = StartRatioOf(section);
  curve.SetLeadIn(leadIn);

  TZorLeadParam leadOut;
  leadOut.Kind = section.LeadOutKind;
  leadOut.Angle = section.LeadOutAngle;
  leadOut.Length = section.LeadOutLength;
  leadOut.ArcRadius = section.LeadOutRadius;
  curve.SetLeadOut(leadOut);
}

/// The locator takes its preferences from the user's configuration, so the section's stand in for them meanwhile.
void LocateAutomatically(const TZorDocPortion& portion, const TCurvePtr& curve, const TLeadLineConfig& section) {
  TLeadDefaults& defaults = CADConfig().LeadDefaults;
  // The copy is taken before the first change, and the user's values return on every way out, an
  // exception included.
  const Finally restore([&defaults, saved = defaults] { defaults = saved; });
  defaults.PreferLongEdge = section.PreferLongEdge;
  defaults.PreferVertex = section.PreferVertex;
  defaults.VertexDistance = section.VertexDistance;
  leads::TCADLeadLocator(portion).LocateLead({curve}, false);
}

void PlaceStart(const TZorDocPortion& portion, const TCurvePtr& curve, const TLeadLineConfig& section) {
  if (section.StartMode == TStartMode::Automatic) {
    LocateAutomatically(portion, curve, section);
  } else if (section.StartMode == TStartMode::OnBox) {
    leads::LocateByLocation(*curve, static_cast<leads::TStartLocation>(section.BoxPosition), section.SnapToVertex);
  } else {
    leads::LocateByRate(*curve, StartRatioOf(section));
  }
}

}  // namespace

void SetLeadLine(const TZorDocPortion& portion, const TCurveList& curves, const TLeadLineConfig& outer,
                 const TLeadLineConfig& inner) {
  for (const TCurvePtr& curve : curves) {
    // Holes get the inner section only when SeparateInner is set on the outer one; otherwise the
    // outer section serves all curves.
    const TLeadLineConfig& section = curve->GetIsFill() || !outer.SeparateInner ? outer : inner;
    if (!curve->GetIsClosed() && !section.OpenContours) continue;
    SetLeads(*curve, section);
    if (outer.StartMode != TStartMode::Keep) PlaceStart(portion, curve, section);
  }
  // This waits for the end of the loop, because a lead can only be checked against its neighbours
  // once theirs are set too.
  leads::TCADLeadTailor(portion).CheckLstLead({curves.begin(), curves.end()});
}

}  // namespace dravik::microjoints
