/*
 * Finds where cut-up lines touch the neighbouring contours and shortens their shapes to the
 * stretch between the contacts. The connections must be computed first, from the full lines, and
 * then applied.
 */
#include "CAD/Dravik/sequence/SkeletonLines.h"

#include <algorithm>

#include "CAD/Dravik/sequence/TreeSorter.h"
#include "CAD/Dravik/sequence/VyNodeExt.h"
#include "host/sequencing/SkeletonInfoAlgo.h"

namespace dravik::sequence {

TSkeletonConnections GetSkeletonNeighbours(TSqInOutTreeNode& tree) {
  const TTreeNodes nodes = tree.Descendants();
  const auto isSkeleton = [](const TSqInOutTreeNode* node) { return TVyNodeExt::IsSkeleton(node->Data()); };
  if (std::ranges::none_of(nodes, isSkeleton)) return {};

  std::vector<TCutupLine> lines;
  std::vector<TNodePolygon> others;
  for (const TSqInOutTreeNode* node : nodes) {
    const TVPolyline2D* loop = node->FirstLoop();
    // Nodes without at least two outline points can neither be cut-up lines nor neighbours here,
    // so each connection has a loop to read.
    if (!loop || loop->Count() < 2) continue;
    if (isSkeleton(node)) {
      lines.push_back({node->OriOrder(), TVyNodeExt::GetSkeletonLine(node->Data())});
    } else {
      others.push_back({node->OriOrder(), &node->GetShape()});
    }
  }

  const TNodesById byId(nodes);
  // A missing neighbour becomes null, which callers must expect.
  const auto neighbour = [&](std::optional<int> id) { return id ? &byId[*id] : nullptr; };
  TSkeletonConnections connections;
  for (const TSkeletonConnectInfo& info : TSkeletonInfoAlgo::CalcSkeletonNeighbours(lines, others)) {
    connections.push_back(
        {&byId[info.Id], neighbour(info.NeighbourA), neighbour(info.NeighbourB), {info.PointA, info.PointB}});
  }
  return connections;
}

void UpdateSkeletonShapes(const TSkeletonConnections& connections) {
  for (const TSkeletonConnection& connection : connections) {
    const TPoint2D first = connection.Node->FirstLoop()->Points.front();
    auto [from, to] = connection.Segment;
    // For a line starting at (0,0) with contacts (90,0) and (10,0), the squares are 100 and 8100,
    // so the ends are swapped and the segment runs from (10,0) to (90,0).
    if ((to - first).SquaredLength() < (from - first).SquaredLength()) std::swap(from, to);
    connection.Node->SetShape({{TVPolyline2D{{from, to}}}});
  }
}

}  // namespace dravik::sequence
