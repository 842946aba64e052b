#pragma once

#include <string>
#include <vector>

#include "host/geometry/LABPolyline.h"
#include "host/kernel/Handles.h"

namespace dravik::test {

/// A stretch of one curve: of a source, or for a stray cut of a result curve.
struct TCoverageStretch {
  /// The curve's position in its list.
  int Curve = 0;
  TPoint2D From;
  TPoint2D To;
  double Length = 0;
};

/// Stretches in the order of their curves, each as long as it goes on, and their total length.
struct TCoverageClass {
  double Length = 0;
  std::vector<TCoverageStretch> Stretches;
};

/// How often the contours of a drawing are cut:
///
///   const TCutCoverage coverage = MeasureCoverage(outlines, result->GetLeafCurves());
///   EXPECT_EQ(coverage.FirstFault(), "");
///   EXPECT_NEAR(coverage.Once.Length, 1800, 1e-6);
struct TCutCoverage {
  TCoverageClass Never;
  TCoverageClass Once;
  TCoverageClass MoreThanOnce;
  /// Cut where there is no source.
  TCoverageClass Stray;
  double Tolerance = 0;

  /// Describes the first stretch longer than the tolerance that is cut never, more than once or astray.
  /// Empty when there is none.
  std::string FirstFault() const;
};

/// A cut covers a source where the two run side by side within `tol`, in either direction, from an end of a segment
/// of either to the next; crossing or touching covers nothing. A stretch that sources share in this sense counts once,
/// and a cut that comes back over a stretch cuts it again.
TCutCoverage MeasureCoverage(const std::vector<TLABPolyline>& sources, const std::vector<TLABPolyline>& cuts,
                             double tol = 0.01);
/// Of the curves' whole geometry, without regard to their leads, gaps and joints.
TCutCoverage MeasureCoverage(const TCurveList& sources, const TCurveList& cuts, double tol = 0.01);

/// The stretches of the sources that lie farther than `reach` from every cut, as a kerf of twice that width would leave
/// them, to about a thousandth. Unlike a cut that runs beside a source, one that ends near it, or crosses it, counts.
TCoverageClass FarFromCuts(const TCurveList& sources, const TCurveList& cuts, double reach);

}  // namespace dravik::test
