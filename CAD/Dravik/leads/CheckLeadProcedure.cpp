/*
 * Runs the lead check in up to two passes over the parts that a subclass collects. The first tries
 * the leads as they are; if it leaves illegal curves and the user agrees to a repair, the second
 * treats just those with the edits allowed. Then the outcome is told, and the leads are written to
 * the curves through FChanges, which Undo and Redo replay. ExecuteAction stores the parameters
 * first, because View and the later steps read them from FParam.
 */
#include "CAD/Dravik/leads/CheckLeadProcedure.h"

#include <numeric>

#include "CAD/Dravik/leads/CheckModifyLeadlineAlgorithm.h"
#include "CAD/Dravik/leads/CurveLeadPairs.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadstrs.h"
#include "host/runtime/Finally.h"
#include "host/view/CADView.h"

namespace dravik::leads {
namespace {

/// The share of the progress display that collecting the curves has filled when the check begins.
constexpr double kCollectingShare = 0.25;
constexpr double kTrivialSize = 0.001;
constexpr int kConfirmed = 1;

/// One part on its way through the check and the repair.
struct TPartRun {
  TCheckModifyLeadlineAlgorithm Algorithm;
  /// The curves that are still to be treated: all at first, then the illegal ones.
  std::vector<int> Pending;
};

bool OffersRepair(TCheckFrom from) {
  return from == TCheckFrom::CheckLead || from == TCheckFrom::Sort || from == TCheckFrom::External ||
         from == TCheckFrom::SetLeads;
}

/// Has the kernel place the leads anew, so that they are checked where they will be cut.
void ReapplyCutStart(const TLeadCheckCurve& entry) {
  TZorCurve& curve = *entry.Curve;
  // Open curves, held starts, bevelled and trivial curves are left alone. For the rest the start
  // is set to the value that it already has, just for the effect of setting it.
  if (entry.NeedCheck && curve.GetIsClosed() && !curve.GetIsStartHeld() && curve.GetIsBeveLingShape() <= 0 &&
      !curve.IsTrivial(kTrivialSize))
    curve.SetPathStartParam(curve.PathStartParam());
}

TPartRun StartRun(const TLeadCheckPart& part, const TCheckLeadProcedureParam& param) {
  std::vector<TLeadPairs> leads;
  leads.reserve(part.Curves.size());
  for (const TLeadCheckCurve& entry : part.Curves) {
    if (param.FromType != TCheckFrom::DrawnLead) ReapplyCutStart(entry);
    leads.push_back(LeadPairsOf(*entry.Curve, entry.IsCommon));
  }
  // Sized while `leads` still holds its entries, which are moved away below. Three curves give 0,
  // 1, 2, so the first pass treats them all.
  std::vector<int> all(leads.size());
  std::iota(all.begin(), all.end(), 0);
  const bool isSheet =
      param.EnvironmentType == TCheckEnvironment::NestResult || param.EnvironmentType == TCheckEnvironment::Plate;
  return {{part, std::move(leads), CADConfig().LeadDefaults.CheckTolerance, isSheet}, std::move(all)};
}

/// Treats the pending curves of every part, filling the progress display from the fraction `from` on. True when none
/// is left illegal.
bool TreatPending(std::vector<TPartRun>& runs, const TLeadEditFlags& allowed, TCADView& view,
                  const std::string& caption, double from) {
  const TProgressScope progress(view, caption, TShowProgressTool::kSteps);
  const int count = CountOf(runs);
  // With `from` at 0.25 and three parts each gets 0.25, so the second fills 0.5 to 0.75.
  // ExecuteAction returns early without parts, so `count` is not zero here.
  const double share = (1 - from) / count;
  for (int i = 0; i < count; ++i) {
    const TShowProgressTool tool(std::bind_front(&TCADView::ShowProgress, &view), from + i * share,
                                 from + (i + 1) * share, Format("{}: {} / {}", caption, i + 1, count));
    // The illegal curves replace the pending ones, so a second call skips those that have already
    // passed.
    runs[i].Pending = runs[i].Algorithm.CheckAndCalcLeadParams(runs[i].Pending, allowed, &tool);
  }
  return std::ranges::all_of(runs, [](const TPartRun& run) { return run.Pending.empty(); });
}

}  // namespace

bool TCheckLeadProcedure::ExecuteAction(const TCheckLeadProcedureParam& param) {
  Assert(param.CADView != nullptr, "The lead check needs a view.");
  FParam = param;
  std::vector<TLeadCheckPart> parts = CollectPartShapes();
  if (parts.empty()) return false;
  for (TLeadCheckPart& part : parts) {
    part.Plate = CollectPlateShape(part);
    part.CutoffLines = GetCutOffLines(part);
  }
  DoCheckLead(parts);
  return true;
}

void TCheckLeadProcedure::Undo() {
  // FParam has no view until ExecuteAction sets it, and View() would dereference null.
  if (!FParam.CADView) return;
  const TViewUpdate update(View());
  FChanges.Undo();
}

void TCheckLeadProcedure::Redo() {
  if (!FParam.CADView) return;
  const TViewUpdate update(View());
  FChanges.Redo();
}

void TCheckLeadProcedure::DoCheckLead(const std::vector<TLeadCheckPart>& parts) {
  // The user sees the caller's change while being asked about its leads.
  View().CADInvalid();
  std::vector<TPartRun> runs;
  runs.reserve(parts.size());
  for (const TLeadCheckPart& part : parts) runs.push_back(StartRun(part, FParam));

  // A declined question and a repair that leaves illegal leads both end in ModifyFailEvent.
  if (TreatPending(runs, kNoLeadEdits, View(), Cadstrs::SInLeadLineChecking, kCollectingShare)) {
    CheckSuccessEvent();
  } else if (const auto allowed = GetModifyParam();
             allowed && TreatPending(runs, *allowed, View(), Cadstrs::SInLeadLineModifying, 0)) {
    ModifySuccessEvent();
  } else {
    ModifyFailEvent();
  }

  // Applied in all three outcomes, so the marks on leads that stay illegal reach the curves as
  // well. A curve without new leads gets its old ones from NewLeadParams.
  const TViewUpdate update(View());
  for (int p = 0; p < CountOf(parts); ++p) {
    for (int i = 0; i < CountOf(parts[p].Curves); ++i)
      ApplyLeadPairs(runs[p].Algorithm.NewLeadParams(i), parts[p].Curves[i].Curve, FChanges);
  }
  FChanges.Finish();
}

void TCheckLeadProcedure::CheckSuccessEvent() {
  ShowOutcome(Cadstrs::SLeadCheckPassed, FParam.FromType == TCheckFrom::CheckLead);
}

void TCheckLeadProcedure::ModifySuccessEvent() {
  ShowOutcome(Cadstrs::SLeadModifySuccess, FParam.FromType == TCheckFrom::CheckLead);
}

void TCheckLeadProcedure::ModifyFailEvent() {
  ShowOutcome(FParam.FromType == TCheckFrom::Sort ? Cadstrs::SSortLeadModifyFail : Cadstrs::SLeadModifyFail,
              OffersRepair(FParam.FromType));
}

std::optional<TLeadEditFlags> TCheckLeadProcedure::GetModifyParam() {
  TLeadEditItems& items = CADConfig().LeadEditItems;
  const auto ask = [&](const std::string& choice, const TLeadEditFlags& answer) {
    // `answer` refers to the configuration and is copied after the command has returned, so it
    // holds the flags as they are then.
    return View().ExecCmd("GetLeadParamEditItems", choice) == kConfirmed ? std::optional(answer) : std::nullopt;
  };
  if (!FParam.AllowEditPos) return ask("1", items.InPlace);
  if (!OffersRepair(FParam.FromType)) return std::nullopt;

  // True only when Position was on before, so the restore below does not switch on what was off.
  const bool isSwitchedOff = FParam.TryMaintainPos && std::exchange(items.Movable.Position, false);
  // The result is copied before this runs: the caller gets Position as it stood after the
  // question, while the configuration gets it back on. The `|=` also keeps a Position that was
  // switched on in the meantime.
  const Finally restore([&] { items.Movable.Position |= isSwitchedOff; });
  return ask("0", items.Movable);
}

void TCheckLeadProcedure::ShowOutcome(const std::string& text, bool modal) {
  if (modal) {
    AppSys().ShowMessageBox(text);
  } else {
    View().SetTempMsg(text);
  }
}

}  // namespace dravik::leads
