/*
 * Moves lead and micro-joint settings to and from XML nodes, and filters and orders micro-joint
 * lists. Each record has a single field list that runs with either a writer or a reader, so saving
 * and loading go through the same names in the same order.
 */
#include "host/kernel/Technology.h"

#include <algorithm>

#include "host/kernel/CurveXml.h"

namespace dravik {
namespace {

// `lead` is const when saving and mutable when loading, hence the deduced type. A field added here
// is both saved and loaded.
void LeadFields(auto& lead, const auto& field) {
  field.Code("Kind", lead.Kind, TLeadKind::LineArc);
  field("Angle", lead.Angle);
  field.Length("Length", lead.Length);
  field.Length("ArcRadius", lead.ArcRadius);
  field("HasHole", lead.HasHole);
  field.Length("HoleRadius", lead.HoleRadius);
  field("IsBreak", lead.IsBreak);
  field("IsRoundCut", lead.IsRoundCut);
  field.Length("OffsetPos", lead.OffsetPos);
  field("KeepOffsetPos", lead.KeepOffsetPos);
  field("Param", lead.Param);
  field("Contact", lead.Contact);
  field("Vector", lead.Vector);
  field("Normal", lead.Normal);
  field("IsValid", lead.IsValid, true);
  field("IsChanged", lead.IsChanged);
  field("IsByParam", lead.IsByParam, true);
}

void JointFields(auto& joint, const auto& field) {
  field("Flags", joint.Flags);
  field("StartParam", joint.StartParam);
  field("EndParam", joint.EndParam);
  field.Length("Size", joint.Size);
  field("LeadIn", joint.LeadIn);
  field("IsLeadValid", joint.IsLeadValid, true);
  field("SecondMark", joint.SecondMark);
  field("HasOwnLead", joint.HasOwnLead);
  field("Extra", joint.Extra);
}

}  // namespace

void TZorLeadParam::SaveToXmlNode(pugi::xml_node node) const { LeadFields(*this, TXmlFieldWriter{node}); }

void TZorLeadParam::LoadFromXmlNode(pugi::xml_node node) { LeadFields(*this, TXmlFieldReader{node}); }

void TZorMicroConnect::SaveToXmlNode(pugi::xml_node node) const { JointFields(*this, TXmlFieldWriter{node}); }

// The size is checked once the fields are in; zero passes, since a stop point has no size.
void TZorMicroConnect::LoadFromXmlNode(pugi::xml_node node) {
  JointFields(*this, TXmlFieldReader{node});
  if (Size < 0) FailXml(node, "the size is negative");
}

void ClearMicons(TZorMiconList& list, TMiconKind kind) {
  std::erase_if(list, [&](const TZorMicroConnect& entry) { return entry.IsOfKind(kind); });
}

bool IsInclude(const TZorMiconList& list, TMiconKind kind) {
  // An empty list includes no kind, not even All.
  return std::ranges::any_of(list, [&](const TZorMicroConnect& entry) { return entry.IsOfKind(kind); });
}

// A joint across the seam counts by its start: one from 9.5 to 0.5 comes after one that starts at
// 5.
void SortByPos(TZorMiconList& list) { std::ranges::stable_sort(list, {}, &TZorMicroConnect::StartParam); }

}  // namespace dravik
