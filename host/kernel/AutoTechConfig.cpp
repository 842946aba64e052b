#include "host/kernel/AutoTechConfig.h"

#include <limits>

#include "host/runtime/Errors.h"
#include "host/runtime/Log.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"

namespace dravik {
namespace {

constexpr int kLastCornerType = 5;

void Demand(bool holds, std::string_view section, std::string_view problem) {
  if (!holds) throw EFileError(Format("Technology: {} has {}", section, problem));
}

/// A size beyond the bound of the system would put the shapes that it makes out of every sheet's reach. Every field
/// that its record marks as a length is held to it, the bounds of the size classes as well.
void CheckBound(std::string_view section, const TFields& fields) {
  for (const TField& field : fields) {
    if (const auto* record = std::get_if<TFields>(&field.Value)) {
      CheckBound(section, *record);
    } else if (field.IsLength) {
      Demand(IsBounded(*std::get<double*>(field.Value)), section, Format("a size beyond {:g} mm", kMaxCoordinate));
    }
  }
}

void CheckSizes(std::string_view section, std::initializer_list<double> sizes) {
  Demand(std::min(sizes) >= 0, section, "a negative size");
}

/// A lead-out's length may be negative, which leaves a gap.
void CheckLeads(std::string_view section, const TLeadLineConfig& lead) {
  for (const TLeadKind kind : {lead.LeadInKind, lead.LeadOutKind})
    Demand(kind >= TLeadKind::None && kind <= TLeadKind::LineArc, section, "an unknown kind of lead");
  CheckSizes(section,
             {lead.LeadInLength, lead.LeadInRadius, lead.LeadInHoleRadius, lead.LeadOutRadius, lead.VertexDistance});
}

void CheckCorner(const TCornerConfig& corner) {
  Demand(corner.CornerType >= 0 && corner.CornerType <= kLastCornerType, "Corner", "an unknown type");
  Demand(corner.RingStyle >= 0 && corner.RingStyle < std::numeric_limits<int>::max(), "Corner",
         "an unknown ring style");
  CheckSizes("Corner", {corner.Size1, corner.Size2, corner.RingMinSideLength, corner.RingSize});
}

}  // namespace

TAutoTechConfig TAutoTechConfig::Parse(std::string_view xml) {
  TAutoTechConfig config;
  config.TXmlSubConfig::LoadFromXmlStr(xml, config.Fields());
  CheckSizes("Compensation", {config.Compensation.InwardWidth, config.Compensation.OutwardWidth});
  CheckLeads("Lead", config.Lead);
  CheckLeads("InnerLead", config.InnerLead);
  CheckCorner(config.Corner);
  for (const TField& section : config.Fields()) CheckBound(section.Name, std::get<TFields>(section.Value));
  return config;
}

bool TAutoTechConfig::LoadFromXmlStr(std::string_view xml) {
  try {
    *this = Parse(xml);
    return true;
  } catch (const EFileError& error) {
    *this = {};
    TCerr::W(Format("[Error] TAutoTechConfig.LoadFromXmlStr: {}", error.what()));
    return false;
  }
}

}  // namespace dravik
