#pragma once

#include <vector>

#include "host/kernel/Handles.h"

namespace dravik::commonline::groups {

/// Sides that lie nearer than this (mm) are cut as one, and pieces whose ends lie this near are joined.
inline constexpr double kCommonSideDistance = 1.0;

/// One curve of a part that is being combined.
struct TRefShape {
  /// What is measured and cut: the tool path of OrgCurve.
  TCurvePtr Curve;
  TCurvePtr OrgCurve;
  /// The insert that OrgCurve was exploded from, or OrgCurve itself when that lies free in the drawing.
  TShapePtr OrgShape;
  /// The shapes exploded from that insert which no group has taken; null for a free curve.
  std::shared_ptr<TZorShapes> AttatchShapes;
  /// The place of OrgShape among the source shapes.
  int SourceIndex = 0;
};

using TRefShapes = std::vector<TRefShape>;

/// The cutting path of one group. It replaces the OrgShape of each of RefShapes.
struct TCommonResult {
  TRefShapes RefShapes;
  TBlockPtr Block;
  TInsertPtr Insert;
};

using TCommonResults = std::vector<TCommonResult>;

}  // namespace dravik::commonline::groups
