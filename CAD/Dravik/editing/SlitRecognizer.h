#pragma once

#include <optional>
#include <span>

#include "CAD/Dravik/editing/ReplaceSlitParam.h"
#include "host/types/Line2D.h"

namespace dravik::editing {

/// A slit made of consecutive lines of an outline.
struct TSlit {
  /// The point of the longer side that lies opposite the end of the shorter one.
  TPoint2D Foot;
  /// Across the opening, in the direction of the outline; Foot is one of its ends.
  TLine2D Mouth;
  /// From the middle of the mouth to the bottom.
  TLine2D CenterLine;
};

/// Tells from their shape alone whether consecutive lines of an outline form a slit. A line without length is never
/// part of one.
class TSlitRecognizer {
 public:
  TSlitRecognizer(const TReplaceSlitParam& param, bool clockwise) : FParam(param), FClockwise(clockwise) {}

  /// A side, the bottom and the other side, with a step in one of the sides.
  std::optional<TSlit> CheckFiveLinesIsSlit(std::span<const TLine2D, 5> lines) const;
  std::optional<TSlit> CheckThreeLinesIsSlit(const TLine2D& in, const TLine2D& bottom, const TLine2D& out) const;
  /// A sharp V, or a pair that coincides. The latter may as well be a spike: only the whole outline can tell.
  std::optional<TSlit> CheckTwoLinesIsSlit(const TLine2D& in, const TLine2D& out) const;

  /// The second line runs straight back along the first.
  static bool Coincide(const TLine2D& in, const TLine2D& out);

 private:
  enum class TStep { None, Narrows, Widens };

  double ConcaveSine(const TLine2D& from, const TLine2D& to) const;
  bool CheckIsConcave(const TLine2D& in, const TLine2D& bottom, const TLine2D& out) const;
  TStep StepOf(const TLine2D& before, const TLine2D& step, const TLine2D& after) const;
  bool IsNarrow(const TLine2D& side, TPoint2D point, bool coincide = false) const;
  bool IsDeep(double depth) const;
  std::optional<TSlit> CheckSlitIsValid(const TLine2D& in, const TLine2D& out, bool coincide) const;
  std::optional<TSlit> CheckSteppedSlit(const TLine2D& plain, const TLine2D& inner, const TLine2D& outer, TStep step,
                                        TPoint2D inward) const;

  TReplaceSlitParam FParam;
  bool FClockwise;
};

}  // namespace dravik::editing
