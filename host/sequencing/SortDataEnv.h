#pragma once

#include <optional>
#include <vector>

#include "host/sequencing/SortAlgoParam.h"
#include "host/sequencing/SortElement.h"
#include "host/sequencing/Thiessen.h"

namespace dravik {

/// An element, known only by its box; or the start or the end point, with the id -1.
struct TSortNode {
  int Id = -1;
  TRect2D Box;
};

using TSortNodes = std::vector<TSortNode>;

/// The ground for sorting by boxes: copy Nodes, order a range of the copy with one of the sorters below, and measure
/// it.
class TSortDataEnv {
 public:
  /// `thiessen` may be null, and may have been made for other elements; it must outlive the environment.
  TSortDataEnv(const TSortElements& elements, const TSortAlgoParam& param, const TThiessen* thiessen = nullptr);

  /// The start point, the elements in their order, and the end point.
  const TSortNodes& Nodes() const { return FNodes; }
  const TThiessen* Thiessen() const { return FThiessen; }

  /// The travel through the centres of nodes[first] to nodes[last].
  static double CalcRangeMoveLenByCenterPt(const TSortNodes& nodes, int first, int last);

 private:
  TSortNodes FNodes;
  const TThiessen* FThiessen;
};

/// The nodes from First to Last, both included, that a sorter reorders in place. Empty when Last is below First.
struct TSortDataPack {
  const TSortDataEnv& Env;
  TSortNodes& Nodes;
  int First = 0;
  int Last = -1;
};

/// Orders the items of a pack by a sweep across the sheet.
class TDirSorter {
 public:
  /// Sweeps in `dir`, by the edge of each box that the sweep meets first. Boxes within `tol` of each other form a
  /// column. The first column begins at the end nearer to `startPt` (the low end without one); with `snake` each
  /// further one at the end nearer to the head, otherwise on the same side as the first.
  static void SortByExtremum(const TSortDataPack& pack, TDir dir, std::optional<TPoint2D> startPt, bool snake = true,
                             double tol = 1);
};

/// Orders the items of a pack for a short travel.
class TIronShackleSorter2 {
 public:
  /// Links neighbour to neighbour into a short open chain through the centres, from `startPt`. With `useThiessen` the
  /// neighbours in the environment's diagram are tried as well as the nearest ones.
  static void Sort(const TSortDataPack& pack, TPoint2D startPt, bool useThiessen = true);
};

}  // namespace dravik
