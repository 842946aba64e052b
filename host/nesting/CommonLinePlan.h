#pragma once

#include "host/nesting/PathGenerators.h"

// The host's call of the path generators. Nothing here changes the drawing: TCADCoedgeGroupsCmd enters the paths.

namespace dravik {

/// Clones of the parts, with their outlines marked as the generators expect, and the common edges of those.
TCommonLineGroup CloneAsGroup(const TZorShapeList& parts);

/// The places of the parts that edges hold together: each set of two or more, ascending, by their first parts.
std::vector<std::vector<int>> ConnectedParts(const TCommonLineGroup& group);

struct TPlannedGroup {
  /// The placements themselves.
  TZorShapeList Members;
  TCommonLinePath Path;
};

/// Runs the generator on each connected group among `shapes`, which are in cutting order. Loose shapes, fly-cuts and
/// the members of other groups take no part. The other parts among `shapes` and `surroundings` are each group's
/// neighbours.
std::vector<TPlannedGroup> PlanCommonLines(const TZorShapeList& shapes, const IPathGenerator& generator,
                                           const TRect2D& sheet = {}, const TZorShapeList& surroundings = {});

}  // namespace dravik
