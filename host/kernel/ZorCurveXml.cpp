#include "host/kernel/CurveXml.h"
#include "host/kernel/ZorCurve.h"

namespace dravik {
namespace {

constexpr const char* kJointElement = "MicroConnect";
/// A file whose numbers came from other arithmetic, or were written with fewer digits, may put a place at an end of its
/// curve a hair outside it.
constexpr double kParamRoundingNoise = 1e-9;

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
  // Edits of the vertices leave the numbers of the cut start and the joints as they were; the file holds the places
  // that the curve answers, taken round its contour or to its ends.
  writer("PathStartParam", PathStartParam());
  for (TZorMicroConnect joint : FPlaces.Micons) {
    joint.StartParam = InRange(joint.StartParam);
    joint.EndParam = InRange(joint.EndParam);
    joint.SaveToXmlNode(node.append_child(kJointElement));
  }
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

void TakePlacesWithinRange(TZorCurve& curve, pugi::xml_node element) {
  const double end = curve.EndParam();
  const auto within = [end](pugi::xml_node node, const char* name, double param) {
    if (param >= -kParamRoundingNoise && param <= end + kParamRoundingNoise) return std::clamp(param, 0.0, end);
    FailXml(node, Format("attribute {}: {} is not within 0 to {}", name, param, end));
  };
  // What the curve answers is already taken into its range: the file's own number is judged.
  const double start = ReadAttributeFloat(element, "PathStartParam");
  // The cut of an open curve starts at its start.
  if (const double taken = within(element, "PathStartParam", start); taken != start)
    curve.SetPathStartParam(curve.GetIsClosed() ? taken : 0);
  TZorMiconList joints = curve.GetMiconList();
  auto joint = joints.begin();
  for (const pugi::xml_node node : element.children(kJointElement)) {
    if (joint == joints.end()) break;
    joint->StartParam = within(node, "StartParam", joint->StartParam);
    joint->EndParam = within(node, "EndParam", joint->EndParam);
    ++joint;
  }
  if (joints != curve.GetMiconList()) curve.AssignMiconList(std::move(joints));
}

}  // namespace dravik
