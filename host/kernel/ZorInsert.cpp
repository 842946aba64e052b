/*
 * Places the members of a block in a drawing as copies of their own, moved by the insert's matrix.
 * Each copy keeps a link to its block member, and through these links a shape in one insert is
 * matched with its counterpart in another. SetBlock copies the members, except after a load, when
 * the shapes from the file stay and their numbered links are bound to members. A block name can
 * wait until JoinDocument finds the block. Bound, outline and link lookup are cached until
 * ShapeChanged drops them.
 */
#include "host/kernel/ZorInsert.h"

#include <algorithm>

#include <pugixml.hpp>

#include "host/kernel/CADDocument.h"
#include "host/kernel/MemberNumbers.h"
#include "host/kernel/ShapeXml.h"
#include "host/kernel/ZorCurve.h"
#include "host/runtime/Text.h"
#include "host/types/XmlGeometry.h"

namespace dravik {
namespace {

// TransformBy returns null when the shape was changed in place, and otherwise a new shape that
// takes its place. The caller gets whichever holds the result; the original is not moved.
TShapePtr PlacedCopy(const TZorShape& shape, const TMatrix2D& matrix) {
  TShapePtr copy = CloneOf(shape);
  const TShapePtr replacement = matrix == TMatrix2D{} ? nullptr : copy->TransformBy(matrix);
  return replacement ? replacement : copy;
}

// Nested inserts are replaced by their contents, in order and at any depth. A deleted insert hides
// everything in it, even shapes that are not deleted themselves.
void AppendLeaves(const TZorShapes& shapes, TZorShapeList& leaves) {
  for (const TShapePtr& shape : shapes) {
    if (shape->IsDeleted()) continue;
    if (const auto* insert = dynamic_cast<const TZorInsert*>(shape.get())) {
      AppendLeaves(insert->GetShapes(), leaves);
    } else {
      leaves.push_back(shape);
    }
  }
}

}  // namespace

/// What is computed from the shapes, each part when it is first asked for.
struct TZorInsert::TCache {
  // Two levels of absence: an empty optional means not searched yet, a null pointer means searched
  // and none found.
  std::optional<TCurvePtr> Bound;
  /// The block's separate outline, and its copy in the drawing.
  TCurvePtr BlockOutline;
  // Holds only while BlockOutline is still the block's outline.
  TCurvePtr PlacedOutline;
  // Keyed by the address of the block member, with the copy in this insert as the value.
  std::optional<std::unordered_map<const TZorShape*, TShapePtr>> CopiesByMember;
};

std::optional<TNearestCurve> NearestOf(const TCurveList& curves, TPoint2D point) {
  std::optional<TNearestCurve> nearest;
  for (const TCurvePtr& curve : curves) {
    // The box is never farther away than its curve. With a curve found at distance 3, one whose
    // box is 4 away cannot win, and the costlier search is skipped. On a tie the earlier curve
    // stays.
    if (nearest && curve->GetBoundBox().DistanceTo(point) > nearest->At.Distance) continue;
    const TNearestPoint at = curve->GetClosedPointTo(point);
    if (!nearest || at.Distance < nearest->At.Distance) nearest = {curve, at};
  }
  return nearest;
}

// Walks everything reachable from content, both the blocks that inserts refer to and the inserts'
// own shapes, and throws if it meets container. Content has to be an insert or a block, or the
// cast below throws.
void RefuseSelfContainment(const TZorObject& container, const TZorObject& content) {
  std::vector<const TZorObject*> open{&content};
  std::unordered_set<const TZorObject*> seen;
  while (!open.empty()) {
    const TZorObject* object = open.back();
    open.pop_back();
    if (object == &container) throw Exception("A block cannot hold itself.");
    // A block used by many inserts is searched once, which also ends the walk should the contents
    // loop.
    if (!seen.insert(object).second) continue;
    const auto* insert = dynamic_cast<const TZorInsert*>(object);
    if (insert && insert->GetBlock()) open.push_back(insert->GetBlock().get());
    for (const TShapePtr& shape : insert ? insert->GetShapes() : dynamic_cast<const TZorBlock&>(*object).GetShapes()) {
      if (Is<TZorInsert>(shape)) open.push_back(shape.get());
    }
  }
}

TZorInsert::TZorInsert() = default;

// Delegating makes the destructor run, and the block forget this insert, should copying the members fail.
TZorInsert::TZorInsert(TBlockPtr block, const TMatrix2D& matrix) : TZorInsert() {
  // The matrix has to be set first, because SetBlock places the copies with it.
  FMatrix = matrix;
  SetBlock(std::move(block));
}

// The block holds a plain pointer to this insert, which must not outlive it.
TZorInsert::~TZorInsert() { ReferTo(nullptr); }

void TZorInsert::SetBlock(TBlockPtr block) {
  if (block == FBlock) return;
  // Checked before anything changes, so a refusal leaves the insert as it was. An insert without
  // an owner is skipped here.
  if (block && Owner()) RefuseSelfContainment(*this, *block);
  if (TCADDocument* document = GetDocument(); document && block) document->AddBlock(block);
  ReferTo(std::move(block));
  FRefBlockName.clear();
  // Loaded shapes may differ from the members, so they are kept and only their links are bound.
  // The flag is cleared at once, and a later change of block makes fresh copies.
  if (std::exchange(FHasLoadedShapes, false)) {
    BindLoadedLinks();
  } else {
    CopyMembers();
  }
  ShapeChanged();
}

// Outside a document the name just waits; JoinDocument looks it up once there is one.
void TZorInsert::SetRefBlockName(std::string name) {
  FRefBlockName = std::move(name);
  if (TCADDocument* document = GetDocument()) JoinDocument(*document);
}

void TZorInsert::JoinDocument(TCADDocument& document) {
  if (!FRefBlockName.empty()) {
    TBlockPtr block = document.BlockByName(FRefBlockName);
    if (!block) throw Exception(Format("The block \"{}\" is unknown or holds itself.", FRefBlockName));
    SetBlock(std::move(block));
    // SetBlock returns early when the block is the same and then leaves the name standing, so it
    // is cleared here too.
    FRefBlockName.clear();
  }
  // Covers a block that was set while the insert was outside the document; nested inserts bring in
  // theirs below.
  if (FBlock) document.AddBlock(FBlock);
  for (const TShapePtr& shape : FShapes) {
    if (auto* nested = dynamic_cast<TZorInsert*>(shape.get())) nested->JoinDocument(document);
  }
}

// The one place that changes FBlock, so that the insert stands in the placement list of its
// present block and in no other.
void TZorInsert::ReferTo(TBlockPtr block) {
  if (block == FBlock) return;
  if (FBlock) FBlock->FPlacements.Remove(this);
  FBlock = std::move(block);
  if (FBlock) FBlock->FPlacements.Add(this);
}

void TZorInsert::CopyMembers() {
  FShapes.Clear();
  if (!FBlock) return;
  for (const TShapePtr& member : FBlock->GetShapes()) {
    if (!member->IsDeleted()) AddLinked(PlacedCopy(*member, FMatrix), member);
  }
}

// Turns the member numbers of a loaded file into links to the members themselves. Shapes without a
// number stay unlinked; a number that the block does not know is an error.
void TZorInsert::BindLoadedLinks() {
  for (const TShapePtr& shape : FShapes) {
    const auto absent = As<TAbsentMember>(shape->FLink);
    if (!absent) continue;
    shape->FLink = FBlock->MemberNumbers().MemberOf(absent->Number());
    if (!shape->FLink)
      throw Exception(Format("The block \"{}\" has no member {}.", FBlock->GetName(), absent->Number()));
  }
}

void TZorInsert::AddLinked(TShapePtr shape, TShapePtr member) {
  shape->FLink = std::move(member);
  FShapes.Add(std::move(shape));
}

double TZorInsert::GetRotation() const { return FMatrix.XAxis.Angle(); }

// A mirror is expressed as a negative Y scale. With XAxis (-1, 0) and YAxis (0, 1) the scale is
// (1, -1) and GetRotation gives a half turn, which together make the same matrix.
TPoint2D TZorInsert::GetScale() const {
  return {FMatrix.XAxis.Length(), FMatrix.IsMirror() ? -FMatrix.YAxis.Length() : FMatrix.YAxis.Length()};
}

TZorShapeList TZorInsert::GetLeaves() const {
  TZorShapeList leaves;
  AppendLeaves(FShapes, leaves);
  return leaves;
}

TCurveList TZorInsert::GetLeafCurves() const { return OfClass<TZorCurve>(GetLeaves()); }

std::optional<TNearestCurve> TZorInsert::GetNearestCurve(TPoint2D point) const {
  return NearestOf(GetLeafCurves(), point);
}

TCurvePtr TZorInsert::GetRelativeCurve(const TZorCurve& curve) const { return As<TZorCurve>(RelativeShape(curve)); }

// A block may hold two inserts of one inner block, whose shapes have equal links: the inserts on the way tell them
// apart.
TShapePtr TZorInsert::RelativeShape(const TZorShape& shape) const {
  if (!shape.Link()) return nullptr;
  const TZorInsert* parent = shape.ParentInsert();
  // Directly inside an insert of the same block, the link alone identifies the member. Deeper
  // down, this insert's counterpart of the parent is found first and the link is looked up in it.
  if (!parent || parent->FBlock == FBlock) return CopyOf(*shape.Link());
  const TInsertPtr holder = As<TZorInsert>(RelativeShape(*parent));
  return holder ? holder->CopyOf(*shape.Link()) : nullptr;
}

TShapePtr TZorInsert::CopyOf(const TZorShape& member) const {
  auto& copies = Cache().CopiesByMember;
  if (!copies) {
    copies.emplace();
    // Should several live copies share a link, the first one is kept. The table stays until
    // ShapeChanged.
    for (const TShapePtr& shape : FShapes.Live()) copies->try_emplace(shape->Link().get(), shape);
  }
  const auto found = copies->find(&member);
  return found == copies->end() ? nullptr : found->second;
}

TZorInsert::TCache& TZorInsert::Cache() const {
  if (!FCache) FCache = std::make_unique<TCache>();
  return *FCache;
}

// Changes to the shapes or the matrix have to end here, or the getters go on answering from the
// old cache.
void TZorInsert::ShapeChanged() {
  FCache.reset();
  TZorShape::ShapeChanged();
}

bool TZorInsert::IsFlyScan() const { return FBlock && FBlock->IsFlyScan(); }

TCurvePtr TZorInsert::GetBound() const {
  if (FBlock && !FBlock->AllowsBound()) return nullptr;
  if (!Cache().Bound) {
    // The search finishes before the cache is asked for again, so no reference into the cache is
    // held across it.
    TCurvePtr bound = FindBoundShape(FShapes);
    Cache().Bound = std::move(bound);
  }
  return *Cache().Bound;
}

TCurvePtr TZorInsert::GetOutline() const {
  if (TCurvePtr bound = GetBound()) return bound;
  if (!FBlock || !FBlock->GetOutlineB()) return nullptr;
  TCache& cache = Cache();
  // The placed copy is made again when the block has another outline. A new matrix needs no test
  // here, since TransformBy drops the whole cache.
  if (cache.BlockOutline != FBlock->GetOutlineB()) {
    cache.PlacedOutline = As<TZorCurve>(PlacedCopy(*FBlock->GetOutlineB(), FMatrix));
    cache.BlockOutline = FBlock->GetOutlineB();
  }
  return cache.PlacedOutline;
}

TPoint2D TZorInsert::GetStartPoint() const { return FMatrix.Transform(FBlock ? FBlock->GetBasePoint() : TPoint2D{}); }

TPoint2D TZorInsert::GetEndPoint() const { return GetStartPoint(); }

TPoint2D TZorInsert::GetPathStart() const {
  // A part is represented by its bound; other inserts start at their first live shape and end at
  // their last. With neither, the placed base point serves for both.
  const TShapePtr shape = IsPart() ? GetBound() : FShapes.FirstLive();
  return shape ? shape->GetPathStart() : GetStartPoint();
}

TPoint2D TZorInsert::GetPathEnd() const {
  const TShapePtr shape = IsPart() ? GetBound() : FShapes.LastLive();
  return shape ? shape->GetPathEnd() : GetEndPoint();
}

TVHPolygon TZorInsert::GetShape() const {
  const TCurvePtr outline = GetOutline();
  return outline ? outline->GetShape() : TZorShape::GetShape();
}

std::set<int> TZorInsert::GetUsedChannels() const {
  std::set<int> ports;
  for (const TShapePtr& leaf : GetLeaves()) ports.merge(leaf->GetUsedChannels());
  return ports;
}

// Live shapes are compared pair by pair in order, so the same shapes in another order are unequal.
// The cast relies on the base check to have refused other classes.
bool TZorInsert::CheckEqual(const TZorShape& other, double tol) const {
  if (!TZorShape::CheckEqual(other, tol)) return false;
  return std::ranges::equal(FShapes.Live(), static_cast<const TZorInsert&>(other).FShapes.Live(),
                            [&](const TShapePtr& a, const TShapePtr& b) { return a->CheckEqual(*b, tol); });
}

bool TZorInsert::IsWithinBound() const {
  const TRect2D bound = BoundSquare();
  // The axes are tested as if they were points, which keeps the scale within limits even for an
  // insert without shapes.
  return bound.Contains(FMatrix.Origin) && bound.Contains(FMatrix.XAxis) && bound.Contains(FMatrix.YAxis) &&
         std::ranges::all_of(FShapes,
                             [](const TShapePtr& shape) { return shape->IsDeleted() || shape->IsWithinBound(); });
}

double TZorInsert::DistanceTo(TPoint2D point) const {
  // Stays infinite when there is no live shape. A box at least as far away as the best distance so
  // far cannot improve it.
  double distance = std::numeric_limits<double>::infinity();
  for (const TShapePtr& shape : FShapes) {
    if (shape->IsDeleted() || shape->GetBoundBox().DistanceTo(point) >= distance) continue;
    distance = std::min(distance, shape->DistanceTo(point));
  }
  return distance;
}

TShapePtr TZorInsert::TransformBy(const TMatrix2D& matrix) {
  FMatrix = FMatrix.Then(matrix);
  // Deleted shapes move along, so that restoring one puts it in the right place.
  for (const TShapePtr& shape : FShapes.All()) {
    const TShapePtr replacement = shape->TransformBy(matrix);
    if (!replacement) continue;
    // The replacement takes over the link and the deleted state, and is put next to the old shape
    // before that one goes, so its place in the order is kept.
    replacement->FLink = shape->FLink;
    if (shape->IsDeleted()) replacement->Remove();
    FShapes.InsertAfter(replacement, *shape);
    FShapes.Remove(*shape);
  }
  ShapeChanged();
  // The matrix changes even where no shape does.
  NoteChange(true);
  // Null tells the caller that this insert was changed in place and needs no replacement.
  return nullptr;
}

void TZorInsert::ReverseDir() {
  // A part has its live shapes reversed one by one and keeps their order; otherwise the list
  // reverses the cut as a whole.
  if (!IsPart()) return FShapes.ReverseCut();
  for (const TShapePtr& shape : FShapes.Live()) shape->ReverseDir();
}

// Adds clones and leaves the insert as it is. The bound comes last, after the shapes inside it.
void TZorInsert::ExplodeTo(TZorShapes& pieces) const {
  const TCurvePtr bound = GetBound();
  for (const TShapePtr& shape : FShapes.Live()) {
    if (shape != bound) pieces.Add(CloneOf(shape));
  }
  if (bound) pieces.Add(CloneOf(bound));
}

// Each shape draws as an entity of its own, as each has its own port.
void TZorInsert::Draw(TGeoGeometry& geometry) const { InternalDrawPath(geometry); }

void TZorInsert::InternalDrawPath(TGeoGeometry& geometry) const {
  for (const TShapePtr& shape : FShapes.Live()) shape->Draw(geometry);
}

void TZorInsert::SaveToXmlNode(pugi::xml_node node) const {
  TZorShape::SaveToXmlNode(node);
  // A block that has not been found yet is saved under the name still waiting for it, and its
  // unbound link numbers are written back below.
  WriteAttributeString(node, "Block", FBlock ? FBlock->GetName() : FRefBlockName);
  WritePoint(node, "XAxis", FMatrix.XAxis);
  WritePoint(node, "YAxis", FMatrix.YAxis);
  WritePoint(node, "Origin", FMatrix.Origin);
  const pugi::xml_node shapes = node.append_child("Shapes");
  for (const TShapePtr& shape : SavedShapes(FShapes)) {
    const pugi::xml_node element = SaveShape(shapes, *shape);
    if (FBlock && shape->FLink) {
      WriteAttributeInteger(element, "Link", FBlock->MemberNumbers().NumberOf(shape->FLink));
    } else if (const auto absent = As<TAbsentMember>(shape->FLink); absent && FHasLoadedShapes) {
      WriteAttributeInteger(element, "Link", absent->Number());
    }
  }
}

void TZorInsert::LoadFromXmlNode(pugi::xml_node node) {
  TZorShape::LoadFromXmlNode(node);
  FMatrix = {ReadPoint2D(node, "XAxis", {1, 0}), ReadPoint2D(node, "YAxis", {0, 1}), ReadPoint2D(node, "Origin")};
  // Without this, loading an insert of the same block would make SetBlock return early and leave
  // the new links unbound.
  ReferTo(nullptr);
  FShapes.Clear();
  for (const pugi::xml_node element : ChildElements(node.child("Shapes"))) {
    const std::int64_t number = ReadAttributeInteger(element, "Link");
    // Checked at full width, before the number is narrowed to int.
    if (std::abs(number) > TMemberNumbers::kLimit) FailXml(element, "attribute Link: out of range");
    AddLinked(LoadShape(element),
              element.attribute("Link") ? std::make_shared<TAbsentMember>(static_cast<int>(number)) : nullptr);
  }
  std::string blockName = ReadAttributeString(node, "Block");
  // Has to be set before the name, because SetRefBlockName may find the block at once, and
  // SetBlock would then replace the loaded shapes with fresh copies.
  FHasLoadedShapes = !blockName.empty();
  SetRefBlockName(std::move(blockName));
}

TLABPolyline TZorInsert::NodeLoop() const {
  const TCurvePtr outline = GetOutline();
  return outline ? outline->NodeLoop() : TZorShape::NodeLoop();
}

double TZorInsert::NodeArea() const {
  const TCurvePtr outline = GetOutline();
  return outline ? outline->NodeArea() : TZorShape::NodeArea();
}

bool TZorInsert::NodeIsClosed() const {
  const TCurvePtr outline = GetOutline();
  return outline && outline->GetIsClosed();
}

void TZorInsert::NodeReverse() {
  // With a bound, only that contour turns round and the shapes inside keep their direction.
  if (const TCurvePtr bound = GetBound()) return bound->ReverseDir();
  ReverseDir();
}

std::shared_ptr<TZorObject> TZorInsert::NewInstance() const { return std::make_shared<TZorInsert>(); }

void TZorInsert::AssignTo(TZorObject& dest) const {
  auto* insert = dynamic_cast<TZorInsert*>(&dest);
  // Comes before any change to the target, so a refused assignment leaves it whole.
  if (insert && insert->Owner() && FBlock) RefuseSelfContainment(*insert, *FBlock);
  TZorShape::AssignTo(dest);
  if (!insert) return;
  // This insert may be one of the shapes that the other is about to drop.
  const auto keepAlive = weak_from_this().lock();
  insert->FShapes.Clear();
  // SetBlock would copy the members afresh; ReferTo only changes the block, and the shapes cloned
  // below keep what was edited in this insert.
  insert->ReferTo(FBlock);
  insert->FRefBlockName = FRefBlockName;
  insert->FHasLoadedShapes = FHasLoadedShapes;
  insert->FMatrix = FMatrix;
  for (const TShapePtr& shape : FShapes.Live()) insert->AddLinked(CloneOf(shape), shape->FLink);
  if (TCADDocument* document = insert->GetDocument()) insert->JoinDocument(*document);
}

}  // namespace dravik
