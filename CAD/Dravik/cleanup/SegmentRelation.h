#pragma once

#include "CAD/Dravik/cleanup/OverlapRules.h"
#include "host/types/LABSegline.h"

namespace dravik::cleanup {

/// The shortest piece that is worth keeping after a cut (mm).
inline constexpr double kMinLength = 0.01;

/// What a comparison of two segments may change.
enum class TModifyStyle {
  myDouble,      ///< Either may be found redundant; only the first is trimmed.
  myFirst,       ///< Only the first, at either end.
  myFirstStart,  ///< Only the first, and only at its start.
};

struct TLineRelation {
  TPolyClip First = TPolyClip::pcNone;
  TPolyClip Second = TPolyClip::pcNone;
  /// The parameters between which the first segment stays.
  double From = 0;
  double To = 1;
};

/// A first segment with less than kMinLength left is redundant, trimmed or not.
TLineRelation CheckLineRelation(const TLine2D& first, const TLine2D& second, TModifyStyle style, double tolerance);

/// The height of an arc over its chord; huge for one whose ends meet, and 0 for a line.
double GetArcChord(const TLABSegline& segment);

/// The first of a pair adds nothing to the second.
constexpr bool IsFirstRedundant(TOverlapRelation relation) {
  return relation == TOverlapRelation::Coincide || relation == TOverlapRelation::FirstOnSecond;
}

}  // namespace dravik::cleanup
