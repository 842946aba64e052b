/*
 * Orders the curves of a ruler graph by peeling off its loops. MakePathNode takes the outer loop
 * from a connected graph and does the same to each connected remainder, which gives a tree of
 * loops, and gathers the trace-into pairs on the way. Only when that tree is complete does
 * AddPathTree go round the loops, walking a child loop just before the curve that is paired with
 * it.
 */
#include "CAD/Dravik/commonline/variants/RulerRoute.h"

#include <algorithm>

#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "CAD/Dravik/commonline/generator/CurvePieces.h"

namespace dravik::commonline {
namespace {

/// A loop, and the loops that are left inside it.
struct TPathNode {
  TCurveList Loop;
  std::vector<TPathNode> Children;
};

class TRulerWalk {
 public:
  /// Walks a connected graph, which it takes apart.
  void AddPath(TRulerGraph& graph) { AddPathTree(MakePathNode(graph), 0); }

  TCurveList Path;

 private:
  TPathNode MakePathNode(TRulerGraph& graph) {
    TPathNode node{graph.DeleteOuter(), {}};
    for (const auto& [outer, inner] : graph.FTraceIntoDict) FTraceIntoDict[outer] = inner;
    for (TRulerGraph& rest : graph.FindConnectes()) node.Children.push_back(MakePathNode(rest));
    return node;
  }

  void AddPathTree(TPathNode node, int startIdx) {
    const int count = CountOf(node.Loop);
    for (int step = 0; step < count; ++step) {
      const TCurvePtr& curve = node.Loop[(startIdx + step) % count];
      DiveAt(curve, node.Children);
      const TPoint2D start = curve->GetStartPoint();
      // The first curve is judged by its successor: if that touches its start, it points the wrong
      // way. Later curves must start where the path ends. After a dive that is the end of the
      // child loop, so this relies on the child closing where it was entered.
      const bool isBackwards =
          step == 0 ? EndsAt(*node.Loop[(startIdx + 1) % count], start) : !start.Equals(Path.back()->GetEndPoint());
      if (isBackwards) curve->ReverseDir();
      Path.push_back(curve);
    }
  }

  /// Walks the loop that branches off before `curve`, if it is one of `children`, and takes it out of them.
  void DiveAt(const TCurvePtr& curve, std::vector<TPathNode>& children) {
    const auto dive = FTraceIntoDict.find(curve);
    if (dive == FTraceIntoDict.end()) return;
    const auto child = std::ranges::find_if(children, [&](const TPathNode& n) { return Holds(n.Loop, dive->second); });
    if (child == children.end()) return;
    // Must be found before the move below empties the child's loop.
    const auto startIdx = static_cast<int>(std::ranges::find(child->Loop, dive->second) - child->Loop.begin());
    AddPathTree(std::move(*child), startIdx);
    children.erase(child);
  }

  TOrderedMap<TCurvePtr, TCurvePtr> FTraceIntoDict;
};

}  // namespace

TCurveList RulerRoute(TRulerGraph graph) {
  graph.MakeRefToRuler();
  TRulerWalk walk;
  for (TRulerGraph& part : graph.FindConnectes()) walk.AddPath(part);
  // The added curves leave only now, because the walk needed them to settle the direction of their
  // followers.
  std::erase_if(walk.Path, [&](const TCurvePtr& curve) { return Holds(graph.FAddingCurve, curve); });
  return std::move(walk.Path);
}

}  // namespace dravik::commonline
