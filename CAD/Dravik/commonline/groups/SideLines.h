#pragma once

#include "CAD/Dravik/commonline/groups/CommonResult.h"
#include "host/types/Line2D.h"

namespace dravik::commonline::groups {

/// A side of a curve's box. The top is the side of minimum y.
enum class TCommonSide { csLeft, csRight, csTop, csBottom };

/// A straight run of a curve that lies on a side of the curve's box.
struct TSideLine {
  TRefShape RefInfo;
  TCommonSide Side;
  double ParamFrom;
  double ParamTo;
  /// In the direction of the curve.
  TLine2D Line;
  double Length;

  TSideLine(TRefShape refInfo, TCommonSide side, double paramFrom, double paramTo);

  /// Takes in `next` if that continues this run, and answers whether it does.
  bool ConnectLine(const TSideLine& next);
  /// The two sides face each other.
  bool MatchSide(const TSideLine& other) const;
  bool IsVertical() const { return Side == TCommonSide::csLeft || Side == TCommonSide::csRight; }
};

/// The stretch of a side line that it shares with another.
struct TMatchSide {
  TSideLine SideLine;
  /// Ascending fractions of the line.
  double LineStart = 0;
  double LineEnd = 0;
  /// The same as ascending parameters of the curve, once CalcCurveParams has run.
  double CurveStart = 0;
  double CurveEnd = 0;

  const TRefShape& Ref() const { return SideLine.RefInfo; }
  TLine2D Stretch() const { return {SideLine.Line.EvalPoint(LineStart), SideLine.Line.EvalPoint(LineEnd)}; }
  void CalcCurveParams();
};

struct TMatchSideCouple {
  TMatchSide SideA;
  TMatchSide SideB;
  /// From side A across to side B.
  TPoint2D Offset;
};

using TMatchList = std::vector<TMatchSideCouple>;

/// The side lines of a set of curves: search them, then ask for the couples.
class TSideLineList {
 public:
  /// Side lines and shared stretches shorter than this (mm) are not worth a common cut.
  static constexpr double kMinLength = 5.0;

  /// Only polylines and poly-Beziers have side lines. Those of one curve stand together, the longest first.
  void SearchSideLines(const TRefShapes& refs);
  const std::vector<TSideLine>& Items() const { return FItems; }

  /// The overlapping, opposite side lines of different curves that lie at most `distance` apart. Side A is the earlier
  /// of the two in the list; the couples ascend by it, and descend by side B.
  TMatchList FindMatches(double distance) const;

  /// How far a side may be from horizontal or vertical, and from the box.
  double LineTolerance = 0.01;

 private:
  std::vector<TSideLine> SideLinesOf(const TRefShape& ref) const;

  std::vector<TSideLine> FItems;
};

}  // namespace dravik::commonline::groups
