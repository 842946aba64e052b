#include "host/sequencing/tour/ShortRoute.h"

#include <algorithm>
#include <array>

#include "host/sequencing/route/StartPoints.h"
#include "host/sequencing/tour/ExactTour.h"
#include "host/sequencing/tour/GreedyTour.h"
#include "host/sequencing/tour/TourSearch.h"

namespace dravik::sequencing {
namespace {

/// Edges tried for each stop: this sets both the time and the quality.
constexpr double kWorkPerStop = 4500;
/// A short route is as good as it gets long before that work is spent, after about 2n + n² / 32 kicks.
constexpr double kKicksPerStop = 2;
constexpr double kKicksPerSquare = 1.0 / 32;
constexpr int kFewestStopsWithProgress = 1000;
/// Where starts may move, the order and the starts are improved in turn, with these shares of the work.
constexpr std::array kRoundShares = {0.5, 0.15, 0.1};
/// The least and the greatest share of the work that goes to the search which keeps directions.
constexpr double kLeastDirectedShare = 0.15;
constexpr double kGreatestDirectedShare = 0.7;

bool IsOneWay(const TStop& stop) { return stop.Freedom != TFreedom::EitherEnd && !stop.Entry.Equals(stop.Exit); }

class TRoutePlanner {
 public:
  TRoutePlanner(TStopSpan stops, const TRouteEnds& ends, const TLinks& links,
                const std::function<void(double)>& progress)
      : FStops(stops), FEnds(ends), FLinks(links), FProgress(progress) {}

  /// Orders the stops with their present entries and exits, for `share` of the work.
  void Order(double share) {
    if (CountOf(FStops) <= kMostExactStops) return OrderExactly(FStops, FEnds);
    const double oneWay = static_cast<double>(std::count_if(FStops.begin(), FStops.end(), IsOneWay));
    if (oneWay == 0) return Search(false, share);

    // The search that may reverse stretches is much the stronger, so it goes first, blind to the directions.
    const double directedShare = std::clamp(oneWay / CountOf(FStops), kLeastDirectedShare, kGreatestDirectedShare);
    Search(false, share * (1 - directedShare));
    Search(true, share * directedShare);
  }

 private:
  void Search(bool directed, double share) {
    const TTourGraph graph(FStops, FEnds, directed, FLinks);
    const TTour given = graph.GivenTour();
    const TTour greedy = GreedyTour(graph);
    const int count = CountOf(FStops);
    std::function<void(double)> progress;
    if (FProgress && count >= kFewestStopsWithProgress)
      progress = [&](double fraction) { FProgress(FDone + share * fraction); };
    const TTour& first = graph.LengthOf(given) <= graph.LengthOf(greedy) ? given : greedy;
    graph.Apply(ImproveTour(graph, first, Round64(share * (kKicksPerStop * count + kKicksPerSquare * Sqr(count))),
                            Round64(share * kWorkPerStop * count), progress),
                FStops);
    FDone += share;
  }

  TStopSpan FStops;
  const TRouteEnds& FEnds;
  const TLinks& FLinks;
  const std::function<void(double)>& FProgress;
  double FDone = 0;
};

}  // namespace

void OrderForShortTravel(TStopSpan stops, const TRouteEnds& ends, const TLinks& links,
                         const std::function<void(double)>& progress) {
  if (stops.empty()) return;
  TRoutePlanner planner(stops, ends, links, progress);
  const auto startsAnywhere = [](const TStop& stop) { return stop.Freedom == TFreedom::Anywhere; };
  if (std::none_of(stops.begin(), stops.end(), startsAnywhere)) return planner.Order(1);

  // Until it has neighbours, the centre is the fairest guess at where a contour will start.
  for (TStop& stop : stops)
    if (startsAnywhere(stop)) stop.Take(stop.StartingAt(stop.Center()));
  for (int round = 0; round < CountOf(kRoundShares); ++round) {
    const double before = TravelOf(stops, ends);
    planner.Order(kRoundShares[round]);
    if (round > 0 && fEqual(TravelOf(stops, ends), before)) break;
    ChooseStarts(stops, ends);
  }
}

}  // namespace dravik::sequencing
