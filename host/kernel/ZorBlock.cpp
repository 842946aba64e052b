/*
 * Implements a block: a portion with a base point, flags and an optional outline, which inserts
 * place in a drawing. NewInsert derives the matrix of a placement, and UpdateReferencingInserts
 * carries the members' corner rings to the copies in those placements. Saving, loading and copying
 * each extend what the portion does with the block's own fields. FindBoundShape picks the closed
 * outline that surrounds the others.
 */
#include "host/kernel/ZorBlock.h"

#include <pugixml.hpp>

#include "host/kernel/CADDocument.h"
#include "host/kernel/MemberNumbers.h"
#include "host/kernel/ShapeXml.h"
#include "host/kernel/SortParam.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/types/XmlGeometry.h"

namespace dravik {

TZorBlock::TZorBlock() = default;

TZorBlock::~TZorBlock() = default;

void TZorBlock::SetOutLineB(TCurvePtr outline) {
  FOutline = std::move(outline);
  OutlineChanged();
}

void TZorBlock::OutlineChanged() const {
  // Without an outline or a document there is nothing to note, so a block outside a document can
  // be given an outline too.
  if (FOutline && GetDocument()) GetDocument()->NoteOutline(*this);
}

void TZorBlock::SetFlagBit(int index, bool value) {
  // The range is checked first, because shifting a 32-bit value by 32 or more, or by a negative
  // count, is undefined.
  if (index < 0 || index >= std::numeric_limits<std::uint32_t>::digits) throw ERangeError("Bit index out of range.");
  FFlags = value ? FFlags | 1U << index : FFlags & ~(1U << index);
}

TCurvePtr TZorBlock::GetBound() const { return AllowsBound() ? FindBoundShape(GetShapes()) : nullptr; }

TInsertPtr TZorBlock::NewInsert(TPoint2D position, double angle, double scaleX, double scaleY) {
  TMatrix2D matrix = TMatrix2D::Scaling(scaleX, scaleY).Then(TMatrix2D::Rotation(angle));
  // The origin is chosen so that the base point lands on `position`. With base point (10, 0),
  // scale 2, a half turn and position (100, 100), the base vector becomes (-20, 0) and the origin
  // (120, 100).
  matrix.Origin = position - matrix.TransformVector(FBasePoint);
  return std::make_shared<TZorInsert>(HandleOf(*this), matrix);
}

void TZorBlock::UpdateReferencingInserts() {
  for (TZorInsert* placement : FPlacements) {
    // An insert outside any portion is a copy that some undo record keeps.
    if (!placement->GetPortion()) continue;
    for (const TShapePtr& shape : placement->GetShapes()) {
      const TCurvePtr copy = As<TZorCurve>(shape);
      // Link leads from the copy back to the block's member; a copy whose member is deleted or is
      // no curve keeps its ring.
      const TCurvePtr member = As<TZorCurve>(shape->Link());
      if (copy && member && !member->IsDeleted()) copy->SetCornerRing(member->GetCornerRing());
    }
  }
}

void TZorBlock::SortShapes(TPoint2D startPt, int fillStyle) {
  GetShapes().Sort(startPt, TZorShapesSortParam::kNearestStyle, fillStyle, false);
}

// Made at the first call from the shapes and kept from then on, so the reference stays good while
// the block lives.
TMemberNumbers& TZorBlock::MemberNumbers() {
  if (!FMemberNumbers) FMemberNumbers = std::make_unique<TMemberNumbers>(GetShapes());
  return *FMemberNumbers;
}

void TZorBlock::SaveToXmlNode(pugi::xml_node node) const {
  // Only numbers that already exist are recounted; saving does not create them.
  if (FMemberNumbers) FMemberNumbers->Recount();
  TZorDocPortion::SaveToXmlNode(node);
  WriteAttributeInteger(node, "Flags", FFlags);
  WriteAttributeFloat(node, "FlyScanArea", FFlyScanArea);
  WriteAttributeInteger(node, "AllowAddTech", FAllowAddTech);
  WriteAttributeInteger(node, "OutSide", static_cast<int>(FOutSide));
  WritePoint(node, "BasePoint", FBasePoint);
  if (FOutline) SaveShape(node.append_child("Outline"), *FOutline);
}

void TZorBlock::LoadFromXmlNode(pugi::xml_node node) {
  TZorDocPortion::LoadFromXmlNode(node);
  const std::int64_t flags = ReadAttributeInt64(node, "Flags");
  // Tested before the cast, which would silently wrap: -1 would become 4294967295, with all bits
  // set.
  if (!std::in_range<std::uint32_t>(flags)) FailXml(node, "attribute Flags: out of range");
  FFlags = static_cast<std::uint32_t>(flags);
  FFlyScanArea = ReadAttributeFloat(node, "FlyScanArea");
  FAllowAddTech = ReadAttributeInteger(node, "AllowAddTech");
  FOutSide = static_cast<TZorDemandSide>(ReadAttributeOrdinal(node, "OutSide", static_cast<int>(TZorDemandSide::Hole)));
  FBasePoint = ReadPoint2D(node, "BasePoint");
  // Cleared first, so that loading a node without an outline leaves none from before.
  FOutline = nullptr;
  for (const pugi::xml_node element : ChildElements(node.child("Outline"))) {
    FOutline = As<TZorCurve>(LoadShape(element));
    if (!FOutline) FailXml(element, "an outline must be a curve");
  }
}

std::shared_ptr<TZorObject> TZorBlock::NewInstance() const { return std::make_shared<TZorBlock>(); }

void TZorBlock::AssignTo(TZorObject& dest) const {
  TZorDocPortion::AssignTo(dest);
  auto* block = dynamic_cast<TZorBlock*>(&dest);
  if (!block) return;
  block->FFlags = FFlags;
  block->FBasePoint = FBasePoint;
  block->FFlyScanArea = FFlyScanArea;
  block->FAllowAddTech = FAllowAddTech;
  block->FOutSide = FOutSide;
  // The copy gets an outline of its own, so that changing one block's outline leaves the other's
  // alone.
  block->FOutline = FOutline ? CloneOf(FOutline) : nullptr;
}

// Works in two passes, since the common extent is known only after every outline has been seen.
// The result is null when no outline spans it, as with two separate squares side by side.
TCurvePtr FindBoundShape(const TZorShapes& shapes) {
  TCurveList outlines;
  TRect2D extent;
  for (const TShapePtr& shape : shapes) {
    if (shape->IsDeleted() || shape->GetKind() != kOutlineKind || !shape->GetIsClosed()) continue;
    if (TCurvePtr curve = As<TZorCurve>(shape)) {
      extent.Extend(curve->GetBoundBox());
      outlines.push_back(std::move(curve));
    }
  }
  // Of outlines with one box, such as a square and its inscribed circle, the larger holds the other.
  TCurvePtr bound;
  for (const TCurvePtr& outline : outlines) {
    if (!outline->GetBoundBox().Contains(extent, kDefaultEpsilon)) continue;
    // Area is compared without its sign. For a square of side 10 and its inscribed circle, 100
    // beats about 78.5; of equal areas the first stays.
    if (!bound || std::abs(outline->Area()) > std::abs(bound->Area())) bound = outline;
  }
  return bound;
}

}  // namespace dravik
