/*
 * Declares three micro-joint and lead-seal commands whose parameters travel as JSON text. Each one
 * pairs a writer with a reader, and the generic object parameter merges a job's values into the
 * written defaults before the reader fills a fresh object. A separately prepared sample only
 * widens the set of accepted keys, so its values never become defaults.
 */
#include <nlohmann/json.hpp>

#include "CAD/Dravik/microjoints/AutoMicroConnectParams.h"
#include "CAD/Dravik/microjoints/LeadSealParams.h"
#include "host/runtime/JsonText.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {
namespace {

using namespace microjoints;

/// The keys of these forms that hold millimetres.
const TLengthKeys kLengthKeys{"SizeMinX",         "SizeMinY",         "SizeMaxX",           "SizeMaxY",
                              "Length",           "Distance",         "AvoidCornerLength",  "AVoidSmallLineLength",
                              "UserLeadInLength", "UserLeadInRadius", "UserLeadInHoleSize", "LeadGapSize",
                              "InnerGapSize"};

/// A parameter in the JSON form of its files. `sample` has a class in each list, which shows the keys of a class.
template <class T, class TSave, class TLoad>
TParameter WithSizeClasses(std::string command, const T& sample, TSave save, TLoad load) {
  const auto write = [=](const T& param) { return JsonToText(std::invoke(save, param)); };
  const auto read = [=](T& param, const std::string& text) { std::invoke(load, param, ParseJson(text)); };
  // The sample is written once, when the table is built, and serves as the optional keys; the
  // defaults come from a default-constructed T.
  return Object<T>(std::move(command), write, read, kLengthKeys, write(sample));
}

TParameter AutoMicroConnect() {
  TAutoMicroConnectParams sample;
  sample.LoadFromCfg({});
  return WithSizeClasses("NewAutoMicroConnect", sample, &TAutoMicroConnectParams::SaveToJson,
                         &TAutoMicroConnectParams::LoadFromJson);
}

TParameter LeadSeal() {
  TNewSetLeadSealParam sample;
  // One empty class shows the keys of an item. If the list were empty both here and in the
  // defaults, CheckForm would let any item through unchecked.
  sample.FAutoLeadGapParamList.Classes.emplace_back();
  const auto save = [](const TNewSetLeadSealParam& param) {
    return TJson{{"FIsNest", param.FIsNest},
                 {"FIsApplyAll", param.FIsApplyAll},
                 {"FAutoLeadGapParamList", param.FAutoLeadGapParamList.SaveToJson()}};
  };
  // The text read here already has the defaults merged in, so a key that the job omits arrives
  // with its default.
  const auto load = [](TNewSetLeadSealParam& param, const TJson& json) {
    param.FIsNest = JsonBool(json, "FIsNest");
    param.FIsApplyAll = JsonBool(json, "FIsApplyAll");
    param.FAutoLeadGapParamList.LoadFromJson(JsonMember(json, "FAutoLeadGapParamList"));
  };
  return WithSizeClasses("NewSetLeadSeal", sample, save, load);
}

/// The nest switch is not stored in files, so a job names it by its field.
TParameter LeadSealFillInOut() {
  TNewSetLeadSealFillInOutParam sample;
  sample.LoadFromCfg({});
  const auto save = [](const TNewSetLeadSealFillInOutParam& param) {
    TJson json = param.SaveToJson();
    // The accepted keys come from what is written, so without this line a job that names the
    // switch would be refused.
    json["FIsNest"] = param.FIsNest;
    return json;
  };
  const auto load = [](TNewSetLeadSealFillInOutParam& param, const TJson& json) {
    param.LoadFromJson(json);
    param.FIsNest = JsonBool(json, "FIsNest");
  };
  return WithSizeClasses("NewSetLeadSealFillInOutCmd", sample, save, load);
}

}  // namespace

const TParameterTable kAutoMicroJointParameters{AutoMicroConnect(), LeadSeal(), LeadSealFillInOut()};

}  // namespace dravik::runner
