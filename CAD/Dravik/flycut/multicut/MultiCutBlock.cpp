/*
 * Stores a multi-cut block with an optional restore point for each member, and offers helpers that
 * strip or shorten the leads of a curve. In memory the points follow the positions in the shape
 * collection; in XML they are numbered by live members.
 */
#include "CAD/Dravik/flycut/multicut/MultiCutBlock.h"

#include <pugixml.hpp>

#include "host/kernel/ZorCurve.h"
#include "host/types/XmlGeometry.h"

namespace dravik::flycut {
namespace {

std::string RestorePointName(int index) { return "ResStartPoint" + std::to_string(index); }

// Works on a copy and keeps the other lead settings, the length among them.
TZorLeadParam WithoutCurve(TZorLeadParam lead) {
  lead.Kind = TLeadKind::None;
  lead.ArcRadius = 0;
  return lead;
}

}  // namespace

std::optional<TPoint2D> TMultiCutBlock::RestoreStartPoint(int index) const {
  // Any index is allowed; outside the list the answer is the same as for a member without a point.
  return index >= 0 && index < CountOf(FRestoreStartPoints) ? FRestoreStartPoints[index] : std::nullopt;
}

void TMultiCutBlock::SaveToXmlNode(pugi::xml_node node) const {
  TZorCADBlock::SaveToXmlNode(node);
  WriteAttributeString(node, "Class", kClassName);
  WriteAttributeBool(node, "UseScanLineCon", FUseScanLineCon);
  // Deleted members are not saved, so the points are numbered by the live ones.
  const TZorShapeList members = GetShapes().Live();
  for (int i = 0; i < CountOf(members); ++i) {
    // With members A, B and C, of which B is deleted, the point of C is found at index 2 but
    // written as ResStartPoint1.
    if (const auto point = RestoreStartPoint(GetShapes().IndexOf(*members[i])))
      WritePoint(node, RestorePointName(i).c_str(), *point);
  }
}

void TMultiCutBlock::LoadFromXmlNode(pugi::xml_node node) {
  TZorCADBlock::LoadFromXmlNode(node);
  FUseScanLineCon = ReadAttributeBool(node, "UseScanLineCon");
  // The base class must have loaded the members first, as their count sets the size of the list. A
  // member without an element keeps an empty entry.
  FRestoreStartPoints.assign(GetShapes().GetCount(), std::nullopt);
  for (int i = 0; i < CountOf(FRestoreStartPoints); ++i) {
    const std::string name = RestorePointName(i);
    if (node.child(name.c_str())) FRestoreStartPoints[i] = ReadPoint2D(node, name.c_str());
  }
}

std::shared_ptr<TZorObject> TMultiCutBlock::NewInstance() const { return std::make_shared<TMultiCutBlock>(); }

void TMultiCutBlock::AssignTo(TZorObject& dest) const {
  TZorCADBlock::AssignTo(dest);
  if (auto* block = dynamic_cast<TMultiCutBlock*>(&dest)) block->FUseScanLineCon = FUseScanLineCon;
}

void DropLeadIn(TZorCurve& curve) { curve.SetLeadIn(WithoutCurve(curve.GetLeadIn())); }

void SetEndGap(TZorCurve& curve, double gap) {
  curve.SetLeadOut(WithoutCurve(curve.GetLeadOut()));
  // The gap is kept as a negative lead-out length, so 2 becomes -2. Zero is handled apart because
  // negating it would give -0.0.
  curve.SetLeadOutLength(gap == 0 ? 0 : -gap);
}

}  // namespace dravik::flycut
