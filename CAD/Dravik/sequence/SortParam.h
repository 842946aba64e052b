#pragma once

#include <string>
#include <vector>

#include "CAD/Dravik/sequence/SortStyle.h"
#include "host/kernel/Handles.h"
#include "host/runtime/Fields.h"

namespace dravik::sequence {

/// The options of the sequence dialog, and the parameter of the sort commands. Those use the fields for the outer order
/// on every level; the inner ones, the range, the avoidance and the priorities only travel with the record.
struct TSortParam {
  // Range
  bool ApplyAll = false;
  std::vector<TPortionPtr>* SortPlates = nullptr;
  int CheckNum = 3;

  // Styles, each one of TSortStyle, and starts
  int OuterSortType = TSortStyle::Tour;
  int InterSortType = TSortStyle::Tour;
  /// Closed contours may get a new start.
  bool OuterSortStartPt = false;
  bool InterSortStartPt = false;
  /// Where starts may move, open contours may also be cut from their other end.
  bool OuterCanReverse = false;
  bool InterCanReverse = false;
  /// Other than 0: no avoidance, and no second choice of starts.
  int OuterSPtType = 0;
  int InnerSPtType = 0;
  /// The tour is free (0), or advances along x (1) or along y (2).
  int OuterAIFixDir = 0;
  bool CheckFlange = false;

  // Strips
  bool RegionDivide = false;
  bool InnerRegionDivide = false;
  bool GridIsVertical = false;
  bool InnerGridIsVertical = false;
  double GridRegionGap = 10;
  double InnerGridRegionGap = 10;
  bool GridIsSnake = false;
  bool InnerGridIsSnake = false;
  bool GridDivide = false;
  bool InnerGridDivide = false;
  bool CutUpApplyGrid = false;

  // The heat style: with HeatType 0 a tour that skips HeatSkipDist, otherwise hops between fields
  int HeatType = 0;
  int InnerHeatType = 0;
  double HeatSkipDist = 0;
  double InnerHeatSkipDist = 0;
  int HeatDistributedRowNum = 1;
  int InnerHeatDistributedRowNum = 1;
  int HeatDistributedColNum = 1;
  int InnerHeatDistributedColNum = 1;
  int HeatDistributedDegree = 2;
  int InnerHeatDistributedDegree = 2;

  // Tiny parts: with FindTinyStyle 0 the smallest class of sizes, otherwise what is within the limits
  bool TinyFirst = false;
  bool InnerTinyFirst = false;
  int FindTinyStyle = 0;
  int InnerFindTinyStyle = 0;
  double TinyMaxWidth = 10;
  double InnerTinyMaxWidth = 10;
  double TinyMaxHeight = 10;
  double InnerTinyMaxHeight = 10;

  // Avoidance and cut-up lines
  bool OuterBaseBack = false;
  bool OuterSideFront = false;
  bool OuterAvoidance = true;
  bool InnerAvoidance = true;
  double InnerAvoidanceMinLen = 10;
  int NormalPriority = 2;
  int InnerSkeletonPriority = 1;
  int OuterSkeletonPriority = 1;

  // Beside the order
  /// Tells outlines from holes anew; with OutmostDemand the outermost contours are holes.
  bool ChangeFill = false;
  bool OutmostDemand = false;
  /// Checks the leads afterwards; with AutoTest only marking the faulty ones.
  bool CheckLeadline = false;
  bool AutoTest = false;
  std::string FileName{};
  std::string ResultStr{};

  DRAVIK_FIELDS(ApplyAll, SortPlates, CheckNum, OuterSortType, InterSortType, OuterSortStartPt, InterSortStartPt,
                OuterCanReverse, InterCanReverse, OuterSPtType, InnerSPtType, OuterAIFixDir, CheckFlange, RegionDivide,
                InnerRegionDivide, GridIsVertical, InnerGridIsVertical, AsLength(GridRegionGap),
                AsLength(InnerGridRegionGap), GridIsSnake, InnerGridIsSnake, GridDivide, InnerGridDivide,
                CutUpApplyGrid, HeatType, InnerHeatType, AsLength(HeatSkipDist), AsLength(InnerHeatSkipDist),
                HeatDistributedRowNum, InnerHeatDistributedRowNum, HeatDistributedColNum, InnerHeatDistributedColNum,
                HeatDistributedDegree, InnerHeatDistributedDegree, TinyFirst, InnerTinyFirst, FindTinyStyle,
                InnerFindTinyStyle, AsLength(TinyMaxWidth), AsLength(InnerTinyMaxWidth), AsLength(TinyMaxHeight),
                AsLength(InnerTinyMaxHeight), OuterBaseBack, OuterSideFront, OuterAvoidance, InnerAvoidance,
                AsLength(InnerAvoidanceMinLen), NormalPriority, InnerSkeletonPriority, OuterSkeletonPriority,
                ChangeFill, OutmostDemand, CheckLeadline, AutoTest, FileName, ResultStr)

  /// Leaves SortPlates alone.
  void SetDefault() { *this = {.SortPlates = SortPlates}; }
  /// Adapts the directions and the sizes to a drawing that is turned by 90 degrees.
  void Rotate90();
};

}  // namespace dravik::sequence
