/*
 * Keeps a centre and numbered circle records, and derives the actual circles from them on demand.
 * Changes to either end in Invalidate, which drops FGeoValid; readers go through GetCircles or
 * GetMaxCircle, where CheckGeoValid rebuilds FShapes and FMaxCircle if needed. Those caches are
 * mutable, so const readers may rebuild them. Records set by a command are checked before they are
 * stored, while records loaded from XML are stored as they come and filtered when the circles are
 * generated.
 */
#include "CAD/Dravik/countersink/ZorCountersink.h"

#include <pugixml.hpp>

#include "host/app/AppSystem.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ShapeXml.h"
#include "host/types/XmlGeometry.h"

namespace dravik::countersink {
namespace {

constexpr const char* kCircleElement = "CircleParam";
constexpr double kChordTolerance = 0.01;

/// This product has fewer cutting ports than the others.
constexpr std::string_view kReducedProduct = "Yarvok";
constexpr int kReducedProductCuttingPorts = 5;

// The limit of the reduced product concerns cutting ports alone: there a cutting port 5 passes and
// a cutting port 6 does not, while other ports are good up to kLastPort. The product name is read
// at each call, so the answer follows the current settings.
bool IsValidPort(int port) {
  if (port < 1 || port > kLastPort) return false;
  const bool isReduced = AppSys().MainSettings().ProductName == kReducedProduct;
  return !isReduced || !IsCuttingPort(port) || port <= kReducedProductCuttingPorts;
}

// A NaN diameter fails the comparison and is refused too. The range test on the lead is needed
// because an enum can hold a number that matches none of its enumerators.
bool IsValidCircle(const TCntSinkCirclePrm& prm) {
  const TLeadKind lead = prm.LeadInPrm.Kind;
  return prm.CrvIdx >= 1 && IsValidPort(prm.ChannelPort) && prm.Diameter > 0 && lead >= TLeadKind::None &&
         lead <= TLeadKind::LineArc;
}

void SaveCircle(pugi::xml_node node, const TCntSinkCirclePrm& prm) {
  WriteAttributeInteger(node, "Index", prm.CrvIdx);
  WriteAttributeInteger(node, "ChannelPort", prm.ChannelPort);
  WriteAttributeFloat(node, "Diameter", prm.Diameter);
  prm.LeadInPrm.SaveToXmlNode(node.append_child("LeadInParam"));
}

TCntSinkCirclePrm LoadCircle(pugi::xml_node node) {
  TCntSinkCirclePrm prm;
  prm.CrvIdx = ReadAttributeInteger(node, "Index");
  prm.ChannelPort = ReadAttributeInteger(node, "ChannelPort");
  prm.Diameter = ReadAttributeLength(node, "Diameter");
  prm.LeadInPrm.LoadFromXmlNode(node.child("LeadInParam"));
  return prm;
}

}  // namespace

TCountersinkPtr TZorCountersink::Make(TPoint2D center, const TCADSetCntSinkPrm& prm) {
  auto countersink = std::make_shared<TZorCountersink>(center);
  return countersink->SetAllParams(prm) ? countersink : nullptr;
}

void TZorCountersink::SetCenterPoint(TPoint2D center) {
  FCenterPoint = center;
  Invalidate();
}

// Clear comes first because it also empties the name and the material. A false result does not
// roll back: the circles accepted so far stay stored, and Make then drops the whole object.
bool TZorCountersink::SetAllParams(const TCADSetCntSinkPrm& prm) {
  Clear();
  FName = prm.Name;
  FMaterial = prm.Material;
  FCfgName = prm.CfgName;
  FSettingIdx = prm.SettingIdx;
  for (int i = 0; i < std::min(prm.CrvCount, CountOf(prm.Prms)); ++i) {
    // Read before storing, which makes the dictionary non-empty. If the first record is refused,
    // the next accepted one gives the port.
    const bool isFirst = FCircleDict.empty();
    if (StoreCircleParam(prm.Prms[i], prm.CheckLead) && isFirst) SetChannelPort(prm.Prms[i].ChannelPort);
  }
  // Comparing with the dictionary size catches refused, missing and repeated records: a count of 3
  // with the numbers 1, 2 and 2 leaves two entries and gives false.
  return prm.CrvCount > 0 && CountOf(FCircleDict) == prm.CrvCount;
}

int TZorCountersink::AddOneCircleParam(const TCntSinkCirclePrm& prm, bool checkLead) {
  return StoreCircleParam(prm, checkLead) ? GetShapeCount() : -1;
}

// Takes a copy, so the caller's record keeps its own lead. The lead is rewritten before the check,
// so with `checkLead` the kind always passes. A diameter of 10 gives a lead of length 5, the
// radius.
bool TZorCountersink::StoreCircleParam(TCntSinkCirclePrm prm, bool checkLead) {
  if (TZorLeadParam& lead = prm.LeadInPrm; checkLead && lead.Kind != TLeadKind::None) {
    lead.Kind = TLeadKind::Line;
    lead.Angle = kHalfPi;
    lead.Length = prm.Diameter / 2;
  }
  if (!IsValidCircle(prm)) return false;
  FCircleDict[prm.CrvIdx] = prm;
  Invalidate();
  return true;
}

void TZorCountersink::Clear() {
  FCircleDict.clear();
  FName.clear();
  FMaterial.clear();
  Invalidate();
}

// The flag drops before ShapeChanged, so that circles read during that call are already rebuilt.
// FShapes keeps the old circles until the next read.
void TZorCountersink::Invalidate() {
  FGeoValid = false;
  ShapeChanged();
}

void TZorCountersink::CheckGeoValid() const {
  if (!FGeoValid) GenerateShapes();
}

// Works on FShapes directly, as do its helpers: going through GetCircles here would recurse, since
// FGeoValid becomes true only at the end. The records are checked again because loading stores
// them unchecked.
void TZorCountersink::GenerateShapes() const {
  FShapes.clear();
  for (const auto& [number, prm] : FCircleDict) {
    if (IsValidCircle(prm)) AddCircle(prm);
  }
  MaintainMaxCircle();
  FGeoValid = true;
}

void TZorCountersink::AddCircle(const TCntSinkCirclePrm& prm) const {
  auto circle = std::make_shared<TZorCircle>(FCenterPoint, prm.Diameter / 2);
  if (prm.ChannelPort == kGroovePort) circle->SetlayerName("CntSinkGroove");
  if (prm.ChannelPort == kEdgingPort) circle->SetlayerName("CntSinkedging");
  circle->SetChannelPort(prm.ChannelPort);
  circle->SetLeadsAtParam(prm.LeadInPrm.Param, prm.LeadInPrm, TZorLeadParam::Default());
  // New circles must take over the selection, as SetSelected reaches only those that exist when it
  // is called.
  circle->SetSelected(IsSelected());
  FShapes.push_back(std::move(circle));
}

// Needs FShapes complete. Of equal radii the first counts, which is the one with the lowest
// number.
void TZorCountersink::MaintainMaxCircle() const {
  const auto largest = std::ranges::max_element(FShapes, {}, &TZorCircle::GetRadius);
  FMaxCircle = largest == FShapes.end() ? nullptr : *largest;
}

const std::vector<TCirclePtr>& TZorCountersink::GetCircles() const {
  CheckGeoValid();
  return FShapes;
}

// The index is a position, not a circle's number: circles numbered 2 and 5 are at 0 and 1.
TCirclePtr TZorCountersink::GetShape(int index) const {
  return index >= 0 && index < GetShapeCount() ? GetCircles()[index] : nullptr;
}

// With cutting circles of radius 3 and 6 and a groove of radius 10 this gives the one of 3; with
// the groove alone, the groove.
TCirclePtr TZorCountersink::GetCutCircle() const {
  TCirclePtr smallest;
  for (const TCirclePtr& circle : GetCircles()) {
    if (!IsCuttingPort(circle->GetChannelPort())) continue;
    if (!smallest || circle->GetRadius() < smallest->GetRadius()) smallest = circle;
  }
  return smallest ? smallest : GetMaxCircle();
}

TCirclePtr TZorCountersink::GetMaxCircle() const {
  CheckGeoValid();
  return FMaxCircle;
}

std::vector<TVPolyline2D> TZorCountersink::GetPolyline2DList() const {
  std::vector<TVPolyline2D> polylines;
  double largestRadius = 0;
  for (const TCirclePtr& circle : GetCircles()) {
    if (circle->IsDeleted()) continue;
    const bool isLargest = circle->GetRadius() >= largestRadius;
    // Only the first place is by size; the rest keep no such order. Radii 3, 8 and 5 come out as
    // 8, 3, 5.
    polylines.insert(isLargest ? polylines.begin() : polylines.end(), circle->GetPolyline2D(kChordTolerance));
    if (isLargest) largestRadius = circle->GetRadius();
  }
  return polylines;
}

double TZorCountersink::GetTotalLength() const {
  double length = 0;
  for (const TCirclePtr& circle : GetCircles()) length += circle->Length();
  return length;
}

bool TZorCountersink::IsWithinBound() const {
  return TZorShape::IsWithinBound() &&
         std::ranges::all_of(GetCircles(), [](const TCirclePtr& circle) { return circle->IsWithinBound(); });
}

TPoint2D TZorCountersink::GetStartPoint() const {
  return GetCircles().empty() ? FCenterPoint : GetCircles().front()->GetStartPoint();
}

TPoint2D TZorCountersink::GetEndPoint() const {
  return GetCircles().empty() ? FCenterPoint : GetCircles().back()->GetEndPoint();
}

void TZorCountersink::SetSelected(bool selected) {
  TZorShape::SetSelected(selected);
  // FShapes is enough here: circles not generated yet take the selection in AddCircle.
  for (const TCirclePtr& circle : FShapes) circle->SetSelected(selected);
}

TShapePtr TZorCountersink::TransformBy(const TMatrix2D& matrix) {
  // Diameters come from the untouched records: scaling by 2 about the origin moves a centre (3, 4)
  // to (6, 8), and a diameter of 10 stays 10.
  SetCenterPoint(matrix.Transform(FCenterPoint));
  return nullptr;
}

std::set<int> TZorCountersink::GetUsedChannels() const {
  std::set<int> ports;
  for (const TCirclePtr& circle : GetCircles()) ports.insert(circle->GetChannelPort());
  return ports;
}

std::string TZorCountersink::ToString() const { return Format(Cadstrs::SCmdCntSinkStr, FName, FMaterial); }

// The circles share one centre, so the box of the largest holds the others.
TRect2D TZorCountersink::CalcBoundBox() const {
  const TCirclePtr largest = GetMaxCircle();
  return largest ? largest->GetBoundBox() : TRect2D::Around(FCenterPoint);
}

void TZorCountersink::InternalDrawPath(TGeoGeometry& geometry) const {
  for (const TCirclePtr& circle : GetCircles()) {
    if (!circle->IsDeleted()) circle->Draw(geometry);
  }
}

std::shared_ptr<TZorObject> TZorCountersink::NewInstance() const { return std::make_shared<TZorCountersink>(); }

// The generated circles are not copied; the destination makes its own from the records, so the two
// share none. An object of another class gets just the base part.
void TZorCountersink::AssignTo(TZorObject& dest) const {
  TZorShape::AssignTo(dest);
  auto* countersink = dynamic_cast<TZorCountersink*>(&dest);
  if (!countersink) return;
  countersink->FCenterPoint = FCenterPoint;
  countersink->FName = FName;
  countersink->FMaterial = FMaterial;
  countersink->FCfgName = FCfgName;
  countersink->FSettingIdx = FSettingIdx;
  countersink->FCircleDict = FCircleDict;
  countersink->Invalidate();
}

std::string TZorCountersink::GetFilerName() const { return IsNeedSaveOldShape() ? "Circle" : kClassName; }

void TZorCountersink::SaveToXmlNode(pugi::xml_node node) const {
  TZorShape::SaveToXmlNode(node);
  WritePoint(node, "CenterPoint", FCenterPoint);
  WriteAttributeString(node, "Name", FName);
  WriteAttributeString(node, "Material", FMaterial);
  WriteAttributeString(node, "CfgName", FCfgName);
  WriteAttributeInteger(node, "SettingIdx", FSettingIdx);
  for (const auto& [number, prm] : FCircleDict) SaveCircle(node.append_child(kCircleElement), prm);
}

void TZorCountersink::LoadFromXmlNode(pugi::xml_node node) {
  TZorShape::LoadFromXmlNode(node);
  FCenterPoint = ReadPoint2D(node, "CenterPoint");
  FName = ReadAttributeString(node, "Name");
  FMaterial = ReadAttributeString(node, "Material");
  FCfgName = ReadAttributeString(node, "CfgName");
  FSettingIdx = ReadAttributeInteger(node, "SettingIdx");
  FCircleDict.clear();
  for (const pugi::xml_node child : ChildElements(node)) {
    if (!SameText(child.name(), kCircleElement)) continue;
    const TCntSinkCirclePrm prm = LoadCircle(child);
    // For a repeated number the last element wins.
    FCircleDict[prm.CrvIdx] = prm;
  }
  Invalidate();
}

bool TZorCountersink::IsNeedSaveOldShape() const {
  const TOldFormatConfig& oldFormat = CADConfig().OldFormat;
  return oldFormat.Enabled && oldFormat.CountersinksAsCircles;
}

TShapePtr TZorCountersink::SaveAsOldShape() const {
  const TCirclePtr cutCircle = GetCutCircle();
  if (!cutCircle) return nullptr;
  // Cloned so that AssignTech does not alter the circle cached in FShapes.
  TShapePtr copy = CloneOf(cutCircle);
  copy->AssignTech(*this);
  return copy;
}

}  // namespace dravik::countersink
