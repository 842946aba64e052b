#pragma once

#include <cstddef>

#include "host/types/Point2D.h"

namespace dravik {

struct TVPolyline2D;

/// The settings of one run of the cut-path engine. Its layout is part of the engine's interface.
struct TCutParam {
  struct TCuts {
    double FOverCutLength = 0;
    double FLightDis = 0;
    bool FCloseLight = false;
    bool IsoOverCut = false;
    double FGapDis = 0;
    bool FIsTwoTermGap = false;
    bool FIsoFirst = false;
    bool FAllAfterForC = false;
    bool PlateAfter = false;
    bool FOneGap = false;
  };
  /// The engine only hands these back, with IZorCalculator::SortOriShape.
  struct TInnerSorts {
    bool InnerSort = false;
    int SortType = 0;
    bool ModifyInnerStart = false;
    int SPtType = 0;
    bool CanReverse = false;
    bool RegionDivide = false;
    bool GridVertical = false;
    double GridRegionGap = 0;
    bool GridIsSnake = false;
    bool GridDivide = false;
    int HeatUniformType = 0;
    double HeatSkipDist = 0;
    int HeatDistributedRowCount = 0;
    int HeatDistributedColCount = 0;
    int HeatDistributedDispersionDegree = 0;
    bool TinyFirst = false;
    int FindTinyStyle = 0;
    double TinyMaxWidth = 0;
    double TinyMaxHeight = 0;
  };
  struct TAlgParams {
    const TVPolyline2D* Plate = nullptr;
    double GapDist = 0;
    int FArrayDirection = 0;
    bool FIsArray = false;
    TPoint2D StartPt;
    TPoint2D FRefPt;
    bool FDeepEdit = false;
    bool FIsCoedgeBoth = false;
  };

  /// Each part is finished before the next begins.
  bool IsSinglePart = false;
  TCuts Cuts;
  TInnerSorts InnerSorts;
  TAlgParams AlgParams;

  void CreateEmpty() { *this = {}; }
};

static_assert(sizeof(TCutParam) == 200 && offsetof(TCutParam, InnerSorts) == 48 &&
              offsetof(TCutParam, AlgParams) == 136);

}  // namespace dravik
