/*
 * Tests island curves against each other in pairs and records where they cross. Calc picks the
 * pairs by their boxes, CrossPair intersects each pair and drops meetings at shared ends, and
 * Accept merges crossings that lie close together. Accepted crossings go to the two curves as
 * parameters and to the calculator as points, with curves named by their index in the list, so the
 * results fit only that list in that order.
 */
#include "CAD/Dravik/commonline/generator/IslCurve.h"

#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "host/cutpath/CutPoints.h"
#include "host/kernel/Intersection.h"

namespace dravik::commonline {
namespace {

constexpr double kTouchTol = 0.1;
/// Curves that leave a shared end almost together seem to cross up to this far from it.
constexpr double kSharedEndReach = 1.5;
constexpr double kMergeDistance = 3.0;

// Either the point lies on an end of both curves, or the curves share an end less than 1.5 away.
// With a shared end at (0, 0), a crossing at (1.2, 0) is dropped and one at (1.6, 0) counts.
bool IsEndPointTouch(const TZorCurve& a, const TZorCurve& b, TPoint2D point) {
  if (EndsAt(a, point, kTouchTol) && EndsAt(b, point, kTouchTol)) return true;
  const auto isSharedNearby = [&](TPoint2D end) {
    return EndsAt(b, end, kTouchTol) && end.DistanceTo(point) < kSharedEndReach;
  };
  return isSharedNearby(a.GetStartPoint()) || isSharedNearby(a.GetEndPoint());
}

}  // namespace

void TIslCurveCrossCalculator::Calc(TIslCurveList& islCurves) {
  *this = {};
  const auto boxes = TBoxIndex::Of(islCurves, [](const TIslCurve& curve) { return curve.FCurve->GetBoundBox(); });
  for (int index = 0; index < CountOf(islCurves); ++index) {
    for (const int other : boxes.Search(boxes.Box(index), kTouchTol)) {
      // Takes each pair once and keeps a curve from being tested against itself.
      if (other > index) CrossPair(islCurves, index, other);
    }
  }
}

void TIslCurveCrossCalculator::CrossPair(TIslCurveList& islCurves, int indexA, int indexB) {
  TIslCurve& a = islCurves[indexA];
  TIslCurve& b = islCurves[indexB];
  const std::vector<TCrossing> crossings = TZorCurveIntersects::CheckIntersect(*a.FCurve, *b.FCurve);
  // The order matters, as Accept keeps whichever of two close crossings it sees first: here, the
  // later one in the list.
  for (auto crossing = crossings.rbegin(); crossing != crossings.rend(); ++crossing) {
    if (IsEndPointTouch(*a.FCurve, *b.FCurve, crossing->Point)) continue;
    if (!Accept({indexA, indexB, crossing->ParamA, crossing->ParamB, crossing->Point})) continue;
    a.FCrossParams.push_back(crossing->ParamA);
    b.FCrossParams.push_back(crossing->ParamB);
  }
}

bool TIslCurveCrossCalculator::Accept(const TIslCurveCrossPt& crossing) {
  for (const int index : FCrossPtIndex.Search(crossing.CrossPt, kMergeDistance)) {
    const TPoint2D earlier = FCrossPts[index].CrossPt;
    // The index searches by boxes, so it can also answer points near the corners. One that is off
    // by (2.5, 2.5) is about 3.54 away and does not merge.
    if (earlier.DistanceTo(crossing.CrossPt) >= kMergeDistance) continue;
    // The entry exists, because each point in FCrossPts got one under its own key when it was
    // accepted.
    std::vector<int>& curves = FCrossCurvesDict.at(GetIntPointC(earlier));
    AddOnce(curves, crossing.CurveA);
    AddOnce(curves, crossing.CurveB);
    return false;
  }
  FCrossPts.push_back(crossing);
  FCrossPtIndex.Add(TRect2D::Around(crossing.CrossPt));
  FCrossCurvesDict[GetIntPointC(crossing.CrossPt)] = {crossing.CurveA, crossing.CurveB};
  return true;
}

}  // namespace dravik::commonline
