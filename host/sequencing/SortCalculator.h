#pragma once

#include <span>
#include <vector>

#include "host/sequencing/SortAlgoParam.h"
#include "host/sequencing/SortElement.h"

namespace dravik {

/// Puts the elements of one level into cutting order. Call Sort, apply its results, and once the levels inside the
/// elements are sorted too, call OptimizeSPt on the same object if their starts are to be fitted again.
/// The same input always gives the same result.
class ISortCalculator {
 public:
  virtual ~ISortCalculator() = default;

  /// Every element exactly once. `innerInfo`, when given, is filled for the avoidance.
  /// Throws ERangeError for a coordinate that is not finite.
  virtual std::vector<TDataSortResult> Sort(const TSortElements& elements, const TSortAlgoParam& param,
                                            TSortInnerInfo* innerInfo = nullptr) = 0;

  /// A start point for each element of the last Sort, in that order; one that may not move gets its own.
  /// `lines` is the chain that TSPtOptCalculator describes: one line per element between those of the start and the
  /// end. The end counts if it did in the sort. Throws ERangeError when the number of lines does not fit.
  virtual std::vector<TNodePoint> OptimizeSPt(const std::vector<TLine2D>& lines) = 0;
};

namespace sequencing {
struct TStop;
}

/// What all calculators share: the division into regions, the choice of start points, and the memory of the last sort.
/// A calculator adds only the order.
class TSortCalculator : public ISortCalculator {
 public:
  std::vector<TDataSortResult> Sort(const TSortElements& elements, const TSortAlgoParam& param,
                                    TSortInnerInfo* innerInfo = nullptr) final;
  std::vector<TNodePoint> OptimizeSPt(const std::vector<TLine2D>& lines) final;

 protected:
  using TStopSpan = std::span<sequencing::TStop>;

  /// Orders the stops of one region, at least one, in place. The points of `param` are those of that region.
  virtual void Arrange(TStopSpan stops, const TSortAlgoParam& param) const = 0;
  virtual bool UsesRegions(const TSortAlgoParam& param) const { return param.DoGrid; }

 private:
  void ArrangeByRegions(TStopSpan stops, const TSortAlgoParam& param) const;

  /// In cutting order, with their new starts. Only those that may move keep their outline.
  TSortElements FSorted;
  bool FEndPtValid = false;
};

}  // namespace dravik
