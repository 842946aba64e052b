/*
 * Converts a countersink's parameters to and from the JSON object that commands receive as text,
 * and looks for sizes out of bounds. TransFromJson and TransToJson handle the head and leave the
 * entries of "Curves" to CircleFromJson and ToJson. Both directions spell out the same keys, so a
 * key must be changed in both places.
 */
#include "CAD/Dravik/countersink/CntSinkPrm.h"

#include <nlohmann/json.hpp>

#include "host/runtime/JsonText.h"

namespace dravik::countersink {
namespace {

TCntSinkCirclePrm CircleFromJson(const TJson& json) {
  TZorLeadParam lead;
  // The kind travels as its number, so renumbering TLeadKind would change the meaning of texts
  // already stored.
  lead.Kind = static_cast<TLeadKind>(JsonInteger(json, "LeadType"));
  lead.HasHole = JsonBool(json, "LeadByHole");
  lead.Param = JsonFloat(json, "LeadPos");
  lead.Angle = JsonFloat(json, "LeadAngle");
  lead.Length = JsonFloat(json, "LeadLength");
  lead.ArcRadius = JsonFloat(json, "ArcRadius");
  lead.HoleRadius = JsonFloat(json, "LeadHoleR");
  // The braces fill the members in their order of declaration, so reordering TCntSinkCirclePrm
  // would swap values here. A missing "Index" gives 0, not the member's default of 1.
  return {JsonInteger(json, "Index"), JsonInteger(json, "ChannelPort"), JsonFloat(json, "Diameter"), lead};
}

}  // namespace

TJson TCntSinkCirclePrm::ToJson() const {
  TJson json;
  json["Index"] = CrvIdx;
  json["ChannelPort"] = ChannelPort;
  json["Diameter"] = Diameter;
  json["LeadType"] = static_cast<int>(LeadInPrm.Kind);
  json["LeadByHole"] = LeadInPrm.HasHole;
  json["LeadPos"] = LeadInPrm.Param;
  json["LeadAngle"] = LeadInPrm.Angle;
  json["LeadLength"] = LeadInPrm.Length;
  json["ArcRadius"] = LeadInPrm.ArcRadius;
  json["LeadHoleR"] = LeadInPrm.HoleRadius;
  return json;
}

TCADSetCntSinkPrm TCADSetCntSinkPrm::TransFromJson(std::string_view text) {
  const TJson json = TryParseJson(text);
  TCADSetCntSinkPrm prm;
  prm.Name = JsonString(json, "Name");
  prm.Material = JsonString(json, "Material");
  prm.CfgName = JsonString(json, "CfgName");
  prm.SettingIdx = JsonInteger(json, "SettingIdx");
  prm.CheckLead = JsonBool(json, "CheckLead");
  if (const TJson& curves = JsonMember(json, "Curves"); curves.is_array()) {
    // Circles keep the order of the array; they are not sorted by their number.
    for (const TJson& curve : curves) prm.Prms.push_back(CircleFromJson(curve));
  }
  // The array holds over whatever "Count" says.
  prm.CrvCount = CountOf(prm.Prms);
  return prm;
}

TJson TCADSetCntSinkPrm::TransToJson() const {
  TJson json;
  json["Name"] = Name;
  json["Material"] = Material;
  json["CfgName"] = CfgName;
  json["SettingIdx"] = SettingIdx;
  // Written as it stands, not counted from Prms; whoever fills Prms by hand must set CrvCount as
  // well.
  json["Count"] = CrvCount;
  json["CheckLead"] = CheckLead;
  // Starting from an explicit array makes a countersink without circles write [] instead of null.
  // The reference points into json, so further keys belong before this line.
  TJson& curves = json["Curves"] = TJson::array();
  for (const TCntSinkCirclePrm& circle : Prms) curves.push_back(circle.ToJson());
  return json;
}

// Goes circle by circle, and within one checks diameter, lead length, arc radius and hole radius
// in that order. The lead's angle and start position are not checked. The answer may be NaN, so
// callers should test whether there is a value and not compare it.
std::optional<double> TCADSetCntSinkPrm::SizeBeyondBound() const {
  for (const TCntSinkCirclePrm& circle : Prms) {
    const TZorLeadParam& lead = circle.LeadInPrm;
    for (const double size : {circle.Diameter, lead.Length, lead.ArcRadius, lead.HoleRadius}) {
      if (!IsBounded(size)) return size;
    }
  }
  return std::nullopt;
}

}  // namespace dravik::countersink
