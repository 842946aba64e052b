#include "CAD/Dravik/microjoints/CornerAvoidance.h"

#include <algorithm>
#include <set>

#include "host/kernel/ZorPolyCurve.h"

namespace dravik::microjoints {

namespace {

/// The places of the joints along one curve, ordered so that the nearest is found without a scan.
class TJointPlaces {
 public:
  explicit TJointPlaces(const TZorCurve& curve) : FCurve(curve) {}

  void Add(double param) { FLengths.insert(FCurve.LengthAtParam(param)); }

  /// The shortest way along the curve to a joint; the curve's length when there is none.
  double MinGap(double param) const {
    const double total = FCurve.Length();
    if (FLengths.empty()) return total;
    const double at = FCurve.LengthAtParam(param);
    const auto next = FLengths.lower_bound(at);
    double gap = total;
    if (next != FLengths.end()) gap = *next - at;
    if (next != FLengths.begin()) gap = std::min(gap, at - *std::prev(next));
    if (FCurve.GetIsClosed()) gap = std::min({gap, *FLengths.begin() + total - at, at + total - *FLengths.rbegin()});
    return gap;
  }

 private:
  const TZorCurve& FCurve;
  std::set<double> FLengths;
};

/// Where on one curve a joint would be too near a corner.
class TCornerZones {
 public:
  TCornerZones(const TZorCurve& curve, const TAutoMicroConnectParam& param, const TCurveRangeList& ranges)
      : FCurve(curve),
        FRanges(ranges),
        FMaxDegrees(param.AvoidCornerParam.AvoidCornerAngle),
        FClear(param.AvoidCornerParam.AvoidCornerLength),
        FReach(FClear + param.Length) {}

  /// The vertex that a joint starting at `param` is too near. Ahead, the joint's own size counts too.
  std::optional<int> CornerNear(double param) const {
    for (const auto& [vertex, clearance] : {std::pair{Floor(param), FClear}, std::pair{Ceil(param), FReach}}) {
      if (fEqual(vertex, param)) return vertex;
      const double distance = FCurve.PointAtParam(param).DistanceTo(FCurve.PointAtParam(vertex));
      if (fSmall(distance, clearance) && IsCorner(vertex)) return vertex;
    }
    return std::nullopt;
  }

  /// The freer of the two places that just clear `vertex`, if it is more than `leastGap` from every joint. On a tie,
  /// the one before the vertex.
  std::optional<double> Reposition(int vertex, const TJointPlaces& joints, double leastGap) const {
    std::optional<double> best;
    double bestGap = 0;
    for (const double move : {-FReach, FClear}) {
      const double place = FCurve.ParamAtLength(move, vertex);
      if (CornerNear(place) || FRanges.FindID(place) < 0) continue;
      const double gap = joints.MinGap(place);
      if (gap > leastGap && (!best || fGreat(gap, bestGap))) {
        best = place;
        bestGap = gap;
      }
    }
    return best;
  }

 private:
  bool IsCorner(int vertex) const {
    constexpr double kEveryVertex = 180;
    if (!FCurve.GetIsClosed() && (vertex == 0 || vertex == FCurve.EndParam())) return false;
    if (FMaxDegrees == kEveryVertex) return true;
    const double interior = (-FCurve.TangentBefore(vertex)).AngleBetween(FCurve.TangentAfter(vertex));
    return !fGreat(interior, DegToRad(FMaxDegrees));
  }

  const TZorCurve& FCurve;
  const TCurveRangeList& FRanges;
  double FMaxDegrees;
  double FClear;
  double FReach;
};

}  // namespace

void DoAvoidCorner(const TZorCurve& curve, const TAutoMicroConnectParam& param, double step,
                   const TCurveRangeList& ranges, std::vector<double>& positions) {
  if (!dynamic_cast<const TZorPolyCurve*>(&curve)) return;
  const TCornerZones zones(curve, param, ranges);
  TJointPlaces joints(curve);
  const auto keep = [&](double position) {
    positions.push_back(position);
    joints.Add(position);
  };

  std::vector<int> corners;
  for (const double position : std::exchange(positions, {})) {
    if (const auto corner = zones.CornerNear(position)) {
      corners.push_back(*corner);
    } else {
      keep(position);
    }
  }
  for (const int corner : corners) {
    if (const auto place = zones.Reposition(corner, joints, step / 2)) keep(*place);
  }
}

}  // namespace dravik::microjoints
