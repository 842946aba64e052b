/*
 * Joins the single lines and arcs of a route into runs, orders runs that cross the group so that
 * the head travels little, and spreads joints over a run. ConnectCurves seeds a run with the first
 * curve still free, and TLooseCurves hands it touching curves until none is left, so each curve
 * ends up in one run. The run collects links and builds its joined curve last. SortCurves turns
 * runs in place, and as a lone curve is its own run, the route's curve turns with it.
 */
#include "CAD/Dravik/commonline/variants/RouteRuns.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "host/geometry/BoxIndex.h"

namespace dravik::commonline {
namespace {

/// A run that lies farther away (mm) is not worth looking for.
constexpr double kMaxTravel = 100000;

/// A run that is being joined. Turning it round costs nothing.
class TRun {
 public:
  explicit TRun(const TCurvePtr& seed) : FSeed(seed), FLinks{{seed, false}}, FEnds(ChordOf(*seed)) {}

  const TLine2D& Ends() const { return FEnds; }

  /// The curve must touch an end of the run.
  void Append(const TCurvePtr& curve) {
    // Afterwards FEnds.EndPt is the end that grew, whichever end was touched. For example, a run
    // from (0,0) to (1,0) takes a curve from (0,0) to (0,5): the run is turned, the curve goes to
    // the front of FLinks as reversed, and FEnds leads from (1,0) to (0,5).
    const TLine2D chord = ChordOf(*curve);
    const bool isReversed = !FEnds.StartPt.Equals(chord.StartPt) && !FEnds.EndPt.Equals(chord.StartPt);
    const TLine2D way = isReversed ? chord.Reversed() : chord;
    if (FEnds.StartPt.Equals(way.StartPt)) {
      FIsTurned = !FIsTurned;
      FEnds = FEnds.Reversed();
    }
    FLinks.insert(FIsTurned ? FLinks.begin() : FLinks.end(), {curve, isReversed != FIsTurned});
    FEnds.EndPt = way.EndPt;
  }

  TCurvePtr ToCurve() const {
    if (FLinks.size() == 1) return FSeed;
    TLABPolyline chain;
    for (const TLink& link : FLinks) {
      // One segment is taken from each curve, so a curve of several would lose the rest.
      const TLABSegline& segment = link.Curve->Geometry()[0];
      chain.Add(link.IsReversed ? segment.Reversed() : segment);
    }
    // Without this a turned run would lead from FEnds.EndPt to FEnds.StartPt.
    if (FIsTurned) chain.Reverse();
    TCurvePtr run = MakePolyCurve(chain, false);
    run->SetChannelPort(FSeed->GetChannelPort());
    run->SetIsFill(FSeed->GetIsFill());
    for (const TLink& link : FLinks) {
      if (!link.Curve->GetMiconList().empty()) run->CopyMicroConnects(*link.Curve, false);
    }
    return run;
  }

 private:
  struct TLink {
    TCurvePtr Curve;
    bool IsReversed = false;
  };

  TCurvePtr FSeed;
  /// Against the direction of the run while FIsTurned.
  std::deque<TLink> FLinks;
  bool FIsTurned = false;
  TLine2D FEnds;
};

/// The curves of a route that are in no run yet, by their ends.
class TLooseCurves {
 public:
  explicit TLooseCurves(const TCurveList& route) : FIsTaken(route.size()) {
    for (const TCurvePtr& curve : route) {
      // The boxes of curve i are numbers 2i and 2i + 1, which is why a hit is halved below.
      FEnds.Add(TRect2D::Around(curve->GetStartPoint()));
      FEnds.Add(TRect2D::Around(curve->GetEndPoint()));
    }
  }

  /// False when it was taken before.
  bool Take(int index) {
    if (FIsTaken[index]) return false;
    return FIsTaken[index] = true;
  }

  std::optional<int> TakeFirstTouching(const TLine2D& ends) {
    std::optional<int> first;
    for (const TPoint2D point : {ends.StartPt, ends.EndPt}) {
      for (const int end : FEnds.Search(point, DefTol.EqualPoint)) {
        const int index = end / 2;
        // The search works with a tolerance, so the point itself is compared as well. The lowest
        // index wins, whatever the order of the hits.
        if (!FIsTaken[index] && FEnds.Box(end).Min.Equals(point)) first = std::min(index, first.value_or(index));
      }
    }
    if (first) Take(*first);
    return first;
  }

 private:
  TBoxIndex FEnds;
  std::vector<bool> FIsTaken;
};

}  // namespace

TCurveList ConnectCurves(const TCurveList& route) {
  TCurveList runs;
  TLooseCurves loose(route);
  for (int seed = 0; seed < CountOf(route); ++seed) {
    if (!loose.Take(seed)) continue;
    TRun run(route[seed]);
    while (const auto next = loose.TakeFirstTouching(run.Ends())) run.Append(route[*next]);
    runs.push_back(run.ToCurve());
  }
  return runs;
}

void SortCurves(TCurveList& runs, const TZorCurve& outer) {
  const auto crossesGroup = [&](const TCurvePtr& run) {
    return outer.IsOn(run->GetStartPoint(), kPointTol) && outer.IsOn(run->GetEndPoint(), kPointTol);
  };
  if (runs.size() <= 2 || !std::ranges::all_of(runs, crossesGroup)) return;

  for (auto place = runs.begin() + 1; place != runs.end(); ++place) {
    const TPoint2D head = place[-1]->GetEndPoint();
    const auto travelTo = [&](const TCurvePtr& run) {
      return std::min(head.DistanceTo(run->GetStartPoint()), head.DistanceTo(run->GetEndPoint()));
    };
    const auto nearest = std::ranges::min_element(place, runs.end(), {}, travelTo);
    if (travelTo(*nearest) >= kMaxTravel) continue;
    // Rotating keeps the order of the runs that are passed over, and min_element settles ties by
    // that order.
    std::rotate(place, nearest, nearest + 1);
    TZorCurve& run = **place;
    // On a tie the run keeps its direction.
    if (fSmall(head.DistanceTo(run.GetEndPoint()), head.DistanceTo(run.GetStartPoint()))) run.ReverseDir();
  }
}

void AddMicroConnect(TZorCurve& run, const TCodgeMicroParams& micros) {
  const double length = run.Length();
  const double size = micros.MicroSize;
  // The length is a divisor below, so it must not be zero.
  if (!micros.MicroEnabled || fEqual(length, 0) || !fGreat(size, 0)) return;

  const double range = run.EndParam();
  const double jointShare = size / length;
  double step = 0;
  int count = 0;
  if (micros.MicroType == TCodgeMicroParams::kByCount && micros.MicroAmount > 0 && micros.MicroAmount * size < length) {
    count = micros.MicroAmount;
    // The length that the joints leave is split into count + 1 parts: with length 100 and 4 joints
    // of 5, (100 - 20) / 5 = 16, so the step is 0.16 of the range.
    step = (length - count * size) / (count + 1.0) / length * range;
  } else if (micros.MicroType == TCodgeMicroParams::kByDistance && fGreat(micros.MicroDis, 0) &&
             micros.MicroDis + size < length) {
    step = micros.MicroDis / length * range;
    count = Floor(range / (step + jointShare));
  }
  for (int i = 0; i < count; ++i) run.AddMicroConnect(step + (step + jointShare) * i, size);
}

}  // namespace dravik::commonline
