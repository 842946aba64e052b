#pragma once

#include "host/kernel/Handles.h"
#include "host/types/LABSegline.h"

namespace dravik::cleanup {

enum class TPolyClip { pcNone, pcClipped, pcDel };

/// What becomes of one shape of an overlapping pair.
struct TVerdict {
  TPolyClip Clip = TPolyClip::pcNone;
  /// The trimmed copy, when it is clipped.
  TShapePtr Replacement = nullptr;
};

struct TPairVerdict {
  TVerdict Current = {};
  TVerdict Neighbour = {};
};

/// Decides which of two shapes is redundant, wholly or at its ends. The middle of a shape is never cut out, and neither
/// shape is changed. A shape never gives way to one that does less to the sheet: a cut not to a mark, and neither to
/// what is only drawn.
class TOverlapRules {
 public:
  explicit TOverlapRules(double tolerance) : FTolerance(tolerance) {}

  /// Of two equal shapes the neighbour goes; of two that overlap in part, the current one gives way first.
  /// Not for points.
  TPairVerdict DealWithShapesOverlap(const TShapePtr& current, const TShapePtr& neighbour) const;
  /// Only ever finds a point redundant.
  TPairVerdict DealWithPointOverlap(const TZorShape& current, const TZorShape& neighbour) const;

 private:
  TPairVerdict DealWithPartialOverlap(const TShapePtr& current, const TShapePtr& neighbour) const;
  TOverlapRelation CheckShapesOverlap(const TShapePtr& current, const TShapePtr& neighbour) const;
  TPairVerdict DelLinesRedundant(const TCurvePtr& current, const TCurvePtr& neighbour) const;
  TPairVerdict DelArcsRedundant(const TZorArc& current, const TZorArc& neighbour) const;
  TVerdict DelLineWithPolyLineRedundant(const TCurvePtr& curve, const TZorLwPolyline& polyline) const;
  TVerdict TrimArcByArcs(const TZorArc& arc, const std::vector<TLABSegline>& segments) const;
  TVerdict TrimChordByChords(const TCurvePtr& curve, const std::vector<TLABSegline>& segments) const;
  TPairVerdict DelLwPolylineRedundant(const TPolylinePtr& current, const TPolylinePtr& neighbour) const;

  double FTolerance;
};

}  // namespace dravik::cleanup
