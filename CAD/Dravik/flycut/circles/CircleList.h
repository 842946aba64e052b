#pragma once

#include <unordered_map>

#include "CAD/Dravik/flycut/circles/FlyObstacles.h"

namespace dravik {
class TShapeSwap;
}

namespace dravik::flycut {

struct TCircleConnection;

using TCircles = std::vector<TCirclePtr>;

/// The curve of the drawing that a circle stands for, and its place in the drawing order.
struct TCircleSource {
  TCurvePtr Curve;
  int Order = 0;
};
using TCircleSources = std::unordered_map<const TZorCircle*, TCircleSource>;

/// Links circles that are in cutting order into fly-cut chains: circle, flight, circle, ..., circle.
/// Call BuildResult once, then Commit. The circles given are never changed: the chains hold copies.
class TCircleList {
 public:
  /// With `checkValid` every flight must miss `holes`, which the circles join as they are cut, and must turn gently.
  TCircleList(TCircles circles, bool reserveMicon, bool checkValid, TFlyObstacles& holes);

  /// Answers whether any circle is left to cut.
  bool BuildResult(const TCircleSources& sources);
  /// Some chain has more than one circle.
  bool HasFlight() const;
  /// Puts an insert for each chain, or the copy of a lone circle, in the place of its last source.
  void Commit(TShapeSwap& swap) const;

  /// The first valid flight from the cut start of `a` to that of `b`: a line, a smooth Bezier, two arcs with a line,
  /// or a connector. Null when there is none; where the line fits, nothing else is tried.
  TCurvePtr CalcConnect(const TZorCircle& a, const TZorCircle& b) const;
  /// Neither where `flight` leaves `a` nor where it reaches `b` does the path turn too sharply for the machine.
  bool TransLineCamValid(const TZorCircle& a, const TZorCircle& b, const TZorCurve& flight) const;

 private:
  /// Where the cut of a circle ends, seen from the point where the tangent to the next circle leaves it.
  enum class TCutEnd {
    AtTangent,
    HalfTurnAway,
    /// More than half a turn before it.
    Pending,
  };
  struct TLink {
    TCurvePtr Flight;
    TCirclePtr Circle;
    TCutEnd CutEnd = TCutEnd::AtTangent;
  };
  struct TChain {
    bool IsLone() const { return Path.size() == 1; }
    TCirclePtr LastCircle() const;

    TZorShapeList Path;
    std::vector<TCircleSource> Sources;
    /// How many obstacles there were before its first circle.
    int EarlierHoles = 0;
    TCutEnd CutEnd = TCutEnd::AtTangent;
  };

  void RemoveOverlap();
  void AddHole(const TCirclePtr& circle);
  void AddFirst(const TZorCircle& circle, const TCircleSource& source);
  void AddToBlock(TChain& chain, const TCirclePtr& copy, const TCircleSource& source) const;
  /// Appends circle `index` to the last chain, if it can be reached from there.
  bool Extend(int index, const TCircleSource& source);
  TLink CalcLink(const TZorCircle& from, TCutEnd cutEnd, const TCircleConnection& tangent, int index) const;
  void AttachLoneCircles();
  bool Attach(TChain& chain, const TChain& lone);

  /// From the cut start of `a` along the tangent, and on along the arc of `b` up to its cut start. Null when that is
  /// not valid.
  TCurvePtr CalcConnect1(const TZorCircle& a, const TZorCircle& b, const TLine2D& line, const TArc2D& arc) const;
  /// `flight` if it passes both checks, else null.
  TCurvePtr IfValid(const TZorCircle& a, const TZorCircle& b, TCurvePtr flight) const;
  bool CrossWithHoles(const TCurvePtr& flight) const;

  TCircles FCircles;
  bool FReserveMicon;
  bool FCheckValid;
  TFlyObstacles& FHoleRTree;
  /// When set, only so many of the obstacles count: the others are cut after the flight that is being tried.
  std::optional<int> FHoleLimit;
  std::vector<TChain> FOrderedShapeLists;
};

}  // namespace dravik::flycut
