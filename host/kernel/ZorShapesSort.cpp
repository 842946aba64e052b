#include <unordered_map>

#include "host/kernel/ContourNesting.h"
#include "host/kernel/SortParam.h"
#include "host/kernel/Sorter.h"
#include "host/kernel/VyCoedgeNode.h"

namespace dravik {
namespace {

constexpr int kKeepFill = 0;
constexpr int kFillFromOutline = 1;
constexpr int kFillFromHole = 2;
/// The one style that does not look at what lies inside what.
constexpr int kCutupStyle = 16;

IVySorter::TResult SortNodes(const TVyNodeList& nodes, const TZorShapesSortParam& param) {
  const std::unique_ptr<IVySorter> sorter = GSorter(param.SortStyle, param.FillStyle, param.CanChangeStartPt);
  param.ApplyTo(*sorter);
  return sorter->Sort(nodes, param.StartPt, param.EndPt);
}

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

/// The curves along which the beam parts a piece from the sheet.
TCurveList ContourCurvesOf(const TVyNodeList& nodes) {
  TCurveList curves;
  for (IVyNode* node : nodes) {
    TCurvePtr curve = As<TZorCurve>(node->NodeShape());
    if (curve && IsCuttingPort(curve->GetChannelPort()) && !curve->GetIsCutupLine() && !curve->GetIsFlyGap()) {
      curves.push_back(std::move(curve));
    }
  }
  return curves;
}

/// A sorter takes only closed curves for containers. So a contour that is drawn with tabs is sorted as one closed
/// curve, which then makes way for its pieces.
class TStandIns {
 public:
  /// Puts each stand-in where the first of its pieces is.
  void Substitute(TVyNodeList& nodes) {
    FContours = TabbedContours(ContourCurvesOf(nodes));
    std::unordered_map<const IVyNode*, IVyNode*> standInOf;
    for (const TJoinedCurve& contour : FContours) {
      for (const TCurvePtr& piece : contour.Sources) standInOf.emplace(piece.get(), contour.Curve.get());
    }
    for (IVyNode*& node : nodes) {
      const auto found = standInOf.find(node);
      if (found == standInOf.end()) continue;
      TVyNodeList& pieces = FPiecesOf[found->second];
      pieces.push_back(node);
      node = pieces.size() == 1 ? found->second : nullptr;
    }
    std::erase(nodes, nullptr);
  }

  void HandFillToPieces() const {
    for (const TJoinedCurve& contour : FContours) {
      for (const TCurvePtr& piece : contour.Sources) piece->SetIsFill(contour.Curve->GetIsFill());
    }
  }

  /// Sorts the pieces of each stand-in, in the same style, on the way from the node before it to the one after it.
  IVySorter::TResult Expand(const IVySorter::TResult& sorted, const TZorShapesSortParam& param) const {
    const TVyNodeList& nodes = sorted.SortedNodes;
    IVySorter::TResult result{{}, sorted.ReversedNodes};
    for (int i = 0; i < CountOf(nodes); ++i) {
      const auto pieces = FPiecesOf.find(nodes[i]);
      if (pieces == FPiecesOf.end()) {
        result.SortedNodes.push_back(nodes[i]);
        continue;
      }
      const bool isLast = i + 1 == CountOf(nodes);
      const auto [order, reversed] =
          SortNodes(pieces->second, {.StartPt = i == 0 ? param.StartPt : result.SortedNodes.back()->NodeEnd(),
                                     .EndPt = isLast ? param.EndPt : nodes[i + 1]->NodeStart(),
                                     .EndPtValid = !isLast || param.EndPtValid,
                                     .SortStyle = param.SortStyle,
                                     .CanChangeStartPt = param.CanChangeStartPt,
                                     .CanChangeLineStartPt = param.CanChangeLineStartPt});
      result.SortedNodes.insert(result.SortedNodes.end(), order.begin(), order.end());
      result.ReversedNodes.insert(result.ReversedNodes.end(), reversed.begin(), reversed.end());
    }
    // A stand-in does not outlive the sort.
    std::erase_if(result.ReversedNodes, [&](const IVyNode* node) { return FPiecesOf.contains(node); });
    return result;
  }

 private:
  std::vector<TJoinedCurve> FContours;
  /// In the order of the drawing.
  std::unordered_map<const IVyNode*, TVyNodeList> FPiecesOf;
};

}  // namespace

TVyNodeList TZorShapes::Sort(const TZorShapesSortParam& param) {
  if (!GSorter) return {};
  TZorShapesSortParam options = param;
  if (param.FillStyle == kFillFromOutline && OutermostDemand == TZorDemandSide::Hole) options.FillStyle = kFillFromHole;

  TVyNodeList nodes = NodesToSort(*this);
  TStandIns standIns;
  if (param.SortStyle != kCutupStyle) standIns.Substitute(nodes);
  IVySorter::TResult result = standIns.Expand(SortNodes(nodes, options), options);
  if (param.FillStyle != kKeepFill) standIns.HandFillToPieces();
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
