#include "host/kernel/Cadcfg.h"

#include <array>
#include <utility>

#include "host/app/Environment.h"
#include "host/kernel/AutoTechConfig.h"
#include "host/runtime/Text.h"

namespace dravik {
namespace {

constexpr int kLastLeadKind = 3;

[[noreturn]] void Refuse(std::string_view field, std::string_view expected) {
  throw EConvertError(Format("{}: expected {}", field, expected));
}

void CheckLeadKind(std::string_view field, int kind) {
  if (kind < 0 || kind > kLastLeadKind) Refuse(field, Format("a lead kind from 0 to {}", kLastLeadKind));
}

void CheckTechnologySet(std::string_view field, const std::string& xml) {
  try {
    TAutoTechConfig::Parse(xml);
  } catch (const EFileError& error) {
    Refuse(field, Format("a technology set ({})", error.what()));
  }
}

/// The fly-cut values are not checked: the commands raise them to their lower bounds. A lead-out's length may be
/// negative, which leaves a gap.
void CheckValues(const TCADConfig& config) {
  const TLeadDefaults& leads = config.LeadDefaults;
  CheckLeadKind("LeadDefaults.LeadInKind", leads.LeadInKind);
  CheckLeadKind("LeadDefaults.LeadOutKind", leads.LeadOutKind);
  CheckTechnologySet("Technology.Xml", config.Technology.Xml);
  const std::pair<std::string_view, double> sizes[] = {
      {"LeadDefaults.LeadInLength", leads.LeadInLength},
      {"LeadDefaults.LeadInRadius", leads.LeadInRadius},
      {"LeadDefaults.LeadInHoleRadius", leads.LeadInHoleRadius},
      {"LeadDefaults.LeadOutRadius", leads.LeadOutRadius},
      {"LeadDefaults.VertexDistance", leads.VertexDistance},
      {"LeadDefaults.CheckTolerance", leads.CheckTolerance},
      {"Coedge.FallBackDistance", config.Coedge.FallBackDistance},
      {"ManualNest.MinCutAccuracy", config.ManualNest.MinCutAccuracy},
      {"RemoveDup.Tolerance", config.RemoveDup.Tolerance},
      {"RemoveTrivial.Size", config.RemoveTrivial.Size},
      {"SmallLine.ParallelAngle", config.SmallLine.ParallelAngle},
      {"SmallLine.Tolerance", config.SmallLine.Tolerance},
      {"SmallLine.LineMaxLength", config.SmallLine.LineMaxLength},
      {"ConnectNear.Tolerance", config.ConnectNear.Tolerance},
      {"Smooth.Tolerance", config.Smooth.Tolerance},
      {"Technology.Thickness", config.Technology.Thickness},
  };
  for (const auto& [field, size] : sizes)
    if (size < 0) Refuse(field, "a number that is not negative");
}

}  // namespace

void TCADConfig::LoadFromJson(const TJson& json) {
  struct TSwitch {
    std::string_view Key;
    bool On = false;
  };
  std::array<TSwitch, 3> switches{{{"MicroConApplyToSimilar"}, {"CancleMicroCon"}, {"ClearTechRepeatData"}}};

  TCADConfig changed = *this;
  TFields fields = changed.Fields();
  for (auto& [key, on] : switches) {
    on = GetBool(key);
    fields.push_back(BindField(key, on));
  }
  ReadFields(json, fields, TFieldCheck::Strict);
  CheckValues(changed);
  for (const auto& [key, on] : switches) changed.SetBool(key, on);
  *this = std::move(changed);
}

std::string TCADConfig::DefaultOffsetDumpFolder() {
  return (TBraxEnvironment::SettingsPath() / "ArcOffsetData" / "").string();
}

TCADConfig& CADConfig() {
  static TCADConfig config;
  return config;
}

}  // namespace dravik
