#include "host/kernel/SortParam.h"
#include "host/kernel/Sorter.h"
#include "host/kernel/VyCoedgeNode.h"
#include "host/kernel/ZorDocPortion.h"

namespace dravik {
namespace {

constexpr int kFillFromOutline = 1;
constexpr int kFillFromHole = 2;

/// The live shapes, with a group in the place of its members.
TVyNodeList NodesToSort(const TZorShapes& shapes) {
  TVyNodeList nodes;
  for (const TShapePtr& shape : shapes.Live()) {
    const auto group = shapes.Portion() ? shapes.Portion()->GetTopNode().GroupOf(*shape) : nullptr;
    if (!group) {
      nodes.push_back(shape.get());
    } else if (group->Members().front() == shape) {
      nodes.push_back(group.get());
    }
  }
  return nodes;
}

TZorShapeList ShapesOf(const TVyNodeList& nodes) {
  TZorShapeList shapes;
  for (IVyNode* node : nodes) {
    if (const auto* group = dynamic_cast<const TVyCoedgeNode*>(node)) {
      shapes.insert(shapes.end(), group->Members().begin(), group->Members().end());
    } else {
      shapes.push_back(node->NodeShape());
    }
  }
  return shapes;
}

}  // namespace

TVyNodeList TZorShapes::Sort(const TZorShapesSortParam& param) {
  if (!GSorter) return {};
  const bool startsWithHoles = param.FillStyle == kFillFromOutline && OutermostDemand == TZorDemandSide::Hole;
  const std::unique_ptr<IVySorter> sorter =
      GSorter(param.SortStyle, startsWithHoles ? kFillFromHole : param.FillStyle, param.CanChangeStartPt);
  param.ApplyTo(*sorter);
  IVySorter::TResult result = sorter->Sort(NodesToSort(*this), param.StartPt, param.EndPt);
  SequenceLoad(ShapesOf(result.SortedNodes));
  return std::move(result.ReversedNodes);
}

TVyNodeList TZorShapes::Sort(TPoint2D startPt, int sortStyle, int fillStyle, bool modifyStartPt) {
  return Sort({.StartPt = startPt,
               .EndPt = startPt,
               .SortStyle = sortStyle,
               .FillStyle = fillStyle,
               .CanChangeStartPt = modifyStartPt,
               .CanChangeLineStartPt = modifyStartPt});
}

}  // namespace dravik
