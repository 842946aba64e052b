#include "CAD/Dravik/leads/CheckLeadCmdParam.h"
#include "CAD/Dravik/leads/SetLeadCmdParam.h"
#include "host/runtime/JsonText.h"
#include "runner/job/JsonPlace.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {
namespace {

/// For a record whose whole-number `field` carries an address of its caller. A job may only leave it 0.
TParameter WithAddress(const std::string& field, TParameter parameter) {
  parameter.Make = [field, make = parameter.Make](const TJson& given, const TShapeFinder& findShape) {
    if (JsonFloat(given, field) != 0) TJsonPlace(given, field).Refuse("holds an address, which a job cannot set");
    return make(given, findShape);
  };
  return parameter;
}

}  // namespace

const TParameterTable kLeadParameters{
    WithAddress("Pointer", Record<leads::TCheckLeadCmdParam>("CheckLead")),
    WithAddress("CommonGroupAddr", Record<leads::TSetLeadCmdParam>("setLeadParams")),
    Unused("ClearLeadParams"),
    Unused("setStartPos"),
};

}  // namespace dravik::runner
