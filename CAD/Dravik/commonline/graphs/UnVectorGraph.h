#pragma once

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "CAD/Dravik/commonline/graphs/PointCode.h"
#include "containers/DirectedGraph.h"
#include "containers/OrderedMap.h"
#include "host/kernel/Handles.h"

namespace dravik::commonline {

/// Each curve with its tag, such as the index of its part.
using TCurveTags = TOrderedMap<TCurvePtr, int>;
using TTaggedCurve = std::pair<TCurvePtr, int>;
/// The curves of a closed loop in walking order. Each keeps its own direction.
using TCurveLoop = std::vector<TTaggedCurve>;
using TCurveLoops = std::vector<TCurveLoop>;

/// The curves of the loop do not all have the same tag.
bool IsMixed(const TCurveLoop& loop);

TCurveList CurvesOf(const TCurveLoop& loop);

/// The graph whose vertices are the end points of curves and whose edges are the curves. It finds the loops that open
/// curves form together. Build it, run one of the two searches once, and then read OuterCurve.
class TUnVectorGraph : public TDirectedGraph<TPoint2D> {
 public:
  explicit TUnVectorGraph(const TCurveTags& curves);

  /// The loops of at least two different tags; no curve is in two of them. With `needCalcOuter`, the largest loop
  /// goes to OuterCurve instead when another one starts inside it.
  TCurveLoops searchLoop(bool needCalcOuter);
  /// A plainer search for graphs without branches: it never turns back at a vertex to try another way. It keeps loops
  /// of one tag and always sets the outer loop apart.
  TCurveLoops searchLoop2();

  /// The curves of the loop round the others, if the search set one apart.
  std::optional<TCurveList> OuterCurve;

 private:
  using TEdge = std::pair<int, int>;
  class TLoopFinder;
  class TChainWalker;

  static TEdge EdgeKey(int a, int b) { return {std::min(a, b), std::max(a, b)}; }
  const TTaggedCurve& CurveBetween(int a, int b) const { return FCurveMap.at(EdgeKey(a, b)); }

  void AddCurve(const TTaggedCurve& tagged);
  int VertexAt(TPoint2D point);
  /// Adds the loops that the construction met, and drops whatever does not close.
  void CompleteLoops(TCurveLoops& loops);
  void SetOuterLoopApart(TCurveLoops& loops);

  /// The vertices that lost an edge because two curves ran between the same two points.
  std::unordered_set<int> FRemovedIdx;
  /// The loops of such two curves.
  TCurveLoops FExistLoop;
  std::unordered_map<TPointCode, int, THash> FPointsMap;
  /// An edge keeps the first curve that it was given.
  std::unordered_map<TEdge, TTaggedCurve, THash> FCurveMap;
};

}  // namespace dravik::commonline
