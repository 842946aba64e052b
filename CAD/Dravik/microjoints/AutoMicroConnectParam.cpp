/*
 * Reads and writes the rule of one curve as a JSON object. LoadFromJson works on the rule in
 * place, so whatever it does not replace survives from before. Loading and saving name their keys
 * separately, so a key has to be changed in both.
 */
#include "CAD/Dravik/microjoints/AutoMicroConnectParam.h"

#include <nlohmann/json.hpp>

#include "host/runtime/JsonText.h"

namespace dravik::microjoints {

void TAutoMicroConnectParam::LoadFromJson(const TJson& json) {
  if (!json.is_object()) return;
  // An unknown number such as 2 leaves MiconType alone. A missing key reads as 0, which is
  // abAmount, so it does reset the type.
  const auto type = static_cast<TAutoMiconType>(JsonInteger(json, "MicroConnectType"));
  if (type == TAutoMiconType::abAmount || type == TAutoMiconType::abLength) MiconType = type;
  // The defaults of the struct do not fill gaps: an object without "Amount" gives 0, not 1.
  Amount = JsonInteger(json, "Amount");
  Length = JsonFloat(json, "Length");
  Distance = JsonFloat(json, "Distance");
  if (const TJson& corner = JsonMember(json, "AvoidCornerParam"); corner.is_object()) {
    // The record is replaced as a whole: if only "AvoidCorner" is present, length and angle become
    // 0, not 20 and 30.
    AvoidCornerParam = {JsonBool(corner, "AvoidCorner"), JsonFloat(corner, "AvoidCornerLength"),
                        JsonFloat(corner, "AvoidCornerAngle")};
  }
  if (const TJson& line = JsonMember(json, "AvoidSmallLineParam"); line.is_object())
    AvoidSmallLineParam = {JsonBool(line, "AVoidSmallLine"), JsonFloat(line, "AVoidSmallLineLength")};
  OptimizeStartPoint = JsonBool(json, "OptimizeStartPoint");
  IsAddLeadIn = JsonBool(json, "IsAddLeadIn");
  if (const TJson& lead = JsonMember(json, "MicroConnectLeadParam"); lead.is_object()) {
    MicroConnectLeadParam = {.AddLeadInType = JsonInteger(lead, "AddLeadInType"),
                             .UserLeadInType = JsonInteger(lead, "UserLeadInType"),
                             .UserLeadInLength = JsonFloat(lead, "UserLeadInLength"),
                             .UserLeadInRadius = JsonFloat(lead, "UserLeadInRadius"),
                             .UserLeadInAngle = JsonFloat(lead, "UserLeadInAngle"),
                             .UserLeadInHole = JsonBool(lead, "UserLeadInHole"),
                             .UserLeadInHoleSize = JsonFloat(lead, "UserLeadInHoleSize")};
  }
  SynChrManualMicro = JsonBool(json, "SynChrManualMicro");
}

TJson TAutoMicroConnectParam::SaveToJson() const {
  // The enum is stored as its number, so renumbering TAutoMiconType would change the meaning of
  // stored rules. The small-line keys are spelled out because they differ from the member names.
  return {{"MicroConnectType", static_cast<int>(MiconType)},
          {"Amount", Amount},
          {"Length", Length},
          {"Distance", Distance},
          {"AvoidCornerParam", RecordToJson(AvoidCornerParam)},
          {"AvoidSmallLineParam",
           {{"AVoidSmallLine", AvoidSmallLineParam.AvoidSmallLine},
            {"AVoidSmallLineLength", AvoidSmallLineParam.AvoidSamllLineLength}}},
          {"OptimizeStartPoint", OptimizeStartPoint},
          {"IsAddLeadIn", IsAddLeadIn},
          {"MicroConnectLeadParam", RecordToJson(MicroConnectLeadParam)},
          {"SynChrManualMicro", SynChrManualMicro}};
}

}  // namespace dravik::microjoints
