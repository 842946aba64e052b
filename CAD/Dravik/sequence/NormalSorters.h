#pragma once

#include "CAD/Dravik/sequence/NormalBaseSorter.h"
#include "host/sequencing/SortCalculators.h"

namespace dravik::sequence {

/// A normal sorter that hands every level to a TCalculator.
template <class TCalculator>
class TVySorterWith : public TVyNormalBaseSorter {
 public:
  using TVyNormalBaseSorter::TVyNormalBaseSorter;

 protected:
  std::unique_ptr<ISortCalculator> GetSortCalculator() const final { return std::make_unique<TCalculator>(); }
};

using TVySorterByNearest = TVySorterWith<TNearestSortCalculator>;
using TVySorterByArea = TVySorterWith<TAreaSortCalculator>;
using TVySorterByStrip = TVySorterWith<TGridSortCalculator>;
using TVySorterByAutoParam2DGrid = TVySorterWith<TAutoParam2DGridSortCalculator>;

/// Ring by ring from the centre outward.
class TVySorterBySolar : public TVySorterWith<TPolarDistSortCalculator> {
 public:
  using TVySorterWith::TVySorterWith;

 protected:
  TSortAlgoParam PrepareParams(const TRoute& route, bool isMarkLayer) override;
};

/// A sweep in one direction.
class TVySorterByDir : public TVySorterWith<TDirSortCalculator> {
 public:
  TVySorterByDir(TDir dir, int fillStyle, bool canChangeStartPt)
      : TVySorterWith(fillStyle, canChangeStartPt), FDir(dir) {}

 protected:
  TSortAlgoParam PrepareParams(const TRoute& route, bool isMarkLayer) override;

 private:
  TDir FDir;
};

/// Once round the centre.
class TVySorterByClockwise : public TVySorterWith<TClockwiseSortCalculator> {
 public:
  TVySorterByClockwise(bool isClockwise, int fillStyle, bool canChangeStartPt)
      : TVySorterWith(fillStyle, canChangeStartPt), FIsClockwise(isClockwise) {}

 protected:
  TSortAlgoParam PrepareParams(const TRoute& route, bool isMarkLayer) override;

 private:
  bool FIsClockwise;
};

/// The shortest travel.
class TVySorterByTSP : public TVySorterWith<TAISortCalculator> {
 public:
  using TVySorterWith::TVySorterWith;

 protected:
  TSortAlgoParam PrepareParams(const TRoute& route, bool isMarkLayer) override;
  TAvoidanceLevel AvoidanceLevel() const override;

 private:
  TDir FixedDir() const;
};

/// From field to field of the sheet, so that each can cool.
class TVySorterByHeatDistributed : public TVySorterWith<THeatDistributedSortCalculator> {
 public:
  using TVySorterWith::TVySorterWith;

 protected:
  TSortAlgoParam PrepareParams(const TRoute& route, bool isMarkLayer) override;
};

/// Keeps the given order within every level; contents still come before their container.
class TVySorterByNone : public TVyNormalBaseSorter {
 public:
  using TVyNormalBaseSorter::TVyNormalBaseSorter;

 protected:
  TAvoidanceLevel AvoidanceLevel() const override;
  void LayerSort(TSqInOutTreeNode& node, TPoint2D startPt, TPoint2D endPt, TLayerKind kind) override;
  TResult GetResult() override;
};

}  // namespace dravik::sequence
