#include "CAD/Dravik/shaping/Scissors.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "CAD/Dravik/shaping/SplitCurve.h"
#include "host/kernel/CurveChain.h"
#include "host/kernel/Intersection.h"
#include "host/kernel/ZorPolyCurve.h"

namespace dravik::shaping {
namespace {

using TLineCrossing = TZorLineShapeIntersect;
using TLineCrossings = std::vector<TLineCrossing>;

/// Arcs that are joined to a poly-Bezier become cubics, which stray from them by less than this.
constexpr double kJoinDrift = TZorPolyCurve::kWeldDistance;

TPoint2D PointOf(const TLineCrossing& crossing) { return crossing.Shape->PointAtParam(crossing.ParamOnShape); }

/// How far along the contour the bend of a way that leaves along the line is read.
constexpr double kBendProbe = 0.01;
/// A way that leaves along the line but bends off it counts as turned this much to that side.
constexpr double kBendAngle = 1e-4;
/// Nearer to the line than this, the way goes on along it.
constexpr double kStraightness = 1e-10;

/// The direction in which the contour leaves the crossing's point, forward or back. Where it leaves along `line`, as it
/// does where it touches a hole, it is turned a little to the side to which the contour bends away: the line then runs
/// on the material's side of it.
TPoint2D Departure(const TLineCrossing& crossing, bool forward, TPoint2D line) {
  const TZorCurve& contour = *crossing.Shape;
  const TPoint2D tangent =
      forward ? contour.TangentAfter(crossing.ParamOnShape) : -contour.TangentBefore(crossing.ParamOnShape);
  if (!fEqual(tangent.CrossMul(line), 0)) return tangent;
  const TPoint2D further =
      contour.PointAtParam(contour.ParamAtLength(forward ? kBendProbe : -kBendProbe, crossing.ParamOnShape));
  const double side = tangent.CrossMul(further - PointOf(crossing));
  if (std::abs(side) <= kStraightness) return tangent;
  return tangent.RotateBy(side > 0 ? kBendAngle : -kBendAngle);
}

/// Whether `direction` leads from the crossing into the area that the contour has beside it there.
bool LeadsInside(const TLineCrossing& crossing, TPoint2D direction) {
  TPoint2D first = Departure(crossing, true, direction);
  TPoint2D last = Departure(crossing, false, direction);
  if (crossing.Shape->IsClockwise()) std::swap(first, last);
  const double turn = direction.AngleFrom(first);
  return fGreat(turn, 0) && fSmall(turn, last.AngleFrom(first));
}

/// In order along the line. A contour passes each point of a slit twice: there the pass by which the line leaves the
/// area comes before the one by which it enters again.
TLineCrossings CrossingsOf(const TCurveList& curves, const TLine2D& line) {
  TZorLineShapeIntersects found;
  found.CheckIntersect(curves, line);
  TLineCrossings crossings = std::move(found.Items);
  const auto rank = [ahead = line.GetDirection()](const TLineCrossing& crossing) {
    return LeadsInside(crossing, ahead) - LeadsInside(crossing, -ahead);
  };
  for (auto first = crossings.begin(); first != crossings.end();) {
    const auto last = std::find_if(first + 1, crossings.end(), [&](const TLineCrossing& other) {
      return other.Shape != first->Shape || !PointOf(other).Equals(PointOf(*first));
    });
    std::ranges::stable_sort(first, last, {}, rank);
    first = last;
  }
  return crossings;
}

/// The two sides of the chord between two crossings of one contour, each closed by it; empty when it has not two.
TCurveList SidesOfChord(const TLineCrossing& a, const TLineCrossing& b) {
  const TCurvePtr first = GetSplitCurve(*a.Shape, a.ParamOnShape, b.ParamOnShape, true);
  const TCurvePtr second = GetSplitCurve(*a.Shape, b.ParamOnShape, a.ParamOnShape, true);
  return first && second ? TCurveList{first, second} : TCurveList{};
}

/// Whether the line goes on to cut the first of the two sides of the chord that ends at crossing `i`: the side that
/// holds its next chord through material. A point of a slit lies on both sides, so the next crossing may not tell;
/// without such a chord, it is the side that holds that crossing by parameter.
bool GoesOnInFirst(const TCurveList& sides, const TLineCrossings& crossings, int i) {
  for (int next = i + 1; next + 1 < CountOf(crossings); ++next) {
    const TPoint2D middle = TLine2D{PointOf(crossings[next]), PointOf(crossings[next + 1])}.MidPoint();
    for (const int side : {0, 1}) {
      if (sides[side]->RelationWithPoint(middle) == TPointRelation::Inside) return side == 0;
    }
  }
  return TWay{crossings[i - 1].ParamOnShape, crossings[i].ParamOnShape}.Holds(crossings[i + 1].ParamOnShape);
}

/// One contour that runs round the outer one, along the line to the hole, round that and back the same way. It has
/// the attributes of the outer one. Null when either has no extent.
TCurvePtr ConnectTwoShapes(const TLineCrossing& outer, const TLineCrossing& hole) {
  const TChainLink outerLoop{GetSplitCurve(*outer.Shape, outer.ParamOnShape, outer.ParamOnShape, false)};
  const TChainLink holeLoop{GetSplitCurve(*hole.Shape, hole.ParamOnShape, hole.ParamOnShape, false),
                            outer.Shape->IsClockwise() == hole.Shape->IsClockwise()};
  return outerLoop.Curve && holeLoop.Curve ? JoinLinks({outerLoop, holeLoop}, true, outerLoop) : nullptr;
}

/// Walks the line through one part. It joins each hole that it meets into the contour before it, and splits that
/// contour where the line passes from a joined hole to the outline.
class TPartWalk {
 public:
  TPartWalk(const THoleCurves& group, const TLine2D& line, TSnipResult& result)
      : FOutline(group.OutLine), FContours{group.OutLine}, FHoles(group.InsideLines), FLine(line), FResult(result) {}

  void Run() {
    TLineCrossings crossings = Crossings();
    if (!crossings.empty() && crossings.front().Shape != FOutline && crossings.back().Shape == FOutline) {
      FLine = FLine.Reversed();
      crossings = Crossings();
    }
    PassOverTouchedHoles(crossings);
    for (int i = 1; i < CountOf(crossings); ++i) {
      if (!Treat(crossings[i - 1], crossings[i])) continue;
      if (i + 1 == CountOf(crossings)) return;
      GoOnFrom(crossings[i], crossings[i + 1]);
      crossings = Crossings();
      i = 0;
    }
  }

  /// What has become of the outline.
  const TCurveList& Contours() const { return FContours; }
  /// The walk has passed a chord from outline to outline, which it leaves uncut.
  bool HasPlainChord() const { return FHasPlainChord; }

 private:
  TLineCrossings Crossings() const {
    TCurveList curves = FHoles.ToArray();
    curves.insert(curves.begin(), FContours.begin(), FContours.end());
    return CrossingsOf(curves, FLine);
  }

  /// A hole that the line only touches on its way stays whole. Joined, it would leave no crossing to cut on from.
  void PassOverTouchedHoles(TLineCrossings& crossings) {
    std::unordered_map<TCurvePtr, int> counts;
    for (const TLineCrossing& crossing : crossings) ++counts[crossing.Shape];
    for (int i = CountOf(crossings) - 2; i > 0; --i) {
      if (counts[crossings[i].Shape] == 1 && FHoles.Remove(crossings[i].Shape)) crossings.erase(crossings.begin() + i);
    }
  }

  /// Shortens the line to begin just before `next`, so that this crossing is found again on the changed contour.
  void GoOnFrom(const TLineCrossing& done, const TLineCrossing& next) {
    const double margin = std::min(FLine.ParamOfLength(kJoinDrift), (next.ParamOnLine - done.ParamOnLine) / 2);
    FLine.StartPt = FLine.EvalPoint(next.ParamOnLine - margin);
  }

  /// Answers whether the stretch between two neighbouring crossings has changed the contours.
  bool Treat(const TLineCrossing& a, const TLineCrossing& b) {
    const bool startsAtHole = FHoles.Contains(a.Shape);
    if (startsAtHole != FHoles.Contains(b.Shape)) return startsAtHole ? Connect(b, a) : Connect(a, b);
    if (!FOutline->IsOn(PointOf(b), kJoinDrift)) return false;
    if (FOutline->IsOn(PointOf(a), kJoinDrift)) {
      FHasPlainChord = true;
      return false;
    }
    return !startsAtHole && a.Shape == b.Shape && a.Shape != FOutline && Split(a, b);
  }

  bool Connect(const TLineCrossing& outer, const TLineCrossing& hole) {
    const TCurvePtr joined = ConnectTwoShapes(outer, hole);
    if (!joined) return false;
    Replace(outer.Shape, {joined});
    FHoles.Remove(hole.Shape);
    FResult.Sources.push_back(hole.Shape);
    return true;
  }

  bool Split(const TLineCrossing& a, const TLineCrossing& b) {
    const TCurveList sides = SidesOfChord(a, b);
    if (sides.empty()) return false;
    Replace(a.Shape, sides);
    FResult.Chords.push_back({PointOf(a), PointOf(b)});
    return true;
  }

  void Replace(const TCurvePtr& contour, const TCurveList& successors) {
    std::erase(FContours, contour);
    FContours.insert(FContours.end(), successors.begin(), successors.end());
  }

  TCurvePtr FOutline;
  TCurveList FContours;
  /// Those not yet joined.
  TCollection<TCurvePtr> FHoles;
  TLine2D FLine;
  TSnipResult& FResult;
  bool FHasPlainChord = false;
};

}  // namespace

TScissors::TScissors(TCurveList candidates, const TLine2D& line) : FCandidates(std::move(candidates)), FLine(line) {
  std::erase_if(FCandidates,
                [](const TCurvePtr& curve) { return !curve->GetIsClosed() || curve->GetChannelPort() == kMarkPort; });
}

TSnipResult TScissors::Snip() {
  TCollection<TCurvePtr> distinct;
  for (const TLineCrossing& crossing : CrossingsOf(FCandidates, FLine)) distinct.Add(crossing.Shape);
  const TCurveList crossed = distinct.ToArray();

  if (crossed.size() == 1) {
    // A lone contour keeps its direction in its pieces.
    if (DoSnip(crossed.front())) FResult.Sources = crossed;
    CheckPieces(crossed.front(), 0, 0);
  } else {
    THoleCurvesSelector selector;
    selector.CalcRelated(crossed, crossed);
    for (const THoleCurves& group : selector.Groups()) {
      const int sourcesBefore = CountOf(FResult.Sources);
      const int piecesBefore = CountOf(FResult.Pieces);
      DoConnectAndSnip(group);
      CheckPieces(group.OutLine, sourcesBefore, piecesBefore);
    }
  }
  return std::exchange(FResult, {});
}

void TScissors::CheckPieces(const TCurvePtr& area, int sourcesBefore, int piecesBefore) {
  const std::span pieces = std::span(FResult.Pieces).subspan(piecesBefore);
  if (pieces.empty()) return;
  double material = 0;
  double length = 0;
  for (const TCurvePtr& source : std::span(FResult.Sources).subspan(sourcesBefore)) {
    material += source == area ? std::abs(source->Area()) : -std::abs(source->Area());
    length += source->Length();
  }
  double made = 0;
  for (const TCurvePtr& piece : pieces) {
    made += std::abs(piece->Area());
    if (!IsSimpleContour(*piece)) FResult.IsSound = false;
  }
  // The joins of arcs to cubics may shift the outline by their drift.
  if (!fEqual(made, material, kJoinDrift * length)) FResult.IsSound = false;
}

bool TScissors::DoSnip(const TCurvePtr& contour) {
  // The last of them is the one that is still being cut.
  TCurveList pieces{contour};
  TLineCrossings crossings = CrossingsOf(pieces, FLine);
  for (int i = 1; i < CountOf(crossings); ++i) {
    const TLine2D chord{PointOf(crossings[i - 1]), PointOf(crossings[i])};
    if (pieces.back()->RelationWithPoint(chord.MidPoint()) != TPointRelation::Inside) continue;
    TCurveList sides = SidesOfChord(crossings[i - 1], crossings[i]);
    if (sides.empty()) continue;

    const bool goesOn = i + 1 < CountOf(crossings);
    if (goesOn && GoesOnInFirst(sides, crossings, i)) std::swap(sides.front(), sides.back());
    pieces.pop_back();
    pieces.insert(pieces.end(), sides.begin(), sides.end());
    FResult.Chords.push_back(chord);
    if (!goesOn) break;
    crossings = CrossingsOf({pieces.back()}, {chord.EndPt, FLine.EndPt});
    i = 0;
  }
  if (pieces.size() == 1) return false;
  FResult.Pieces.insert(FResult.Pieces.end(), pieces.begin(), pieces.end());
  return true;
}

void TScissors::DoConnectAndSnip(const THoleCurves& group) {
  TPartWalk walk(group, FLine, FResult);
  walk.Run();
  if (walk.Contours().front() == group.OutLine) {
    if (DoSnip(group.OutLine)) FResult.Sources.push_back(group.OutLine);
    return;
  }
  FResult.Sources.push_back(group.OutLine);
  for (const TCurvePtr& contour : walk.Contours()) {
    if (!walk.HasPlainChord() || !DoSnip(contour)) FResult.Pieces.push_back(contour);
  }
}

}  // namespace dravik::shaping
