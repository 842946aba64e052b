#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "CAD/Dravik/commonline/graphs/UnVectorGraphWithIso.h"
#include "containers/OrderedMap.h"

namespace dravik::commonline {

/// Takes the shared edges of a group apart into nested loops, so that they can be cut in one stroke.
///
/// Set FCLockWiseList and FOuter, and call MakeRefToRuler once. Then, for each graph of FindConnectes, take its outer
/// loop off with DeleteOuter and go on in the same way with the connected parts of what is left.
class TRulerGraph : public TUnVectorGraphWithIso {
 public:
  TRulerGraph(const TCurveList& curves, TVPolyline2DList isos) : TUnVectorGraphWithIso(curves, std::move(isos)) {}

  /// Pairs the junctions at which an odd number of curves meet, and joins each pair with a new curve.
  void MakeRefToRuler();
  /// The connected parts, in the order of their first curves.
  std::vector<TRulerGraph> FindConnectes() const;
  /// The graph of the given vertices, in ascending order, with the edges among them.
  TRulerGraph Construct(TVertexIdList scc) const;
  /// Takes the outer loop out of the graph. Its curves come counter-clockwise from the lowest point, each in its own
  /// direction.
  TCurveList DeleteOuter();

  /// The curves that MakeRefToRuler added. They stand for rapid moves and are not cut.
  TCurveList FAddingCurve;
  /// Filled by DeleteOuter: for a curve of the loop, the next one inwards at the junction where it begins, if any.
  TOrderedMap<TCurvePtr, TCurvePtr> FTraceIntoDict;

 private:
  using TEndPairs = std::vector<std::pair<TEndRef, TEndRef>>;

  /// One end for each junction of an odd number of ends.
  struct TOddEnds {
    /// They meet no other curve.
    TEndRefs Dangling;
    TEndRefs Inner;
  };

  explicit TRulerGraph(const TRulerGraph* source) : TUnVectorGraphWithIso(source) {}

  /// The direction in which the curve leaves its junction.
  TPoint2D GetDeriv(TEndRef end) const;
  TEndRefs LowestStar() const;
  /// Counter-clockwise round the junction, beginning after the curve that arrives there, or else from below.
  void SortRound(TEndRefs& ends, TPoint2D junction, std::optional<TEndRef> arrival) const;
  TVertexIdList FindOuter();

  TOddEnds FindOddEnds() const;
  TEndPairs Match(TOddEnds odd) const;
  std::pair<TEndRef, TEndRef> TakeNearestPair(TOddEnds& odd) const;
  TEndPairs InMatch(const TEndRefs& ends) const;
  void AddConnector(TEndRef from, TEndRef to);
};

}  // namespace dravik::commonline
