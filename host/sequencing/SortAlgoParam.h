#pragma once

#include <cstdint>
#include <functional>

#include "host/geometry/VPolyline2D.h"

namespace dravik {

/// The direction in which an order advances. The tour calculator reads only the axis.
enum class TDir : std::uint8_t { Free = 0, MinusX = 1, PlusX = 2, PlusY = 3, MinusY = 4 };

/// The settings of one call of a calculator. What it points to is the caller's and must outlive that call.
struct TSortAlgoParam {
  /// Where the head stands.
  TPoint2D StartPt;
  /// Where it goes afterwards; counts only with EndPtValid.
  TPoint2D EndPt;
  /// Closed contours may get a new start, and open ones be turned round, as far as each element allows.
  bool CanChangeStartPt = false;
  bool CanChangeLineStartPt = false;
  /// Adds nothing to the two above: an open element tells whether it may turn, and a closed one never may.
  bool CanReverse = false;
  /// A free tour begins with the element nearest to StartPt, even where another would make it shorter.
  bool StartCutPosImportant = false;
  bool EndPtValid = false;

  /// These five travel with the record for the sorters; no calculator depends on them.
  bool BaseBack = false;
  bool SideFront = false;
  bool InCommon = false;
  bool GroupInOutTest = false;
  int SPtType = 0;

  /// 0: no avoidance. 1: it may move starts. 2: it may also change the order.
  std::uint8_t AvoidanceLevel = 0;
  /// The head may travel over a cut contour whose width and height are both below this.
  double AvoidanceMinLen = 0;
  /// The sheet, then one loop for each area that is already cut and that the avoidance keeps clear of.
  const TVHPolygon* OuterBound = nullptr;

  /// Told now and then, by a tour through thousands of elements only, which share of that tour is done (0 to 1).
  /// A caller that shows the progress of a whole sort maps it into the share of the level.
  std::function<void(double fraction)> Progress;

  /// Cuts the sheet strip by strip, each in the calculator's own order. The strip calculator always does.
  bool DoGrid = false;
  /// The strips are rows; otherwise columns.
  bool GridIsHorizontal = false;
  /// The width of a strip.
  double GridRegionGap = 100;
  /// Above 0, each strip is divided into cells of this length.
  double GridDivideGap = 0;
  /// Every other strip runs backwards.
  bool GridIsSnake = true;
  /// Cut-up lines are cut within their strips; otherwise after the last one.
  bool GridWithCutup = false;

  /// The cut-up calculator cuts the class with the highest priority first.
  int NormalPriority = 0;
  int InnerCutupPriority = 0;
  int OuterCutupPriority = 0;

  /// Starts that may move are chosen for the shortest travel over the whole order. Otherwise each contour simply
  /// starts nearest to the head. The sorters always set it.
  bool OptimizeStartPts = true;
  /// The tour also tries the links between outlines that face each other, however far apart their starts are.
  bool OptimizeByThiessen = false;
  TDir Dir = TDir::Free;
  /// The tour keeps the centres of successive elements at least this far apart, where it can.
  double HeatSkipDist = 0;
  /// Elements whose positions differ by no more than this stand in one column of a sweep, or on one ring.
  double Tol = 1;
  bool IsClockwise = false;
  /// The polar calculator goes round each ring by angle; otherwise to the nearest element next.
  bool IsPolarOrder = false;
  int HeatRowCount = 1;
  int HeatColCount = 1;
  int DispersionDegree = 2;
  /// The outlines of the parts: a cut-up line within one of them is an inner one.
  const TVPolyline2DList* InnerBounds = nullptr;
  /// The elements are the inner contours of one part, so the areas of the outer bound do not concern them.
  bool InPart = false;

  void SetDefault() { *this = {}; }
};

}  // namespace dravik
