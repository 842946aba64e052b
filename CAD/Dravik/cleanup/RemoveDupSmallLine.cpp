#include "CAD/Dravik/cleanup/RemoveDupSmallLine.h"

#include <algorithm>

#include "host/kernel/CurveCleanup.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/kernel/ZorShapes.h"

namespace dravik::cleanup {

namespace {

/// Vertices this close are one (mm).
constexpr double kCompressTolerance = 0.0001;
/// A narrower step at the foot of a spike is closed by moving a vertex, not with a segment of its own (mm).
constexpr double kSnapDistance = 0.1;
/// The sine of a turn that is only a rounding error.
constexpr double kNoTurn = 1e-12;
/// Closing a spike changes the segment before it, and a spike is up to three segments long.
constexpr int kReach = 3;

using TVertices = std::vector<TZorPolyPoint>;
using TCubics = std::vector<TBezierSegment2D>;

/// The segment at an index that wraps, if it is straight.
std::optional<TLine2D> StraightAt(const TVertices& vertices, int index) {
  const TZorPolyPoint& start = vertices[Wrap(index, CountOf(vertices))];
  const TZorLwPolySegment segment{start.Point, vertices[Wrap(index + 1, CountOf(vertices))].Point, start.Bulge};
  return segment.IsLine() ? std::optional(segment.Line()) : std::nullopt;
}

std::optional<TLine2D> StraightAt(const TCubics& cubics, int index) {
  const TBezierSegment2D& cubic = cubics[Wrap(index, CountOf(cubics))];
  return cubic.IsLinear() ? std::optional(TLine2D{cubic.StartPt, cubic.EndPt}) : std::nullopt;
}

/// Erases `count` items from `first` on, across the seam, and answers the new index of the item that followed them.
template <class TItem>
int EraseWrapping(std::vector<TItem>& items, int first, int count) {
  for (; count > 0; --count) {
    first = Wrap(first, CountOf(items));
    items.erase(items.begin() + first);
  }
  return Wrap(first, CountOf(items));
}

/// Lets the contour run along the longer leg, once the cap between the vertices `start` and `end` has gone.
void DeletePolyConVex(TVertices& vertices, int start, int end, const TLine2D& firstLeg, const TLine2D& secondLeg) {
  const bool isSecondLonger = secondLeg.Length() > firstLeg.Length();
  const int shortFoot = isSecondLonger ? start : end;
  const TNearestPoint onLongLeg = (isSecondLonger ? secondLeg : firstLeg).GetClosedPointTo(vertices[shortFoot].Point);
  if (onLongLeg.Distance < kSnapDistance && StraightAt(vertices, isSecondLonger ? start - 1 : end)) {
    vertices[shortFoot].Point = onLongLeg.Point;
  } else {
    vertices.insert(vertices.begin() + start + 1, {onLongLeg.Point});
  }
}

/// Both answer whether they closed the spike whose first leg is the segment `index`.
bool CloseSpike(TVertices& vertices, int index, int span, const TLine2D& firstLeg, const TLine2D& secondLeg) {
  const int end = EraseWrapping(vertices, index + 1, span);
  if (span > 1) DeletePolyConVex(vertices, Wrap(end - 1, CountOf(vertices)), end, firstLeg, secondLeg);
  return true;
}

bool CloseSpike(TCubics& cubics, int index, int span, const TLine2D& firstLeg, const TLine2D& secondLeg) {
  const TPoint2D start = firstLeg.StartPt;
  const TNearestPoint foot = secondLeg.GetClosedPointTo(start);
  // A hairpin whose foot is its own tip would be replaced by itself.
  if (secondLeg.Length() <= firstLeg.Length() || foot.Point.Equals(firstLeg.EndPt)) return false;
  const int second = EraseWrapping(cubics, index, span);
  const bool snaps = foot.Distance < kSnapDistance;
  cubics[second] = TBezierSegment2D::Straight(snaps ? start : foot.Point, secondLeg.EndPt);
  if (!snaps) cubics.insert(cubics.begin() + second, TBezierSegment2D::Straight(start, foot.Point));
  return true;
}

double SineOfTurn(const TLine2D& from, const TLine2D& to) { return from.GetDirection().CrossMul(to.GetDirection()); }

}  // namespace

TRemoveDupSmallLine::TRemoveDupSmallLine(double tolerance, double lineMaxLength, double parallelAngle)
    : Ftolerance(tolerance), FLineMaxLength(lineMaxLength), FParallelAngleOffset(DegToRad(parallelAngle)) {}

TShapeChanges TRemoveDupSmallLine::RemoveSmallLine(const TZorShapes& shapes) const {
  TShapeChanges changes;
  for (TCurvePtr curve : shapes.LiveCurves()) {
    if (!curve->GetIsClosed()) continue;
    const auto replaceBy = [&](const TCurvePtr& replacement) {
      if (!replacement) return;
      changes.Deleted.push_back(std::exchange(curve, replacement));
      changes.Added.push_back(replacement);
    };
    replaceBy(RemoveCompressPoint(*curve, kCompressTolerance));
    replaceBy(WithoutSpikes(curve));
  }
  return changes;
}

TCurvePtr TRemoveDupSmallLine::WithoutSpikes(const TCurvePtr& curve) const {
  TCurvePtr result;
  if (const auto polyline = As<TZorLwPolyline>(curve)) {
    if (TVertices vertices = polyline->Points(); RemoveSpikes(vertices, curve->IsClockwise())) {
      result = CloneOf(curve);
      As<TZorLwPolyline>(result)->SetPoints(std::move(vertices));
    }
  } else if (const auto bezier = As<TZorPolyBezier>(curve)) {
    if (TCubics cubics = bezier->Segments(); RemoveSpikes(cubics, curve->IsClockwise())) {
      result = CloneOf(curve);
      As<TZorPolyBezier>(result)->SetSegments(std::move(cubics));
    }
  }
  // A narrow slot passes for a spike as a whole, but it is a contour and must still be cut.
  if (!result || !fGreat(std::abs(result->Area()), std::abs(curve->Area()) / 2)) return nullptr;
  result->AssignPlaces(*curve);
  return result;
}

template <class TItem>
bool TRemoveDupSmallLine::RemoveSpikes(std::vector<TItem>& contour, bool isClockwise) const {
  bool isChanged = false;
  for (int i = 0; i < CountOf(contour) && CountOf(contour) >= 3;) {
    const bool reachesSeam = i + kReach >= CountOf(contour);
    const auto spike = SpikeAt(contour, i, isClockwise);
    if (spike && CloseSpike(contour, i, spike->Span, spike->FirstLeg, spike->SecondLeg)) {
      isChanged = true;
      i = reachesSeam ? 0 : std::max(i - kReach, 0);
    } else {
      ++i;
    }
  }
  return isChanged;
}

template <class TItem>
auto TRemoveDupSmallLine::SpikeAt(const std::vector<TItem>& contour, int index, bool isClockwise) const
    -> std::optional<TSpike> {
  const auto first = StraightAt(contour, index);
  const auto second = StraightAt(contour, index + 1);
  if (!first || !second) return std::nullopt;
  if (CheckIsConvex(*first, {first->EndPt, second->StartPt}, *second, isClockwise)) return TSpike{*first, *second, 1};
  const auto third = StraightAt(contour, index + 2);
  if (third && CheckIsConvex(*first, *second, *third, isClockwise)) return TSpike{*first, *third, 2};
  return std::nullopt;
}

bool TRemoveDupSmallLine::CheckIsConvex(const TLine2D& firstLeg, const TLine2D& middle, const TLine2D& secondLeg,
                                        bool isClockwise) const {
  const double shorterLeg = std::min(firstLeg.Length(), secondLeg.Length());
  if (middle.Length() > Ftolerance || shorterLeg > FLineMaxLength || fEqual(shorterLeg, 0)) return false;
  if (!(std::abs(std::abs(firstLeg.Angle() - secondLeg.Angle()) - kPi) < FParallelAngleOffset)) return false;

  const auto turnsWithContour = [&](const TLine2D& from, const TLine2D& to) {
    return (isClockwise ? -SineOfTurn(from, to) : SineOfTurn(from, to)) >= -kNoTurn;
  };
  if (fEqual(middle.Length(), 0)) return turnsWithContour(firstLeg, secondLeg);
  return turnsWithContour(firstLeg, middle) && turnsWithContour(middle, secondLeg);
}

}  // namespace dravik::cleanup
