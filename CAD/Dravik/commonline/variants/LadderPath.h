#pragma once

#include "CAD/Dravik/commonline/variants/SinglePartPathGenerator.h"

namespace dravik::commonline {

/// The single-part walk for rows of rectangles. It changes its sense of rotation with every straight step from one part
/// to the next, so that each cut starts near the end of the last, and then joins the cuts that continue each other.
///
/// Cuts.FRefPos names the corner at which a closed cut starts: 1 lower left, 2 lower right, 3 upper right, any other
/// upper left. An odd one also turns the first part the other way.
class TLadderPath : public TSinglePartPathGenerator {
 public:
  using TSinglePartPathGenerator::TSinglePartPathGenerator;

 protected:
  void setClockWise() override;
  void BuildResult() override;
  void ComBineCurve(TCurveList& paths, TCurveList& removed, const TCurvePtr& curve) override;
  void ReSetOrder(const TCurvePtr& piece, const TCurvePtr& curve) override;

 private:
  int NearestFirstPath(const TCurveList& paths) const;
  bool IsRowOfRectangles() const;

  /// The sense in which the current part is cut.
  bool FClockWize = false;
};

}  // namespace dravik::commonline
