#pragma once

#include "host/kernel/Handles.h"
#include "host/types/Line2D.h"

namespace dravik::leads {

/// The free length in front of a lead that meets nothing.
inline constexpr double kUnobstructed = 2147483647;

/// A curve as the lead locator sees it: by its tool path.
struct TCADLeadLocateRecord {
  TCADLeadLocateRecord(TCurvePtr curve, double testLen);

  TCurvePtr CompensationCurveIfExist() const;
  /// The lead exists and is longer than 0.01 mm.
  bool LeadInSignificant() const;
  bool LeadOutSignificant() const;
  /// The point lies outside an outline or inside a hole. Beside an open curve every point is valid.
  bool PosValid(TPoint2D point) const;

  /// The directions of the significant leads, counter-clockwise from the backward tangent.
  std::vector<double> CalcTestAngles() const;
  /// Rays of TestLen in those directions, from a parameter of the tool path.
  std::vector<TLine2D> TestRays(double param) const;
  /// How far the rays run before one of them meets the tool path. One contact at their start does not count.
  double RayDistance(const std::vector<TLine2D>& rays) const;

  TCurvePtr OriCurve;
  TRect2D BoundBox;
  double TestLen;
};

}  // namespace dravik::leads
