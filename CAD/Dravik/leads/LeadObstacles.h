#pragma once

#include <unordered_map>

#include "CAD/Dravik/leads/LeadCheckPart.h"
#include "CAD/Dravik/leads/LeadLineCalculator.h"
#include "host/geometry/BoxIndex.h"

namespace dravik::leads {

/// All that is in the way of a part's leads, indexed, so that a question costs only what lies near the lead.
class TLeadObstacles {
 public:
  /// The part outlives this object.
  explicit TLeadObstacles(const TLeadCheckPart& part);

  /// The plate's outline and holes, and the cut-off lines.
  bool CrossesBorder(const TLeadLine& lead) const;
  bool CrossesClipShape(const TLeadLine& lead, const TLeadCheckCurve& owner) const;
  bool CrossesBevelingShape(const TLeadLine& lead, const TLeadCheckCurve& owner) const;
  bool EndsInFillArea(const TLeadLine& lead) const;

  /// How far the segment runs from its start to the first clip shape or border that lies at least `minDistance` along
  /// it. Nothing when there is none, or when it starts along one.
  std::optional<double> CalcMinCrossDist(const TLine2D& segment, double minDistance) const;

 private:
  const TLABPolyline& SampledClipShape(int index) const;

  const TLeadCheckPart& FPart;
  std::vector<TLABPolyline> FBorders;
  std::vector<TLABPolyline> FFillOutlines;
  TBoxIndex FClipShapeIndex;
  TBoxIndex FBevelingShapeIndex;
  TBoxIndex FFillOutlineIndex;
  /// By clip shape. Only a repair needs them, so each is sampled on first use.
  mutable std::unordered_map<int, TLABPolyline> FPartClipShapePolylines;
};

}  // namespace dravik::leads
