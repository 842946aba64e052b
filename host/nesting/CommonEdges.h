#pragma once

#include <variant>
#include <vector>

#include "host/kernel/Handles.h"
#include "host/types/Arc2D.h"

namespace dravik {

/// A stretch along which the tool paths of two parts coincide, so that one cut can serve both.
struct TCommonEdge {
  /// The parts' places in their list. A comes first, except that of a circle B is the side that is a hole.
  int PartA = 0;
  int PartB = 0;
  /// The members of the two parts whose tool paths they are.
  TCurvePtr CurveA;
  TCurvePtr CurveB;
  /// As it lies on A's tool path, and in its direction. It is a circle only where both tool paths are.
  std::variant<TLine2D, TArc2D, TCircle2D> Course;
};

/// One edge for each overlap, within CoedgeError, of two straight segments or two arcs of different parts, holes
/// included; in the order of the earlier part and along its curves. Only inserts count as parts. Deleted and uncut
/// members and marks are passed over. No stretch of a curve is in two edges.
std::vector<TCommonEdge> FindCommonEdges(const TZorShapeList& parts);

}  // namespace dravik
