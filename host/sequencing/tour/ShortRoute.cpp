#include "host/sequencing/tour/ShortRoute.h"

#include <algorithm>
#include <array>

#include "host/sequencing/route/Bands.h"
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
/// A move of more than this many mean lengths leads from one cluster to another.
constexpr double kClusterGap = 4;
/// The share of the work that goes before each ordering of the clusters, and the work for a cluster in stops.
constexpr double kShareBeforeClusters = 0.04;
constexpr double kWorkPerCluster = 2;
/// A shorter route is searched thoroughly enough as it is.
constexpr int kFewestStopsWithClusters = 64;

bool IsOneWay(const TStop& stop) { return stop.Freedom != TFreedom::EitherEnd && !stop.Entry.Equals(stop.Exit); }

/// The stretches of the route between its long moves.
std::vector<TStopSpan> Clusters(TStopSpan stops, const TRouteEnds& ends) {
  const double gap = kClusterGap * TravelOf(stops, ends) / CountOf(stops);
  return SplitWhere(stops, [&](int, int next) { return stops[next - 1].Exit.DistanceTo(stops[next].Entry) > gap; });
}

/// Puts the clusters of `stops` into the order and the directions of `proxies`, whose ids are their numbers.
void FollowProxies(TStopSpan stops, const std::vector<TStopSpan>& clusters, const TStops& proxies) {
  std::vector<int> order;
  order.reserve(stops.size());
  for (const TStop& proxy : proxies) {
    const TStopSpan cluster = clusters[proxy.Id];
    if (proxy.Entry != cluster.front().Entry) {
      std::reverse(cluster.begin(), cluster.end());
      for (TStop& stop : cluster)
        if (stop.Freedom == TFreedom::EitherEnd) stop.Take(stop.Reversed());
    }
    for (const TStop& stop : cluster) order.push_back(static_cast<int>(&stop - stops.data()));
  }
  Reorder(stops, order);
}

class TRoutePlanner {
 public:
  TRoutePlanner(TStopSpan stops, const TRouteEnds& ends, const TLinks& links,
                const std::function<void(double)>& progress)
      : FStops(stops), FEnds(ends), FLinks(links), FProgress(progress) {}

  /// Orders the stops with their present entries and exits, for `share` of the work.
  void Order(double share) {
    if (CountOf(FStops) <= kMostExactStops) return OrderExactly(FStops, FEnds);
    const double oneWay = static_cast<double>(std::count_if(FStops.begin(), FStops.end(), IsOneWay));
    if (oneWay == 0) return SearchBothWays(share);

    // The search that may reverse stretches is much the stronger, so it goes first, blind to the directions.
    const double directedShare = std::clamp(oneWay / CountOf(FStops), kLeastDirectedShare, kGreatestDirectedShare);
    SearchBothWays(share * (1 - directedShare));
    Search(true, share * directedShare);
  }

 private:
  /// Kicks alone seldom change the order of whole clusters, so that order is first settled as a small route of its own.
  void SearchBothWays(double share) {
    if (CountOf(FStops) < kFewestStopsWithClusters) return Search(false, share);
    for (const bool byCenters : {true, false}) {
      Search(false, share * kShareBeforeClusters);
      OrderClusters(byCenters, share * kWorkPerCluster);
    }
    Search(false, share * (1 - 2 * kShareBeforeClusters));
  }

  /// A compact cluster is best taken as its centre, a long one as a line between the ends that it has now.
  void OrderClusters(bool byCenters, double share) {
    const std::vector<TStopSpan> clusters = Clusters(FStops, FEnds);
    if (clusters.size() < 3) return;
    const auto passThrough = [](TStopSpan cluster) { return TPass{cluster.front().Entry, cluster.back().Exit}; };
    TStops proxies;
    proxies.reserve(clusters.size());
    for (const TStopSpan cluster : clusters) {
      const TPoint2D center = BoxOf(cluster).CenterPoint();
      proxies.push_back({byCenters ? TPass{center, center} : passThrough(cluster), CountOf(proxies)});
      proxies.back().Freedom = TFreedom::EitherEnd;
    }
    TRoutePlanner(proxies, FEnds, {}, {}).Search(false, share);
    for (TStop& proxy : proxies) proxy.Take(passThrough(clusters[proxy.Id]));
    ChooseStarts(proxies, FEnds);
    FollowProxies(FStops, clusters, proxies);
  }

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
