#pragma once

#include "host/cutpath/CutPoints.h"
#include "host/cutpath/IndexedList.h"

namespace dravik::commonline {

/// A shorter gap (mm) is none.
inline constexpr double kMinGap = 0.001;

/// What the gap of an open cut must respect, and where it is recorded.
struct TGapRecords {
  /// From the junction to the tip of each over-cut.
  const TIndexedLines& OverCutLines;
  /// The gaps so far; the new one is added, even when it is refused.
  TIndexedLines& GapLines;
  /// It loses the end of the curve, unless that is in KeepPts, and gains the start of the gap.
  TCutPoints& CutPts;
  const TCutPoints& KeepPts;
};

/// The over-cuts whose tips lie on the curve, within the light distance of its end.
std::vector<TLine2D> OverCutsAtEnd(const TZorCurve& curve, double lightDis, const TIndexedLines& overCuts);

/// Lets an open curve stop `gap` before its end. One that ends on the over-cut of another cut first loses `lightDis`,
/// the stretch that both cut. One that ends on its own over-cut gets no gap, nor does one whose gap would touch an
/// earlier gap. Answers whether it got one.
bool SetOpenCutGap(const TCurvePtr& curve, double gap, double lightDis, const TGapRecords& records);

}  // namespace dravik::commonline
