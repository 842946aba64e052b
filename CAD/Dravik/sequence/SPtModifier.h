#pragma once

#include "containers/Collection.h"
#include "host/kernel/VyNodeIntf.h"
#include "host/sequencing/SortElement.h"

namespace dravik::sequence {

/// The nodes that a sort has reversed an odd number of times.
using TReversedNodeSet = TCollection<IVyNode*>;

/// Gives curves the starts and directions that a calculator has chosen.
struct TSPtModifier {
  /// The curve whose start is the node's: itself, or a part's outline. Null for anything else.
  static TCurvePtr GetCurveByNode(IVyNode& node);
  static TCurvePtr GetInsertOutlineCurve(const TZorInsert& insert);

  /// An open curve is turned to start at the end nearer to `point`. A closed one starts at `point` and takes the
  /// winding that `dirCode` asks for. Answers whether the curve was reversed.
  static bool ModifyCurveSPt(TZorCurve& curve, TPoint2D point, TWindingCode dirCode);
  /// Does that to the node's curve, and notes a reversal in `reversed` when that is given.
  static void ModifySPt(IVyNode& node, TPoint2D point, TWindingCode dirCode = TWindingCode::Keep,
                        TReversedNodeSet* reversed = nullptr);
  static void UpdateReversedNodeSet(TReversedNodeSet& reversed, IVyNode& node);

  /// The id of each entry is an index into `nodes`.
  static void ModifySPts(const TVyNodeList& nodes, const std::vector<TDataSortResult>& results,
                         TReversedNodeSet& reversed);
  static void ModifySPts(const TVyNodeList& nodes, const std::vector<TNodePoint>& starts);
};

}  // namespace dravik::sequence
