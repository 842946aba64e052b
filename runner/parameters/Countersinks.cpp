#include "CAD/Dravik/countersink/CntSinkViewModel.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {
namespace {

/// The size "M3" of the first configuration in the user's settings.
std::string DefaultCountersink() {
  countersink::TCntSinkViewModel model;
  model.InitializeModelData();
  model.SetCurConfigName(model.GetCurConfigName());
  try {
    return model.GetCurParamText();
  } catch (const EFileError& error) {
    throw EFileError(model.SettingsPath().string() + ": " + error.what());
  }
}

/// The keys of the countersink text that hold millimetres.
const TLengthKeys kLengthKeys{"Diameter", "LeadLength", "ArcRadius", "LeadHoleR"};

}  // namespace

const TParameterTable kCountersinkParameters{
    JsonText("NewCountersink", DefaultCountersink, kLengthKeys),
    JsonText("SetCountersink", DefaultCountersink, kLengthKeys),
    Record<countersink::TCountersinkToCirclePrm>("CountersinkToCircle"),
};

}  // namespace dravik::runner
