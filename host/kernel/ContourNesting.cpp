#include "host/kernel/ContourNesting.h"

#include <unordered_set>

#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorShapeTree.h"

namespace dravik {
namespace {

constexpr std::string_view kPartName = "Part";

bool IsCutContour(const TShapePtr& shape) {
  return Is<TZorCurve>(shape) && shape->GetIsClosed() && IsCuttingPort(shape->GetChannelPort());
}

bool IsLooseOutline(const TShapePtr& shape) { return IsCutContour(shape) && shape->GetKind() == kOutlineKind; }

TZorShapeList CutContoursOf(const TZorShapes& shapes) {
  TZorShapeList contours;
  for (const TShapePtr& shape : shapes.Live()) {
    const auto insert = As<TZorInsert>(shape);
    for (TShapePtr& leaf : insert ? insert->GetLeaves() : TZorShapeList{shape}) {
      if (IsCutContour(leaf)) contours.push_back(std::move(leaf));
    }
  }
  return contours;
}

void MarkByDepth(const TZorShapes& shapes) {
  const TZorShapeList contours = CutContoursOf(shapes);
  TZorShapeTree::CreateTree(contours).SetFill(shapes.OutermostDemand == TZorDemandSide::Outline);
  for (const TCurvePtr& contour : OfClass<TZorCurve>(contours))
    contour->SetKind(contour->GetIsFill() ? kOutlineKind : 0);
}

void MarkBlocksOf(const TZorShapes& shapes, std::unordered_set<const TZorBlock*>& marked) {
  for (const TInsertPtr& insert : OfClass<TZorInsert>(shapes.Live())) {
    const TBlockPtr& block = insert->GetBlock();
    if (!block || !marked.insert(block.get()).second) continue;
    MarkByDepth(block->GetShapes());
    MarkBlocksOf(block->GetShapes(), marked);
  }
}

/// For each shape the index of the loose outline whose part it belongs to, or -1. A part that lies in a hole of another
/// takes its own contents with it.
std::vector<int> OwningOutlines(const TZorShapeList& shapes) {
  const std::vector<int> parents = EnclosingShapes(shapes);
  const auto isPlacedPart = [&](int i) { return Is<TZorInsert>(shapes[i]) && As<TZorInsert>(shapes[i])->IsPart(); };
  std::vector<int> owners(shapes.size(), -1);
  for (int i = 0; i < CountOf(shapes); ++i) {
    int at = i;
    while (at >= 0 && !IsLooseOutline(shapes[at]) && !isPlacedPart(at)) at = parents[at];
    if (at >= 0 && IsLooseOutline(shapes[at])) owners[i] = at;
  }
  return owners;
}

}  // namespace

void MarkOutlinesAndHoles(TZorShapes& shapes) {
  MarkByDepth(shapes);
  std::unordered_set<const TZorBlock*> marked;
  MarkBlocksOf(shapes, marked);
}

std::vector<TInsertPtr> MakeParts(TZorDocPortion& portion, const std::function<void(TZorBlock&)>& applyTechnology) {
  TZorShapes& drawing = portion.GetShapes();
  const TZorShapeList shapes = drawing.Live();
  const std::vector<int> owners = OwningOutlines(shapes);
  std::vector<TZorShapeList> contents(shapes.size());
  for (int i = 0; i < CountOf(shapes); ++i) {
    if (owners[i] >= 0 && owners[i] != i) contents[owners[i]].push_back(shapes[i]);
  }

  std::vector<TInsertPtr> parts;
  for (int i = 0; i < CountOf(shapes); ++i) {
    if (owners[i] != i) continue;
    contents[i].push_back(shapes[i]);
    const auto block = std::make_shared<TZorBlock>();
    block->SetName(std::string(kPartName) + std::to_string(parts.size() + 1));
    block->SetBasePoint(shapes[i]->GetBoundBox().Min);
    for (const TShapePtr& member : contents[i]) block->GetShapes().Add(CloneOf(member));
    if (applyTechnology) applyTechnology(*block);

    parts.push_back(block->NewInsert(block->GetBasePoint()));
    drawing.InsertAfter(parts.back(), *shapes[i]);
    for (const TShapePtr& member : contents[i]) drawing.Remove(*member);
  }
  return parts;
}

}  // namespace dravik
