/*
 * Holds what drawing shapes have in common: attributes, the places where they are listed,
 * selection, and a bounding box computed on demand. The way up to insert, portion and document
 * starts from the listings, where owning collections alone count. An attribute change raises the
 * revision and is noted in the document while a record of changes is open; ShapeChanged also drops
 * the box and tells the owning collections. A subclass that alters its geometry without calling it
 * leaves GetBoundBox answering the old box.
 */
#include "host/kernel/ZorShape.h"

#include <algorithm>
#include <typeinfo>

#include <pugixml.hpp>

#include "host/kernel/CADDocument.h"
#include "host/kernel/GeoGeometry.h"
#include "host/kernel/VyCoedgeNode.h"
#include "host/kernel/ZorDocPortion.h"
#include "host/runtime/Text.h"
#include "host/runtime/Xml.h"

namespace dravik {
namespace {

/// The shape itself, or the outermost insert that holds it.
const TZorShape& TopShapeOf(const TZorShape& shape) {
  const TZorShape* top = &shape;
  while (const TZorInsert* parent = top->ParentInsert()) top = parent;
  return *top;
}

}  // namespace

TZorShape::~TZorShape() = default;

TZorShapes* TZorShape::Owner() const {
  // Listings stand in order of arrival, so the search runs from the back. A shape listed in owning
  // A, then owning B, then a plain list answers B.
  const auto last = std::find_if(FListings.rbegin(), FListings.rend(),
                                 [](const TPlace& place) { return place.Collection->IsOwning(); });
  return last == FListings.rend() ? nullptr : last->Collection;
}

void TZorShape::TellOwnersOfChange() {
  for (const TPlace& place : FListings) {
    if (place.Collection->IsOwning()) place.Collection->Changed();
  }
}

void TZorShape::NoteChange(bool cameIn) const {
  // An insert that changes has its shapes changed, and they tell of themselves.
  if (TDocumentChanges::FOpenCount == 0 || (!cameIn && dynamic_cast<const TZorInsert*>(this))) return;
  // The open count is tested before this, which spares the climb to the document when nobody
  // records.
  if (TCADDocument* document = GetDocument()) document->NoteChange(*this);
}

TZorInsert* TZorShape::ParentInsert() const { return Owner() ? Owner()->Insert() : nullptr; }

TZorDocPortion* TZorShape::GetPortion() const { return Owner() ? Owner()->EnclosingPortion() : nullptr; }

TCADDocument* TZorShape::GetDocument() const {
  const TZorDocPortion* portion = GetPortion();
  return portion ? portion->GetDocument() : nullptr;
}

TNodePtr TZorShape::GetNode() const {
  const TZorDocPortion* portion = GetPortion();
  if (!portion) return nullptr;
  const TZorShape& top = TopShapeOf(*this);
  if (TVyCoedgeNode* group = top.Owner()->Group()) return group->shared_from_this();
  return portion->GetTopNode().NodeOf(top);
}

bool TZorShape::CanEdit() const {
  const TZorDocPortion* portion = GetPortion();
  return !portion || !portion->GetTopNode().GroupOf(TopShapeOf(*this));
}

bool TZorShape::IsReachedFrom(const TZorShapes& shapes) const {
  if (IsDeleted()) return false;
  // The search climbs from the shape instead of walking `shapes`, and follows plain listings as
  // well as owning ones. Since each insert on the way repeats the test for deletion, a deleted one
  // closes its route but not the others.
  return std::ranges::any_of(FListings, [&](const TPlace& place) {
    const TZorInsert* insert = place.Collection->Insert();
    return place.Collection == &shapes || (insert && insert->IsReachedFrom(shapes));
  });
}

void TZorShape::SetSelected(bool selected) {
  static std::uint64_t lastStamp = 0;
  // Selecting a selected shape again keeps its stamp, and so its place in the order. Deselecting
  // and reselecting moves it to the end: of stamps 1 and 2, the first becomes 3. Zero is kept for
  // "not selected", hence the increment before use.
  if (selected != IsSelected()) FSelectionStamp = selected ? ++lastStamp : 0;
}

void TZorShape::SetDeleted(bool deleted) {
  // Stands before the early return, so that a shape already deleted loses its selection too.
  if (deleted) SetSelected(false);
  if (deleted == IsDeleted()) return;
  TZorObject::SetDeleted(deleted);
  for (const TPlace& place : FListings) {
    // Called after the flag has changed, so that a collection asking IsDeleted gets the new state.
    if (place.Collection->IsOwning()) place.Collection->PresenceChanged(*this);
  }
}

std::set<int> TZorShape::GetUsedChannels() const { return {GetChannelPort()}; }

void TZorShape::SetKind(int kind) {
  if (kind == GetKind()) return;
  Set(FAttributes.Kind, kind);
  // The kind decides which shape is an insert's outline.
  TellOwnersOfChange();
}

void TZorShape::AddBendingInfo(int port) {
  Set(FAttributes.IsBendingLine, true);
  SetChannelPort(port);
}

void TZorShape::AssignStyle(const TZorShape& source) {
  SetlayerName(source.GetLayerName());
  SetColorIndex(source.GetColorIndex());
  SetLineType(source.GetLineType());
  SetChannelPort(source.GetChannelPort());
  SetKind(source.GetKind());
  Set(FAttributes.IsBendingLine, source.IsBendingLine());
}

void TZorShape::AssignTech(const TZorShape& source) { SetFastPierce(source.GetFastPierce()); }

void TZorShape::AssignShapeAttributes(const TZorShape& source) {
  // SetKind has to run before the whole struct is copied. Afterwards the kinds would already
  // agree, SetKind would return early, and the owners would not learn that an insert's outline may
  // have changed.
  SetKind(source.GetKind());
  Set(FAttributes, source.FAttributes);
}

void TZorShape::AssignTo(TZorObject& dest) const {
  auto* shape = dynamic_cast<TZorShape*>(&dest);
  if (!shape) return;
  shape->AssignShapeAttributes(*this);
}

TRect2D TZorShape::GetBoundBox() const {
  // Kept until ShapeChanged resets it. Changes of attributes leave it alone.
  if (!FBoundBox) FBoundBox = CalcBoundBox();
  return *FBoundBox;
}

TVHPolygon TZorShape::GetShape() const { return BoxPolygon(GetBoundBox()); }

bool TZorShape::IsWithinBound() const {
  const TRect2D bound = BoundSquare();
  const TRect2D box = GetBoundBox();
  // A box equal to a default one passes without being tested for containment, but both ends still
  // have to lie within the square.
  return (box == TRect2D{} || bound.Contains(box)) && bound.Contains(GetStartPoint()) && bound.Contains(GetEndPoint());
}

bool TZorShape::IsTrivial(double size) const {
  const TRect2D box = GetBoundBox();
  return box.Width() < size && box.Height() < size;
}

bool TZorShape::CheckEqual(const TZorShape& other, double tol) const {
  // The exact classes are compared, so a shape never equals one of a derived class.
  if (typeid(other) != typeid(*this)) return false;
  const TRect2D box = GetBoundBox();
  const TRect2D otherBox = other.GetBoundBox();
  return (box == otherBox || (box.Min.Equals(otherBox.Min, tol) && box.Max.Equals(otherBox.Max, tol))) &&
         GetStartPoint().Equals(other.GetStartPoint(), tol) && GetEndPoint().Equals(other.GetEndPoint(), tol);
}

double TZorShape::DistanceTo(TPoint2D point) const { return GetBoundBox().DistanceTo(point); }

std::vector<TZorKeyPoint> TZorShape::GetKeyPoints() const {
  std::vector<TZorKeyPoint> points{{TZorKeyPointType::End, GetStartPoint(), 0}};
  // A shape that ends where it starts gets one grip, with index 0; otherwise the end follows with
  // index 1.
  if (GetEndPoint() != GetStartPoint()) points.push_back({TZorKeyPointType::End, GetEndPoint(), 1});
  return points;
}

TShapePtr TZorShape::GetCompensationShapeIfExist() { return HandleOf(*this); }

std::string TZorShape::ToString() const { return Format("{} at {}", GetFilerName(), GetStartPoint().ToString()); }

void TZorShape::ExplodeTo(TZorShapes&) const {}

void TZorShape::Draw(TGeoGeometry& geometry) const {
  geometry.BeginEntity(*this);
  InternalDrawPath(geometry);
}

void TZorShape::ShapeChanged() {
  ++FRevision;
  // The box goes before the owners are told, so that one that measures this shape again at once
  // does not get the old box.
  FBoundBox.reset();
  TellOwnersOfChange();
  NoteChange(false);
}

void TZorShape::SaveToXmlNode(pugi::xml_node node) const {
  const TAttributes usual;
  const auto write = [&](const char* name, auto field, auto writer) {
    // Attributes at their default are left out of the file. Changing a default in TAttributes
    // therefore changes what existing files mean.
    if (FAttributes.*field != usual.*field) writer(node, name, FAttributes.*field);
  };
  write("Layer", &TAttributes::LayerName, WriteAttributeString);
  write("LineType", &TAttributes::LineType, WriteAttributeString);
  write("ColorIndex", &TAttributes::ColorIndex, WriteAttributeInteger);
  write("Port", &TAttributes::ChannelPort, WriteAttributeInteger);
  write("ShapeKind", &TAttributes::Kind, WriteAttributeInteger);
  write("BevelingClass", &TAttributes::BevelingClass, WriteAttributeInteger);
  write("FastPierce", &TAttributes::FastPierce, WriteAttributeBool);
  write("Remnant", &TAttributes::IsRemnant, WriteAttributeBool);
  write("Cutup", &TAttributes::IsCutup, WriteAttributeBool);
  write("BendingLine", &TAttributes::IsBendingLine, WriteAttributeBool);
}

void TZorShape::LoadFromXmlNode(pugi::xml_node node) {
  const TAttributes usual;
  // Replaces all attributes at once, past the setters; the single ShapeChanged below stands in for
  // their notices. Colour and port pass their defaults, 256 and 1, because SaveToXmlNode omits
  // just those values and a missing attribute must bring them back.
  FAttributes = {.LayerName = ReadAttributeString(node, "Layer"),
                 .LineType = ReadAttributeString(node, "LineType"),
                 .ColorIndex = ReadAttributeInteger(node, "ColorIndex", usual.ColorIndex),
                 .ChannelPort = ReadAttributeInteger(node, "Port", usual.ChannelPort),
                 .Kind = ReadAttributeInteger(node, "ShapeKind"),
                 .BevelingClass = ReadAttributeInteger(node, "BevelingClass"),
                 .FastPierce = ReadAttributeBool(node, "FastPierce"),
                 .IsRemnant = ReadAttributeBool(node, "Remnant"),
                 .IsCutup = ReadAttributeBool(node, "Cutup"),
                 .IsBendingLine = ReadAttributeBool(node, "BendingLine")};
  ShapeChanged();
}

TShapePtr TZorShape::NodeShape() { return HandleOf(*this); }

TLABPolyline TZorShape::NodeLoop() const { return BoxLoop(GetBoundBox()); }

double TZorShape::NodeArea() const { return GetBoundBox().Area(); }

TVHPolygon BoxPolygon(const TRect2D& box) {
  if (!box.IsValid()) return {};
  return {{TVPolyline2D::FromRect(box)}};
}

TLABPolyline BoxLoop(const TRect2D& box) {
  // The test comes first because BoxPolygon has no loops for an invalid box, and front() of an
  // empty vector is undefined.
  return box.IsValid() ? TLABPolyline(BoxPolygon(box).Loops.front()) : TLABPolyline();
}

TRect2D BoundSquare() { return TRect2D::Around({}, kMaxCoordinate); }

}  // namespace dravik
