#pragma once

#include "host/geometry/BoxIndex.h"
#include "host/kernel/Handles.h"

namespace dravik::microjoints {

/// A tool path passes through a point that lies this close to it (mm).
inline constexpr double kCommonLineTolerance = 0.003;

/// The node of the common-line group that cuts `shape`; null when there is none.
TNodePtr CommonLineNodeOf(const TZorShape& shape);

/// A part of a common-line group at one point of the sheet.
struct TPartContact {
  TInsertPtr Insert;
  TNodePtr Node;
  /// The part's own curve that lies nearest to the point, and the parameter there.
  TCurvePtr Curve;
  double Param = 0;
};

/// Tells where the parts of common-line groups share a cut. It indexes the parts once, so keep it for many points;
/// it stays right while only their technology changes.
class TCommonLines {
 public:
  /// No common line anywhere.
  TCommonLines() = default;
  /// Of `shapes`, only the live inserts in a common-line group count.
  explicit TCommonLines(const TZorShapeList& shapes);
  explicit TCommonLines(const std::vector<TInsertPtr>& inserts);

  /// The parts, in list order, whose curve nearest to `point` has a tool path through it. A `group` admits only its
  /// own members.
  std::vector<TPartContact> PartsAt(TPoint2D point, const TVyNode* group = nullptr) const;
  /// Two parts or more pass through `point`.
  bool Contains(TPoint2D point) const { return PartsAt(point).size() >= 2; }

 private:
  struct TPart {
    TInsertPtr Insert;
    TNodePtr Node;
  };

  std::vector<TPart> FParts;
  TBoxIndex FIndex;
};

}  // namespace dravik::microjoints
