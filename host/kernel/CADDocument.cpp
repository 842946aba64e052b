#include "host/kernel/CADDocument.h"

#include <map>

#include "containers/OrderedMap.h"
#include "host/kernel/VyCoedgeNode.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorOptimizer.h"
#include "host/runtime/Text.h"

namespace dravik {

struct TCADDocument::TState {
  std::vector<TPortionPtr> Portions;
  std::vector<TBlockPtr> Blocks;
  /// Those of the blocks that another document held first.
  std::unordered_set<const TZorBlock*> BorrowedBlocks;
  /// Numbered names come in runs, which a tree keeps together in memory and a hash table would scatter.
  std::map<std::string, TBlockPtr, std::less<>> BlocksByName;
  /// The last number tried after each wanted name, so that many blocks of one name cost no search.
  std::unordered_map<std::string, int> LastSuffixes;
  /// By their names in lower case.
  TOrderedMap<std::string, TCADLayer> Layers;
  TZorFileTechParam TechParam;
  /// The records of changes that are open, in the order in which they were opened.
  std::vector<TDocumentChanges*> Changes;

  bool IsFree(const std::string& name) const { return !name.empty() && !BlocksByName.contains(name); }

  std::string FreeName(const std::string& wanted) {
    const std::string stem = wanted.empty() ? "Block" : wanted;
    std::string name = stem;
    while (!IsFree(name)) name = Format("{}_{}", stem, ++LastSuffixes[stem]);
    return name;
  }
};

namespace {

/// The one judgement of a shape against the bound, for the whole drawing and for what a piece of work has touched.
bool IsShapeWithinBound(const TZorShape& shape) { return shape.IsDeleted() || shape.IsWithinBound(); }

/// Live, in a collection, and in a live insert all the way up: a shape that the drawing holds.
bool IsPresent(const TZorShape& shape) {
  for (const TZorShape* level = &shape; level; level = level->ParentInsert()) {
    if (level->IsDeleted() || !level->Owner()) return false;
  }
  return true;
}

}  // namespace

TZorOptimizerStack& TCADDocument::FOptimizers() {
  static TZorOptimizerStack stack;
  return stack;
}

TCADDocument::TCADDocument() : FState(std::make_unique<TState>()) { AddPortion(std::make_shared<TZorDocPortion>()); }

TCADDocument::~TCADDocument() {
  // A command that waits may outlive its document.
  for (TDocumentChanges* changes : FState->Changes) changes->FDocument = nullptr;
  for (const TPortionPtr& portion : FState->Portions) portion->FDocument = nullptr;
  for (const TBlockPtr& block : FState->Blocks) {
    if (block->FDocument == this) block->FDocument = nullptr;
  }
}

const std::vector<TPortionPtr>& TCADDocument::Portions() const { return FState->Portions; }

const TZorShape* TCADDocument::FindBeyondBound() const {
  const auto firstBeyond = [](const TZorShapes& shapes) -> const TZorShape* {
    const auto beyond =
        std::ranges::find_if(shapes, [](const TShapePtr& shape) { return !IsShapeWithinBound(*shape); });
    return beyond == shapes.end() ? nullptr : beyond->get();
  };
  for (const TPortionPtr& portion : Portions()) {
    if (const TZorShape* shape = firstBeyond(portion->GetShapes())) return shape;
    for (const auto& group : portion->GetTopNode().Groups()) {
      if (const TZorShape* shape = firstBeyond(group->Path())) return shape;
    }
  }
  for (const TBlockPtr& block : Blocks()) {
    if (const TZorShape* shape = firstBeyond(block->GetShapes())) return shape;
    if (const TCurvePtr& outline = block->GetOutlineB(); outline && !outline->IsWithinBound()) return outline.get();
  }
  return nullptr;
}

// A record opened later has a higher number, so one whose number the shape's mark reaches holds the shape already.
void TCADDocument::NoteChange(const TZorShape& shape) {
  if (FState->Changes.empty() || shape.FNotedBy >= FState->Changes.back()->FNumber) return;
  for (TDocumentChanges* changes : FState->Changes) {
    if (shape.FNotedBy < changes->FNumber) changes->FShapes.push_back(HandleOf(shape));
  }
  shape.FNotedBy = FState->Changes.back()->FNumber;
}

void TCADDocument::NoteChanges(const TZorShapes& shapes) {
  for (const TShapePtr& shape : shapes) NoteChange(*shape);
}

void TCADDocument::NoteOutline(const TZorBlock& block) {
  for (TDocumentChanges* changes : FState->Changes) changes->FOutlined.push_back(HandleOf(block));
}

TDocumentChanges::TDocumentChanges(TCADDocument& document) : FDocument(&document) {
  static std::uint64_t lastNumber = 0;
  FNumber = ++lastNumber;
  document.FState->Changes.push_back(this);
  ++FOpenCount;
}

TDocumentChanges::~TDocumentChanges() {
  if (FDocument) std::erase(FDocument->FState->Changes, this);
  --FOpenCount;
}

bool TDocumentChanges::AreWithinBound() const {
  return std::ranges::all_of(FShapes,
                             [](const auto& shape) { return !IsPresent(*shape) || IsShapeWithinBound(*shape); }) &&
         std::ranges::all_of(FOutlined, [](const auto& block) {
           return !block->GetOutlineB() || block->GetOutlineB()->IsWithinBound();
         });
}

TZorDocPortion& TCADDocument::Drawing() const { return *FState->Portions.front(); }

TZorDocPortion& TCADDocument::AddPortion(TPortionPtr portion) {
  Assert(portion && !Is<TZorBlock>(portion), "Only a drawing or a sheet can be added as a portion.");
  if (portion->FDocument == this) return *portion;
  Assert(!portion->FDocument, "The portion belongs to another document.");
  JoinInserts(*portion);
  portion->FDocument = this;
  NoteChanges(portion->GetShapes());
  return *FState->Portions.emplace_back(std::move(portion));
}

const std::vector<TBlockPtr>& TCADDocument::Blocks() const { return FState->Blocks; }

void TCADDocument::AddBlock(TBlockPtr block) {
  Assert(block != nullptr, "A document cannot hold a null block.");
  if (block->FDocument == this || FState->BorrowedBlocks.contains(block.get())) return;
  // The inner inserts come first, so that none of them can resolve its name to this very block.
  JoinInserts(*block);
  // A block that another document holds too stays that one's, which has a say in its name.
  while (!FState->IsFree(block->GetName())) block->SetName(FState->FreeName(block->GetName()));
  if (!block->FDocument) block->FDocument = this;
  if (block->FDocument != this) FState->BorrowedBlocks.insert(block.get());
  FState->BlocksByName.emplace(block->GetName(), block);
  NoteChanges(block->GetShapes());
  if (block->GetOutlineB()) NoteOutline(*block);
  FState->Blocks.push_back(std::move(block));
}

TBlockPtr TCADDocument::BlockByName(std::string_view name) const {
  const auto found = FState->BlocksByName.find(name);
  return found == FState->BlocksByName.end() ? nullptr : found->second;
}

void TCADDocument::JoinInserts(const TZorDocPortion& portion) {
  const auto join = [&](const TZorShapes& shapes) {
    for (const TShapePtr& shape : shapes) {
      if (const TInsertPtr insert = As<TZorInsert>(shape)) insert->JoinDocument(*this);
    }
  };
  join(portion.GetShapes());
  if (!portion.FTopNode) return;
  for (const auto& group : portion.FTopNode->Groups()) join(group->Path());
}

std::string TCADDocument::Rename(const TZorDocPortion& portion, std::string name) {
  const auto filed = FState->BlocksByName.find(portion.GetName());
  if (filed == FState->BlocksByName.end() || filed->second.get() != &portion) return name;
  TBlockPtr block = std::move(filed->second);
  FState->BlocksByName.erase(filed);
  return FState->BlocksByName.emplace(FState->FreeName(name), std::move(block)).first->first;
}

std::vector<TCADLayer> TCADDocument::Layers() const {
  std::vector<TCADLayer> layers;
  for (const auto& entry : FState->Layers) layers.push_back(entry.second);
  return layers;
}

TCADLayer* TCADDocument::LayerByName(std::string_view name, bool create) {
  const std::string key = LowerCase(name);
  if (!create && !FState->Layers.contains(key)) return nullptr;
  return &FState->Layers.try_emplace(key, TCADLayer{.Name = std::string(name)}).first->second;
}

TZorFileTechParam& TCADDocument::GetActiveTechParam() { return FState->TechParam; }

const TZorFileTechParam& TCADDocument::GetActiveTechParam() const { return FState->TechParam; }

bool TCADDocument::Reaches(const TZorShape& shape) const {
  for (const TZorShape::TPlace& place : shape.FListings) {
    const TZorShapes& collection = *place.Collection;
    if (const TZorInsert* insert = collection.Insert()) {
      if (Reaches(*insert)) return true;
    } else if (const TZorDocPortion* portion = collection.Portion()) {
      const auto* block = dynamic_cast<const TZorBlock*>(portion);
      if (portion->GetDocument() == this || (block && FState->BorrowedBlocks.contains(block))) return true;
    }
  }
  return false;
}

std::vector<TInsertPtr> InsertsPlacing(const TCADDocument& document, const TCollection<TBlockPtr>& blocks) {
  std::vector<TInsertPtr> inserts;
  for (const TBlockPtr& block : blocks) {
    for (TZorInsert* placement : block->FPlacements) {
      if (document.Reaches(*placement))
        inserts.push_back(std::static_pointer_cast<TZorInsert>(placement->shared_from_this()));
    }
  }
  return inserts;
}

}  // namespace dravik
