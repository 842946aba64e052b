/*
 * Reads the settings that a panel sends to a waiting command, and chooses the lead-in for a new
 * joint. The choice itself is left to TMicroConnectLeadParam, to which the fields are handed over.
 */
#include "CAD/Dravik/microjoints/MicroParam.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "CAD/Dravik/microjoints/MicroConnectLeadParam.h"
#include "host/runtime/JsonText.h"
#include "host/runtime/Numbers.h"

namespace dravik::microjoints {

std::optional<TMicroParam> TMicroParam::FromUserCommand(std::string_view text) {
  const TJson json = TryParseJson(text);
  // This key marks a settings object. Text that is malformed, or is JSON but no object, has no
  // such key and ends here too.
  if (!json.contains("SetPathStart")) return std::nullopt;
  // The angle is typed in degrees and kept in radians, so 90 becomes about 1.571. The two FApply
  // switches are not read and stay false.
  const TMicroParam typed{.FMiconSize = JsonFloat(json, "MicroDis"),
                          .FOptimizeStartPoint = JsonBool(json, "SetPathStart"),
                          .FAddLeadIn = JsonBool(json, "SetLeadIn"),
                          .FAddLeadInType = JsonBool(json, "LeadInByUser") ? 1 : 0,
                          .FUserLeadInType = JsonInteger(json, "LeadInType"),
                          .FUserLeadInLength = JsonFloat(json, "LeadInLength"),
                          .FUserLeadInRadius = JsonFloat(json, "LeadInRadius"),
                          .FUserLeadInAngle = DegToRad(JsonFloat(json, "LeadInAngle")),
                          .FUserLeadInHole = JsonBool(json, "LeadInHole"),
                          .FUserLeadInHoleSize = JsonFloat(json, "LeadInHoleSize")};
  // One length out of bounds refuses the whole text, so a caller never gets a partly usable
  // parameter.
  const double lengths[] = {typed.FMiconSize, typed.FUserLeadInLength, typed.FUserLeadInRadius,
                            typed.FUserLeadInHoleSize};
  if (!std::ranges::all_of(lengths, IsBounded)) return std::nullopt;
  return typed;
}

TZorLeadParam TMicroParam::GetLeadIn(const TZorCurve& curve, bool isOnCommonLine) const {
  if (!FAddLeadIn || isOnCommonLine) return TZorLeadParam::Default();
  // Every value but 0 is mapped to the user's lead-in. Passed on as it is, a 7 would match neither
  // constant in LeadInFor and give no lead.
  const TMicroConnectLeadParam choice{
      .AddLeadInType = FAddLeadInType == 0 ? TMicroConnectLeadParam::kCurveLeadIn : TMicroConnectLeadParam::kUserLeadIn,
      .UserLeadInType = FUserLeadInType,
      .UserLeadInLength = FUserLeadInLength,
      .UserLeadInRadius = FUserLeadInRadius,
      .UserLeadInAngle = FUserLeadInAngle,
      .UserLeadInHole = FUserLeadInHole,
      .UserLeadInHoleSize = FUserLeadInHoleSize};
  return choice.LeadInFor(curve);
}

}  // namespace dravik::microjoints
