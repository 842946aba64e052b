#include "host/kernel/ZorShapes.h"

#include <algorithm>
#include <unordered_set>

#include "host/kernel/VyCoedgeNode.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorText.h"

namespace dravik {
namespace {

bool IsLive(const TShapePtr& shape) { return !shape->IsDeleted(); }

}  // namespace

// Delegating makes the destructor run, and the shapes forget this collection, should one of them be refused.
TZorShapes::TZorShapes(const TZorShapeList& shapes) : TZorShapes() {
  for (const TShapePtr& shape : shapes) Add(shape);
}

TZorShapes::~TZorShapes() {
  for (const TShapePtr& shape : FShapes) Unlist(*shape);
}

TZorShape::TPlace* TZorShapes::PlaceOf(const TZorShape& shape) const {
  const auto place = std::ranges::find(shape.FListings, this, &TZorShape::TPlace::Collection);
  return place == shape.FListings.end() ? nullptr : &*place;
}

void TZorShapes::Unlist(const TZorShape& shape) const {
  std::erase_if(shape.FListings, [&](const TZorShape::TPlace& place) { return place.Collection == this; });
}

TZorDocPortion* TZorShapes::EnclosingPortion() const {
  if (FInsert) return FInsert->GetPortion();
  return FGroup ? FGroup->GetPortion() : FPortion;
}

TZorShapeList TZorShapes::Live() const {
  TZorShapeList live;
  live.reserve(FShapes.size());
  std::ranges::copy_if(FShapes, std::back_inserter(live), IsLive);
  return live;
}

TCurveList TZorShapes::LiveCurves() const { return OfClass<TZorCurve>(Live()); }

int TZorShapes::GetCountActive() const { return static_cast<int>(std::ranges::count_if(FShapes, IsLive)); }

const TShapePtr& TZorShapes::GetShape(int index) const {
  if (index < 0 || index >= GetCount()) throw ERangeError("Shape index out of range.");
  UpdateIndices();
  return *FByIndex[index];
}

int TZorShapes::IndexOf(const TZorShape& shape) const {
  const auto* place = PlaceOf(shape);
  if (!place) return -1;
  UpdateIndices();
  return place->Index;
}

void TZorShapes::UpdateIndices() const {
  if (FByIndex.size() == FShapes.size()) return;
  for (auto position = begin(); position != end(); ++position) {
    PlaceOf(**position)->Index = CountOf(FByIndex);
    FByIndex.push_back(position);
  }
}

TRect2D TZorShapes::GetBoundBox() const {
  TRect2D box;
  for (const TShapePtr& shape : FShapes) {
    if (IsLive(shape)) box.Extend(shape->GetBoundBox());
  }
  return box;
}

TShapePtr TZorShapes::FirstLive() const {
  const auto found = std::ranges::find_if(FShapes, IsLive);
  return found == FShapes.end() ? nullptr : *found;
}

TShapePtr TZorShapes::LastLive() const {
  const auto found = std::find_if(FShapes.rbegin(), FShapes.rend(), IsLive);
  return found == FShapes.rend() ? nullptr : *found;
}

void TZorShapes::Add(TShapePtr shape) {
  if (!shape || !Contains(*shape)) PlaceBefore(std::move(shape), end());
}

void TZorShapes::InsertAfter(TShapePtr shape, const TZorShape& reference) {
  const auto* place = PlaceOf(reference);
  PlaceBefore(std::move(shape), place ? std::next(place->Position) : end());
}

void TZorShapes::PlaceBefore(TShapePtr shape, TPosition position) {
  Assert(shape != nullptr, "A collection cannot hold a null shape.");
  TZorShape& placed = *shape;
  if (const auto* place = PlaceOf(placed)) {
    FShapes.splice(position, FShapes, place->Position);
    FByIndex.clear();
    return Changed();
  }
  if (auto* insert = dynamic_cast<TZorInsert*>(&placed)) Admit(*insert);

  const bool keepsIndices = position == end() && FByIndex.size() == FShapes.size();
  const TPosition inserted = FShapes.insert(position, std::move(shape));
  placed.FListings.push_back({this, inserted, GetCount() - 1});
  if (keepsIndices) {
    FByIndex.push_back(inserted);
  } else {
    FByIndex.clear();
  }
  PresenceChanged(placed);
}

void TZorShapes::Admit(TZorInsert& insert) const {
  const TZorDocPortion* portion = EnclosingPortion();
  if (portion && portion->GetDocument()) insert.JoinDocument(*portion->GetDocument());
  // Only a container that something refers to can be reached from the newcomer, which spares most of the searches.
  if (FInsert && (FInsert->Owner() || FInsert == &insert)) RefuseSelfContainment(*FInsert, insert);
  const auto* block = dynamic_cast<const TZorBlock*>(FPortion);
  if (block && block->IsPlaced()) RefuseSelfContainment(*block, insert);
}

bool TZorShapes::Remove(const TZorShape& shape) {
  const auto* place = PlaceOf(shape);
  if (!place) return false;
  const TShapePtr removed = *place->Position;
  FShapes.erase(place->Position);
  Unlist(*removed);
  FByIndex.clear();
  PresenceChanged(*removed);
  return true;
}

void TZorShapes::Clear() {
  while (!FShapes.empty()) Remove(*FShapes.back());
}

void TZorShapes::ReverseCut() {
  for (const TShapePtr& shape : Live()) shape->ReverseDir();
  FShapes.reverse();
  FByIndex.clear();
  Changed();
}

template <class T>
void TZorShapes::ExplodeAll() {
  // The pieces follow their source, so the walk comes to nested inserts by itself.
  for (auto position = begin(); position != end(); ++position) {
    const TShapePtr& shape = *position;
    if (!IsLive(shape) || !Is<T>(shape)) continue;
    TZorShapes pieces;
    shape->ExplodeTo(pieces);
    const TPosition next = std::next(position);
    for (const TShapePtr& piece : pieces) PlaceBefore(piece, next);
    shape->Remove();
  }
}

void TZorShapes::ExplodeAllInserts() { ExplodeAll<TZorInsert>(); }

void TZorShapes::ExplodeAllText() { ExplodeAll<TZorText>(); }

void TZorShapes::SequenceLoad(const TZorShapeList& order) {
  std::unordered_set<const TZorShape*> waiting;
  for (const TShapePtr& shape : order) {
    if (Contains(*shape)) waiting.insert(shape.get());
  }
  std::list<TShapePtr> ordered;
  const auto takeUpToNextListed = [&](TPosition first) {
    const auto last = std::find_if(first, end(), [&](const TShapePtr& shape) { return waiting.contains(shape.get()); });
    ordered.splice(ordered.end(), FShapes, first, last);
  };
  takeUpToNextListed(begin());
  for (const TShapePtr& shape : order) {
    if (waiting.erase(shape.get()) > 0) takeUpToNextListed(PlaceOf(*shape)->Position);
  }
  FShapes.swap(ordered);
  FByIndex.clear();
  Changed();
}

void TZorShapes::Changed() {
  ++FRevision;
  if (FInsert) FInsert->ShapeChanged();
}

void TZorShapes::PresenceChanged(const TZorShape& shape) {
  if (FPortion && FPortion->FTopNode) FPortion->FTopNode->PresenceChanged(shape);
  Changed();
  shape.NoteChange(true);
}

}  // namespace dravik
