#pragma once

#include <map>

#include "host/kernel/Handles.h"
#include "host/kernel/Technology.h"
#include "host/types/Line2D.h"

namespace dravik::flycut {

/// A shorter straight piece (mm) has no direction worth the name, and is passed over.
inline constexpr double kMinPieceLength = 0.001;

/// One straight piece of a source curve, turned to point into the upper half-plane.
struct TLinearSegment {
  TLine2D Line;
  /// Between -0.001 and π - 0.001, so that lines which are all but horizontal stay together.
  double LineAngle = 0;
  /// Where its infinite line lies: the x of a vertical piece, else the y at the reference location.
  double Intercept = 0;
  /// Null where sources and their ports do not matter.
  TCurvePtr RefCurve;
  /// With the parameters of Line.
  TZorMiconList MiconList;

  int Port() const;
  /// Reverses the line; each joint keeps its stretch.
  void ReverseLineParam();
};

/// One scan line: pieces on one line, none overlapping another, that are cut in one pass.
class TLinearSegmentList {
 public:
  explicit TLinearSegmentList(TLinearSegment first);

  const std::vector<TLinearSegment>& Pieces() const { return FPieces; }
  /// That of the piece which opened the line.
  double Intercept() const { return FIntercept; }

  void Add(TLinearSegment piece);
  /// Along this line, `line` shares more than a point with one of the pieces.
  bool CheckOverlap(const TLine2D& line) const;
  /// Turns and orders the pieces in the direction of the first one added.
  void SortByDM();

 private:
  double Along(TPoint2D point) const { return point.DotMul(FAngVec); }

  double FIntercept;
  TPoint2D FAngVec;
  std::vector<TLinearSegment> FPieces;
  /// From where to where along the line each piece lies.
  std::map<double, double> FExtents;
};

using TSegmentGroups = std::vector<TLinearSegmentList>;

/// The scan lines of one port and one direction, by ascending intercept.
struct TScanLineGroup {
  int Port = 0;
  double Angle = 0;
  TSegmentGroups Lines;
};

/// Gathers straight pieces and sorts them into scan lines.
class TLinearSegments {
 public:
  /// Intercepts are measured at x = `refLocation`.
  TLinearSegments(double angleTolerance, double interceptTolerance, double refLocation = 0)
      : FAngleTolerance(angleTolerance), FInterceptTolerance(interceptTolerance), FRefLocation(refLocation) {}

  /// A line shorter than kMinPieceLength adds nothing.
  void AddLine(TCurvePtr curve, const TLine2D& line, TZorMiconList joints = {});

  /// Uses the pieces up. The groups come by port and then by angle, and each line has its pieces in order.
  std::vector<TScanLineGroup> SortAndGroupSegments();

 private:
  void SortByAngleIntercept();
  bool Continues(const TLinearSegmentList& line, const TLinearSegment& piece) const;

  double FAngleTolerance;
  double FInterceptTolerance;
  double FRefLocation;
  std::vector<TLinearSegment> FPieces;
};

}  // namespace dravik::flycut
