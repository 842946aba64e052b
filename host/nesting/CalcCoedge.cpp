#include "host/nesting/CalcCoedge.h"

#include "host/kernel/VyCoedgeNode.h"
#include "host/nesting/CommonEdges.h"

namespace dravik {

void TCalcCoedge::CalcCoedge(const TVyNode& group, std::vector<TLine2D>& lines, std::vector<TCircle2D>& circles,
                             std::vector<TArc2D>& arcs) {
  const auto* node = dynamic_cast<const TVyCoedgeNode*>(&group);
  if (!node) return;
  for (const TCommonEdge& edge : FindCommonEdges(node->Members())) {
    if (const auto* line = std::get_if<TLine2D>(&edge.Course)) lines.push_back(*line);
    if (const auto* circle = std::get_if<TCircle2D>(&edge.Course)) circles.push_back(*circle);
    if (const auto* arc = std::get_if<TArc2D>(&edge.Course))
      arcs.push_back(arc->IsClockwise() ? arc->Reversed() : *arc);
  }
}

}  // namespace dravik
