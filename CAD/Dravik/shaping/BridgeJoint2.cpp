#include "CAD/Dravik/shaping/BridgeJoint2.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "CAD/Dravik/shaping/HoleCurves.h"
#include "CAD/Dravik/shaping/SplitCurve.h"
#include "host/kernel/CurveChain.h"
#include "host/kernel/ZorPolyBezier.h"

namespace dravik::shaping {
namespace {

using TLineCrossing = TBridgeJoint2::TLineCrossing;
using TLineCrossings = TBridgeJoint2::TLineCrossings;

constexpr double kStripOverhang = 10;
constexpr double kRecrossingMargin = 0.001;
constexpr double kStripTolerance = 0.001;

/// The parameters at which one edge of the strip meets the contours, next to the bridge's two ends.
struct TEdgeEnds {
  double NearA;
  double NearB;
};

/// Of the two crossings of an edge that are the neighbours of `end` on its contour, the nearer along that contour.
std::optional<double> FindNearestInters(const TLineCrossings& edgeCrossings, const TLineCrossing& end) {
  std::vector<double> params;
  for (const TLineCrossing& crossing : edgeCrossings) {
    if (crossing.Shape == end.Shape) params.push_back(crossing.ParamOnShape);
  }
  if (params.size() == 1) return params.front();
  std::ranges::sort(params);
  for (int i = 0; i < CountOf(params); ++i) {
    const TWay way{params[i], params[(i + 1) % params.size()]};
    if (!way.Holds(end.ParamOnShape)) continue;
    const double back = end.Shape->LengthBetween(way.From, end.ParamOnShape);
    const double ahead = end.Shape->LengthBetween(end.ParamOnShape, way.To);
    return fGreat(ahead, back) ? way.From : way.To;
  }
  return std::nullopt;
}

std::optional<TEdgeEnds> CalcInterRegion(const TLineCrossings& edgeCrossings, const TLineCrossing& a,
                                         const TLineCrossing& b) {
  const auto nearA = FindNearestInters(edgeCrossings, a);
  const auto nearB = FindNearestInters(edgeCrossings, b);
  if (!nearA || !nearB || (a.Shape == b.Shape && *nearA == *nearB)) return std::nullopt;
  return TEdgeEnds{*nearA, *nearB};
}

/// Whether the stretch that a bridge takes out of a contour at `end` lies within the strip. Where an edge of the strip
/// misses a corner that the line still crosses, that stretch reaches to some far side, and would be lost.
bool MouthLiesInStrip(const TLineCrossing& end, TWay mouth, const TBridgeJoint2::TStrip& strip) {
  if (!mouth.Holds(end.ParamOnShape)) std::swap(mouth.From, mouth.To);
  const TPoint2D ahead = strip.Left.GetDirection();
  const TVPolyline2D stretch = end.Shape->GeometryForward(mouth.From, mouth.To).Sample(kStripTolerance);
  return std::ranges::all_of(stretch.Points, [&](TPoint2D point) {
    return ahead.CrossMul(point - strip.Left.StartPt) <= kStripTolerance &&
           ahead.CrossMul(point - strip.Right.StartPt) >= -kStripTolerance;
  });
}

/// The piece of the crossed contour from one parameter to the other that does not pass the crossing.
TChainLink PieceAvoiding(const TLineCrossing& crossing, TWay way, bool close) {
  const bool isReversed = way.Passes(crossing.ParamOnShape);
  if (isReversed) std::swap(way.From, way.To);
  return {GetSplitCurve(*crossing.Shape, way.From, way.To, close), isReversed};
}

/// What is left of a contour on both sides of a strip through it.
TCurveList CutContour(const TLineCrossing& a, TEdgeEnds left, TEdgeEnds right) {
  TCurveList pieces;
  for (const TEdgeEnds edge : {left, right}) {
    TCurvePtr piece = PieceAvoiding(a, {edge.NearA, edge.NearB}, true).Curve;
    if (!piece) continue;
    if (IsPocketOf(*piece, *a.Shape)) piece->SetIsFill(!a.Shape->GetIsFill());
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

bool Surrounds(const TLineCrossing& outer, const TLineCrossing& inner) {
  return outer.Shape->RelationWithPoint(inner.Shape->PointAtParam(inner.ParamOnShape)) == TPointRelation::Inside;
}

/// One contour round both crossed ones and along the edges of the strip between them.
TCurveList ConnectTwoShapes(const TLineCrossing& a, const TLineCrossing& b, TEdgeEnds left, TEdgeEnds right) {
  TChainLink first = PieceAvoiding(a, {left.NearA, right.NearA}, false);
  TChainLink second = PieceAvoiding(b, {right.NearB, left.NearB}, false);
  if (!first.Curve || !second.Curve) return {};
  // The first gives the attributes, and an outline with a hole joined into it is still an outline.
  const bool onlySecondIsBezier = Is<TZorPolyBezier>(second.Curve) && !Is<TZorPolyBezier>(first.Curve);
  if (!Surrounds(a, b) && (Surrounds(b, a) || onlySecondIsBezier)) std::swap(first, second);
  return {JoinLinks({first, second}, true, first)};
}

}  // namespace

TBridgeJoint2::TBridgeJoint2(const TCurveList& curves, double width) : FWidth(width) {
  std::copy_if(curves.rbegin(), curves.rend(), std::back_inserter(FOriShapeList),
               [](const TCurvePtr& curve) { return curve->GetIsClosed() && curve->GetChannelPort() != kMarkPort; });
}

TBridgeJoint2::TStrip TBridgeJoint2::CalcParallelLines(const TLine2D& line) const {
  const auto [start, end] = line.BiStretch(kStripOverhang);
  const TPoint2D aside = line.GetDirection().RotateCcw90() * (FWidth / 2);
  return {{start + aside, end + aside}, {start - aside, end - aside}};
}

TLineCrossings TBridgeJoint2::CheckIntersect(const TCurveList& curves, const TLine2D& line) {
  TCurveList paths;
  for (const TCurvePtr& curve : curves) paths.push_back(curve->GetCompensationPathIfExist());
  TZorLineShapeIntersects crossings;
  crossings.CheckIntersect(paths, line);
  return std::move(crossings.Items);
}

TBridgeResult TBridgeJoint2::Bridge(const TLine2D& line) const {
  TLine2D rest = line;
  TLineCrossings crossings = CheckIntersect(FOriShapeList, rest);
  TCollection<TCurvePtr> crossed;
  for (const TLineCrossing& crossing : crossings) crossed.Add(crossing.Shape);
  TCurveList contours = crossed.ToArray();
  TCollection<TCurvePtr> consumed;

  int count = 0;
  for (int i = 1; i < CountOf(crossings); ++i) {
    const TCurveList made = ProcessTwoInters(crossings[i - 1], crossings[i], CalcParallelLines(rest));
    // Pairs that give no bridge are passed over until the first that does; after that, one ends the work.
    if (made.empty() && count == 0) continue;
    if (made.empty()) break;
    ++count;
    for (const TCurvePtr& source : {crossings[i - 1].Shape, crossings[i].Shape}) {
      consumed.Add(source);
      std::erase(contours, source);
    }
    contours.insert(contours.begin(), made.rbegin(), made.rend());
    if (i + 1 == CountOf(crossings)) break;

    rest.StartPt = rest.EvalPoint((crossings[i].ParamOnLine + crossings[i + 1].ParamOnLine) / 2);
    const int countBefore = CountOf(crossings);
    crossings = CheckIntersect(contours, rest);
    if (CountOf(crossings) >= countBefore) break;
    i = 0;
  }
  return Settle(count, consumed, contours);
}

TBridgeResult TBridgeJoint2::Settle(int count, const TCollection<TCurvePtr>& consumed,
                                    const TCurveList& remaining) const {
  std::unordered_map<TCurvePtr, TCurvePtr> sourceOfPath;
  for (const TCurvePtr& source : FOriShapeList) sourceOfPath.emplace(source->GetCompensationPathIfExist(), source);

  TBridgeResult result{count, {}, {}};
  for (const TCurvePtr& path : consumed) {
    if (const auto source = sourceOfPath.find(path); source != sourceOfPath.end())
      result.Deleted.push_back(source->second);
  }
  for (const TCurvePtr& contour : remaining) {
    if (!sourceOfPath.contains(contour)) result.Added.push_back(contour);
  }
  return result;
}

TCurveList TBridgeJoint2::ProcessTwoInters(TLineCrossing a, TLineCrossing b, const TStrip& strip) {
  const TCurveList contours = a.Shape == b.Shape ? TCurveList{a.Shape} : TCurveList{a.Shape, b.Shape};
  // The short span between them places the two ends more exactly than the whole line does.
  const TLine2D span{a.Shape->PointAtParam(a.ParamOnShape), b.Shape->PointAtParam(b.ParamOnShape)};
  if (const TLineCrossings ends = CheckIntersect(contours, span.BiStretch(kRecrossingMargin)); ends.size() == 2) {
    a = ends.front();
    b = ends.back();
  }

  const auto left = CalcInterRegion(CheckIntersect(contours, strip.Left), a, b);
  const auto right = CalcInterRegion(CheckIntersect(contours, strip.Right), a, b);
  if (!left || !right || !MouthLiesInStrip(a, {left->NearA, right->NearA}, strip) ||
      !MouthLiesInStrip(b, {left->NearB, right->NearB}, strip))
    return {};
  TCurveList made = a.Shape == b.Shape ? CutContour(a, *left, *right) : ConnectTwoShapes(a, b, *left, *right);
  // Where a contour reaches into the strip from the side, an edge of the bridge would cut through it.
  if (!std::ranges::all_of(made, [](const TCurvePtr& contour) { return IsSimpleContour(*contour); })) return {};
  for (const TCurvePtr& contour : made) contour->SetKind(kOutlineKind);
  return made;
}

}  // namespace dravik::shaping
