#pragma once

#include "host/sequencing/SortCalculator.h"

// One calculator for each style of cutting order; docs/sequencing.md describes them for the user.
namespace dravik {

/// Always on to the element that can be entered nearest to the head.
class TNearestSortCalculator : public TSortCalculator {
  void Arrange(TStopSpan stops, const TSortAlgoParam& param) const override;
};

/// Small areas first, open contours before all; among equal areas the nearest next.
class TAreaSortCalculator : public TSortCalculator {
  void Arrange(TStopSpan stops, const TSortAlgoParam& param) const override;
};

/// Ring by ring from the centre of the elements outward. Reads Tol, IsPolarOrder and IsClockwise.
class TPolarDistSortCalculator : public TSortCalculator {
  void Arrange(TStopSpan stops, const TSortAlgoParam& param) const override;
};

/// Once round the centre of the elements, beginning on the side of the start point. Reads IsClockwise.
class TClockwiseSortCalculator : public TSortCalculator {
  void Arrange(TStopSpan stops, const TSortAlgoParam& param) const override;
};

/// In the order in which a line that sweeps in Dir first touches the elements. Those that it touches within Tol of
/// each other are cut from the end nearer to the head.
class TDirSortCalculator : public TSortCalculator {
  void Arrange(TStopSpan stops, const TSortAlgoParam& param) const override;
};

/// Strip by strip, as the Grid fields say: straight along each strip, or the nearest next within each of its cells.
class TGridSortCalculator : public TSortCalculator {
  void Arrange(TStopSpan stops, const TSortAlgoParam& param) const override;
  bool UsesRegions(const TSortAlgoParam&) const override { return true; }
};

/// To and fro over a grid whose pitch and direction are taken from the elements.
class TAutoParam2DGridSortCalculator : public TSortCalculator {
  void Arrange(TStopSpan stops, const TSortAlgoParam& param) const override;
};

/// The shortest travel that a fixed amount of work per element finds.
/// Reads Dir, HeatSkipDist, OptimizeByThiessen, StartCutPosImportant and Progress.
class TAISortCalculator : public TSortCalculator {
  void Arrange(TStopSpan stops, const TSortAlgoParam& param) const override;
};

/// Spreads the heat: one element at a time from each of HeatRowCount × HeatColCount fields. Both the fields and the
/// elements within a field are taken in steps of DispersionDegree.
class THeatDistributedSortCalculator : public TSortCalculator {
  void Arrange(TStopSpan stops, const TSortAlgoParam& param) const override;
};

/// Contours, cut-up lines within InnerBounds and other cut-up lines, by their priorities. Classes of one priority
/// share a short tour.
class TCutupSortCalculator : public TSortCalculator {
  void Arrange(TStopSpan stops, const TSortAlgoParam& param) const override;
  bool UsesRegions(const TSortAlgoParam&) const override { return false; }
};

}  // namespace dravik
