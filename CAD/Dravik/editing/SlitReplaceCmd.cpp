/*
 * Runs as soon as it begins: it gathers the usable outlines of the selection and commits, or shows
 * a message and cancels when there are none. InternalCommit works through that list and makes its
 * additions and removals through FSwap, on which Undo and Redo rely.
 */
#include "CAD/Dravik/editing/SlitReplaceCmd.h"

#include "CAD/Dravik/editing/SlitReplacer.h"
#include "host/geometry/PolygonAlgorithms.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorPolyCurve.h"
#include "host/view/CADView.h"

namespace dravik::editing {

void TCADSlitReplaceCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  if (const auto* given = param.As<TReplaceSlitParam>()) FParam = *given;
}

void TCADSlitReplaceCmd::BeginCommand() {
  PrepareCurveList();
  if (!FSources.empty()) return Commit();
  View().ShowMessage(Cadstrs::SNoCurveSelected);
  Cancel();
}

void TCADSlitReplaceCmd::PrepareCurveList() {
  constexpr double kChordTolerance = 0.01;
  for (const auto& curve : OfClass<TZorPolyCurve>(View().Selection())) {
    // ReplaceSlitOfCurve needs a closed outline that does not cross itself; curves are judged here
    // by their chords.
    if (curve->GetIsClosed() && TPolygonBasicAlgo::IsSimple(curve->GetPolyline2D(kChordTolerance)))
      FSources.push_back(curve);
  }
}

void TCADSlitReplaceCmd::InternalCommit() {
  const TViewUpdate update(View());
  TZorShapes& shapes = View().Portion().GetShapes();
  for (const TCurvePtr& source : FSources) {
    const std::optional<TSlitReplacement> replacement = ReplaceSlitOfCurve(source, FParam);
    // An outline without slits stays in the drawing untouched.
    if (!replacement) continue;
    FSwap.Add(shapes, replacement->Result);
    for (const TCurvePtr& line : replacement->ReplaceLineList) FSwap.Add(shapes, line);
    FSwap.Remove(source);
  }
}

std::string TCADSlitReplaceCmd::GetCommandDesc() const { return Cadstrs::SCmdReplaceSlit; }

}  // namespace dravik::editing
