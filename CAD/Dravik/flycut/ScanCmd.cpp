/*
 * Does the shared work of the sweeping fly-cuts: it reads the settings when the command is
 * created, describes the command and its parameters as text, and feeds the selected curves to a
 * callback.
 */
#include "CAD/Dravik/flycut/ScanCmd.h"

#include <nlohmann/json.hpp>

#include "CAD/Dravik/flycut/FlyScanParams.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCurve.h"
#include "host/runtime/JsonText.h"
#include "host/view/CADView.h"

namespace dravik::flycut {

void TCADScanCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  LoadFlyScanParams();
  // The number is not checked against the grid, so later code must cope with values outside it.
  FHomeRefType = static_cast<TStartPosition>(static_cast<int>(param.AsInteger()));
  FReserveMicon = CADConfig().FlyCut.KeepMicroJoints;
}

std::string TCADScanCmd::GetCommandDesc() const { return Cadstrs::SCmdFlyScan; }

std::string TCADScanCmd::GetCmdParamToStr() const {
  TJson json = FlyScanParamsToJson();
  json["HomeRefType"] = static_cast<int>(FHomeRefType);
  return JsonToText(json);
}

void TCADScanCmd::AnalyzeSelection(const std::function<void(const TCurvePtr&)>& analyze) const {
  const TZorShapeList selection = View().Selection();
  TProgressScope progress(View(), Cadstrs::SAnalyzing, CountOf(selection));
  for (const TShapePtr& shape : selection) {
    // The loose gaps of an ungrouped fly-cut must not turn into cuts.
    if (const auto curve = As<TZorCurve>(shape); curve && !curve->GetIsFlyGap()) analyze(curve);
    // Skipped shapes count as a step too, since the total is the size of the whole selection.
    progress.Step();
  }
}

}  // namespace dravik::flycut
