#include "CAD/Dravik/commonline/generator/OverCutGeometry.h"

#include <algorithm>

#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "host/kernel/ZorConnear.h"
#include "host/kernel/ZorPolyCurve.h"

namespace dravik::commonline {
namespace {

constexpr double kSeamTol = 1e-5;
constexpr double kLengthTol = 0.001;

TCurvePtr OutAndBack(const TZorCurve& way) {
  TLABPolyline chain = way.Geometry();
  const TLABPolyline back = chain.Reversed();
  for (const TLABSegline& segment : back.Segments()) chain.Add(segment);
  return MakePolyCurve(chain, false);
}

/// The cut start; but one on the way out to a tip moves to the same point on the way back. Otherwise the cut would go
/// on with a fast pierce at a junction that it has not passed yet.
double StartOfPieces(const TZorCurve& curve, const std::vector<TSegInterval>& waysBack) {
  const double start = curve.PathStartParam();
  if (!curve.GetIsClosed()) return start;
  for (const TSegInterval& way : waysBack) {
    const double toTip = curve.LengthBetween(start, way.Start);
    if (fSmall(toTip, curve.LengthBetween(way.Start, way.End), kLengthTol))
      return curve.ParamAtLength(toTip, way.Start);
  }
  return start;
}

/// Collects the pieces of a curve while walking along it from its cut start.
class TPieceWalk {
 public:
  TPieceWalk(const TZorCurve& curve, double start) : FCurve(curve), FStart(start), FPosition(start) {}

  /// From the cut start to the end of the parameter range. The ways back ascend.
  void WalkToEnd(const std::vector<TSegInterval>& waysBack) {
    for (const TSegInterval& way : waysBack) {
      if (CutTo(way.Start)) FPosition = way.End;
    }
    if (waysBack.back().Start <= FPosition) {
      CutTo(FCurve.EndParam());
      FPosition = 0;
    }
  }

  /// On from the seam of a closed curve.
  void WalkToCutStart(const std::vector<TSegInterval>& waysBack) {
    for (const TSegInterval& way : waysBack) {
      if (way.Start > FStart) break;
      if (fEqual(way.Start, FPosition) || CutTo(way.Start)) FPosition = way.End;
      // The cut start lies on this way back, which ends at the seam: going on would be a second round.
      if (way.End < way.Start) return;
    }
    CutTo(FStart);
  }

  TCurveList Pieces;

 private:
  bool CutTo(double param) {
    const TCurvePtr piece = SubWithJoints(FCurve, FPosition, param);
    if (!piece) return false;
    const auto last = Pieces.empty() ? nullptr : As<TZorPolyCurve>(Pieces.back());
    if (last && FPosition == 0 && last->GetEndPoint().Equals(piece->GetStartPoint(), kSeamTol)) {
      last->ConnectWith(*piece);
      last->CopyMicroConnects(FCurve, true);
      return true;
    }
    if (!Pieces.empty()) {
      piece->SetLeadIn(TZorLeadParam::Default());
      piece->SetFastPierce(true);
    }
    Pieces.push_back(piece);
    return true;
  }

  const TZorCurve& FCurve;
  double FStart;
  double FPosition;
};

}  // namespace

TCurvePtr NewConnectCurve(const TZorCurve& a, const TZorCurve& b, double tol) {
  const std::vector<TJoinedCurve> joined = TZorConnear::Join({CloneOf(a), CloneOf(b)}, tol);
  if (joined.size() != 1) return nullptr;
  const TCurvePtr& curve = joined.front().Curve;
  const TPoint2D start = a.GetStartPoint();
  if (curve->GetEndPoint().DistanceTo(start) < curve->GetStartPoint().DistanceTo(start)) curve->ReverseDir();
  curve->CopyMicroConnects(a, true);
  curve->CopyMicroConnects(b, false);
  return curve;
}

std::optional<TOverCut> MakeOverCut(const TZorCurve& curve, const TZorCurve& next, TSegInterval stretch, double length,
                                    double joinTol, double pointTol) {
  // The way takes the neighbour's joints along, or the over-cut would sever them.
  const TCurvePtr way = SubWithJoints(next, stretch.Start, stretch.End);
  if (!way || !fGreat(way->Length(), kMinOverCut)) return std::nullopt;
  way->SetIsFill(curve.GetIsFill());

  const TCurvePtr cut = CloneOf(curve);
  const TPoint2D wayStart = way->GetStartPoint();
  if (cut->GetStartPoint().DistanceTo(wayStart) < cut->GetEndPoint().DistanceTo(wayStart)) cut->ReverseDir();
  const TCurvePtr outward = NewConnectCurve(*cut, *way, joinTol);
  if (!outward) return std::nullopt;
  way->ReverseDir();
  const TCurvePtr extended = NewConnectCurve(*outward, *way, joinTol);
  if (!extended) return std::nullopt;

  if (EndsAt(*extended, way->GetEndPoint(), pointTol)) way->ReverseDir();
  // Earlier over-cuts may have left less of the neighbour than was asked for.
  if (fSmall(way->Length(), length, kLengthTol)) length = way->Length();
  return TOverCut{extended, ChordOf(*way), {OutAndBack(*way), length}};
}

TSegInterval RangeAfterOverCut(const TZorCurve& next, TSegInterval stretch, double length, double lightDis) {
  if (!fEqual(stretch.Start, 0)) return {0, next.ParamAtLength(lightDis, stretch.Start)};
  return {fEqual(length, next.Length()) ? next.EndParam() : next.ParamAtLength(length - lightDis), next.EndParam()};
}

std::vector<TPoint2D> LightPointsOf(const TZorCurve& rest, const TZorCurve& next, TSegInterval range) {
  std::vector<TPoint2D> points;
  if (fGreat(range.Start, 0)) points.push_back(rest.GetStartPoint());
  if (fSmall(range.End, next.EndParam())) points.push_back(rest.GetEndPoint());
  return points;
}

std::optional<TSegInterval> WayBackOf(const TOverCutCurve& overCut, const TZorCurve& curve, double tol) {
  if (!curve.IsOn(overCut.OverCutCurve->GetEndPoint(), tol)) return std::nullopt;
  const auto junction = CheckCurveLocation(*overCut.OverCutCurve, curve, tol);
  if (!junction) return std::nullopt;
  return TSegInterval{curve.ParamAtLength(-overCut.OverCutLength, *junction), *junction};
}

TCurveList DivideAtOverCuts(const TZorCurve& curve, const std::vector<TOverCutCurve>& overCuts, double tol) {
  std::vector<TSegInterval> waysBack;
  for (const TOverCutCurve& overCut : overCuts) {
    if (const auto way = WayBackOf(overCut, curve, tol)) waysBack.push_back(*way);
  }
  if (waysBack.empty()) return {};
  std::ranges::stable_sort(waysBack, {}, &TSegInterval::Start);

  TPieceWalk walk(curve, StartOfPieces(curve, waysBack));
  walk.WalkToEnd(waysBack);
  if (curve.GetIsClosed()) walk.WalkToCutStart(waysBack);
  return walk.Pieces;
}

}  // namespace dravik::commonline
