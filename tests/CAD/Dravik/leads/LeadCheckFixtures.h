#pragma once

#include "tests/kit/Shapes.h"

namespace dravik::test {

inline TZorLeadParam StraightLeadOf(double length, double degrees = 90) {
  return {.Kind = TLeadKind::Line, .Angle = DegToRad(degrees), .Length = length};
}

/// The curve, started at `start` with that lead-in.
inline TCurvePtr LedAt(TCurvePtr curve, TPoint2D start, const TZorLeadParam& lead = StraightLeadOf(5)) {
  curve->SetPathStart(start);
  curve->SetLeadIn(lead);
  return curve;
}

/// The outline (0, 0) to (50, 50), led into at the middle of its right side.
inline TCurvePtr LedSquare(const TZorLeadParam& lead = StraightLeadOf(5)) {
  return LedAt(Outline(Rectangle(50, 50)), {50, 25}, lead);
}

/// Four round holes with leads, followed by that square.
inline TZorShapeList LedSquareWithHoles() {
  TZorShapeList members;
  for (const TPoint2D center : {TPoint2D{12, 12}, {38, 12}, {12, 38}, {38, 38}})
    members.push_back(LedAt(Circle(center, 6), center + TPoint2D{6, 0}));
  members.push_back(LedSquare());
  return members;
}

/// An outline to the right of that square.
inline TCurvePtr NeighbourAt(double gap) { return Outline(Rectangle({50 + gap, 0}, {100 + gap, 50})); }

}  // namespace dravik::test
