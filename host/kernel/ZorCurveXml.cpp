#include "host/kernel/CurveXml.h"
#include "host/kernel/ZorCurve.h"

namespace dravik {
namespace {

constexpr const char* kJointElement = "MicroConnect";

void TechnologyFields(auto& technology, const auto& field) {
  field("IsFill", technology.IsFill);
  field("IsTechExcluded", technology.IsTechExcluded);
  field("IsStartHeld", technology.IsStartHeld);
  field("IsFlyGap", technology.IsFlyGap);
  field("CornerMark", technology.CornerMark);

  field("LeadIn", technology.LeadIn);
  field("LeadOut", technology.LeadOut);
  field("LeadInSaved", technology.LeadInSaved);
  field("LeadInInvalid", technology.LeadInInvalid);
  field("LeadOutInvalid", technology.LeadOutInvalid);

  field.Code("CompensationStyle", technology.Compensation.Style, TCompensationStyle::Outward);
  field.Length("CompensationSize", technology.Compensation.Size);
  field("CompensationCorner", technology.Compensation.Corner);

  field("RingKind", technology.CornerRing.Kind);
  field.Length("RingSize", technology.CornerRing.RingSize);
  field("RingMaxAngle", technology.CornerRing.MaxAngle);
  field.Length("RingMinSideLength", technology.CornerRing.MinSideLength);
  field("RingOuterOnly", technology.CornerRing.OuterOnly);
}

}  // namespace

void TZorCurve::SaveToXmlNode(pugi::xml_node node) const {
  TZorShape::SaveToXmlNode(node);
  const TXmlFieldWriter writer{node};
  TechnologyFields(FTech, writer);
  writer("PathStartParam", FPlaces.PathStartParam);
  for (const TZorMicroConnect& joint : FPlaces.Micons) joint.SaveToXmlNode(node.append_child(kJointElement));
}

void TZorCurve::LoadFromXmlNode(pugi::xml_node node) {
  TZorShape::LoadFromXmlNode(node);
  const TXmlFieldReader reader{node};
  TTechnology technology;
  TechnologyFields(technology, reader);
  TPlaces places;
  reader("PathStartParam", places.PathStartParam);
  for (const pugi::xml_node child : node.children(kJointElement)) places.Micons.emplace_back().LoadFromXmlNode(child);
  Set(FTech, technology);
  Set(FPlaces, std::move(places));
}

void RefusePlacesBeyondRange(const TZorCurve& curve, pugi::xml_node element) {
  const double end = curve.EndParam();
  const auto require = [end](pugi::xml_node node, const char* name) {
    const double param = ReadAttributeFloat(node, name);
    if (param < 0 || param > end) FailXml(node, Format("attribute {}: {} is not within 0 to {}", name, param, end));
  };
  require(element, "PathStartParam");
  for (const pugi::xml_node joint : element.children(kJointElement)) {
    require(joint, "StartParam");
    require(joint, "EndParam");
  }
}

}  // namespace dravik
