#pragma once

#include "containers/Collection.h"
#include "host/kernel/ZorShapeTree.h"

namespace dravik::shaping {

/// An outer contour and the curves inside it.
struct THoleCurves {
  TCurvePtr OutLine;
  TCurveList InsideLines;
};

/// Groups curves by containment: each outline with the curves that lie directly inside it. Islands in those belong to
/// no group.
///
/// From CalcRelated on, the outlines run counter-clockwise and the inside curves clockwise. The selector's end puts
/// every curve back into its own direction, so clone what is needed while it lives.
class THoleCurvesSelector {
 public:
  THoleCurvesSelector() = default;
  THoleCurvesSelector(const THoleCurvesSelector&) = delete;
  THoleCurvesSelector& operator=(const THoleCurvesSelector&) = delete;
  virtual ~THoleCurvesSelector() { RecoverClockWise(); }

  /// Only `outlines`, a part of `curves`, may start a group. Throws for a curve that the selector has seen before.
  void CalcRelated(const TCurveList& curves, const TCurveList& outlines);
  const std::vector<THoleCurves>& Groups() const { return FHoleCurvesList; }
  void RecoverClockWise();

 protected:
  /// Appends what `child`, a node directly below an outline, contributes to that outline's inside curves.
  virtual void TraceChildrenTree(const TZorShapeTree& child, TCurveList& inside);
  /// Has `node` start a group, which comes before the one that is being traced.
  void AddGroup(const TZorShapeTree& node) { FWaitingGroups.push_back(&node); }

 private:
  void TraceTree(const TZorShapeTree& tree, const TCollection<TShapePtr>& outlines);
  void AddGroupWithIslands(const TZorShapeTree& outline);
  void SetDirection(const TCurvePtr& curve, bool clockwise);

  std::vector<THoleCurves> FHoleCurvesList;
  std::vector<const TZorShapeTree*> FWaitingGroups;
  /// The reversals are kept and not the directions, since a line runs neither way before or after one.
  TCurveList FReversed;
  TCollection<TCurvePtr> FSeen;
};

/// A group holds everything inside its outline, at any depth.
class TMulHoleCurvesSelector : public THoleCurvesSelector {
 protected:
  void TraceChildrenTree(const TZorShapeTree& child, TCurveList& inside) override;
};

/// Every island starts a group of its own, which comes before the group that surrounds it.
class TMulHoleCurvesSelectorAutoInOut : public THoleCurvesSelector {
 protected:
  void TraceChildrenTree(const TZorShapeTree& child, TCurveList& inside) override;
};

/// Whether `piece`, made from `source` in its direction, is a bay whose mouth has closed. That runs the other way round
/// and has the material on its other side: in an outline it is a hole, in a hole an island.
bool IsPocketOf(const TZorCurve& piece, const TZorCurve& source);

/// Whether a contour that a command has made encloses an area and nowhere passes through itself. It may touch itself,
/// and run back along itself as the two sides of a slit do.
bool IsSimpleContour(const TZorCurve& contour);

/// The live closed curves that lie loose in the portion.
TCurveList ClosedCurvesOf(const TZorDocPortion& portion);

}  // namespace dravik::shaping
