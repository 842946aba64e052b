/*
 * Feeds each input to the countersink code as parameter text, from which a hole is built and its
 * document saved and reloaded. Input that contains '<' also becomes the settings file behind the
 * view model, and the parameter text that the model then yields goes the first way too.
 */
#include <nlohmann/json.hpp>

#include "CAD/Dravik/countersink/CntSinkViewModel.h"
#include "CAD/Dravik/countersink/ZorCountersink.h"
#include "fuzz/Fuzz.h"

using namespace dravik;
using namespace dravik::countersink;

namespace {

void UseParameterText(std::string_view text) {
  const TCountersinkPtr hole = TZorCountersink::Make({10, 20}, TCADSetCntSinkPrm::TransFromJson(text));
  if (!hole) return;
  // The curves are thrown away, as computing them only has to end without an error.
  for (const TCirclePtr& circle : hole->GetCircles()) circle->GetLeadInCurve();
  TCADDocument document;
  document.Drawing().GetShapes().Add(hole);
  fuzz::CheckSurvivesSaving(document);
}

void UseSettingsFile(std::string_view text) {
  fuzz::FileWith(text, TCntSinkViewModel::SettingsPath());
  TCntSinkViewModel model;
  model.InitializeModelData();
  model.SetCurConfigName(model.GetAttrConfigs().back());
  model.SetCurTabName(model.GetSizeStrs().back());
  std::string parameter;
  try {
    model.GetCurThickness();
    model.GetMaterialType();
    parameter = model.GetCurParamText();
  } catch (const EFileError&) {
    // A value of the wrong kind is refused when it is asked for,
  } catch (const ERangeError&) {
    // and so is one that is too large.
  }
  // If a getter threw, the assignment never ran and the text passed on is still empty.
  UseParameterText(parameter);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::TextOf(data, size);
  UseParameterText(text);
  if (text.find('<') != std::string_view::npos) UseSettingsFile(text);
  return 0;
}
