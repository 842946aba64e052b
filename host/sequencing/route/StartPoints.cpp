/*
 * Chooses where each stop is entered so that the travel along a given order gets short. TWays
 * finds the cheapest chain through a few candidate passes for each stop, and SlideStarts then
 * moves free starts along their outlines between their neighbours. ChooseStarts runs the two in
 * turn, since sliding looks only at adjacent stops and depends on a good choice of side. The order
 * of the stops is never changed here.
 */
#include "host/sequencing/route/StartPoints.h"

#include <algorithm>
#include <array>

#include "host/sequencing/route/SearchTree.h"

namespace dravik::sequencing {
namespace {

/// Enough points to find the right side of each outline; sliding then finds the exact place.
constexpr int kCoarseSpread = 8;
constexpr int kMostSlides = 8;
/// Sliding ends when a sweep saves less than this for each stop (mm).
constexpr double kSettled = 1e-3;

/// The cheapest way of getting as far as the exit of one pass.
struct TWay {
  TPoint2D Exit;
  double Cost = 0;
  int Pass = 0;
  int Previous = -1;
};

/// The ways to all passes of all stops so far. Those of the latest stop can be continued.
class TWays {
 public:
  // Way 0 is the starting point, at no cost. The surcharge is kept by reference and must outlive
  // this object.
  TWays(TPoint2D from, const TSurcharge& surcharge) : FWays{{from}}, FSurcharge(surcharge) {}

  void Extend(int index, std::span<const TPass> passes) {
    // Fixed before the loop, so that the new passes continue ways of the previous stop and not
    // each other. `passes` must not be empty, or the next stop would have nothing to continue.
    const int end = CountOf(FWays);
    for (int pass = 0; pass < CountOf(passes); ++pass) {
      const auto [cost, previous] = CheapestTo(index, passes[pass].Entry, end);
      FWays.push_back({passes[pass].Exit, cost + passes[pass].InnerTravel, pass, previous});
    }
    FLatest = end;
  }

  const TWay& Cheapest() const {
    return *std::min_element(FWays.begin() + FLatest, FWays.end(),
                             [](const TWay& a, const TWay& b) { return a.Cost < b.Cost; });
  }
  const TWay& Before(const TWay& way) const { return FWays[way.Previous]; }

 private:
  /// Surcharges are dear to work out, so they are asked for only while a way can still win.
  std::pair<double, int> CheapestTo(int index, TPoint2D entry, int end) {
    FOffers.clear();
    for (int way = FLatest; way < end; ++way)
      FOffers.emplace_back(FWays[way].Cost + FWays[way].Exit.DistanceTo(entry), way);
    if (!FSurcharge) return *std::min_element(FOffers.begin(), FOffers.end());
    std::sort(FOffers.begin(), FOffers.end());
    std::pair best{kInfinity, FLatest};
    for (const auto& [cost, way] : FOffers) {
      // Offers ascend, so with surcharges that are never negative no later one can win. Offers of
      // 10, 12 and 15 with surcharges of 4 and 0 on the first two give 14, then 12, and the third
      // is not asked about.
      if (cost >= best.first) break;
      best = std::min(best, {cost + FSurcharge(index, {FWays[way].Exit, entry}), way});
    }
    return best;
  }

  std::vector<TWay> FWays;
  int FLatest = 0;
  const TSurcharge& FSurcharge;
  std::vector<std::pair<double, int>> FOffers;
};

/// Slides each start to the best place between its two neighbours.
void SlideStarts(TStopSpan stops, const TRouteEnds& ends) {
  for (int index = 0; index < CountOf(stops); ++index) {
    TStop& stop = stops[index];
    if (stop.Freedom != TFreedom::Anywhere) continue;
    // The stop before has already been slid in this sweep, the one after has not; that is why
    // repeated sweeps can still gain.
    const TPoint2D head = index > 0 ? stops[index - 1].Exit : ends.From;
    const TPoint2D from = stop.InnerPath ? stop.InnerPath->EndPt : head;
    // The last stop of an open route has nowhere to go on to. With `to` equal to `from`, the best
    // stopover is simply the nearest point.
    const TPoint2D to = index + 1 < CountOf(stops) ? stops[index + 1].Entry : ends.To.value_or(from);
    stop.Take(stop.StartingAt(stop.Outline.BestStopover(from, to)));
  }
}

}  // namespace

std::vector<TPass> PassesOf(const TStop& stop, int spread) {
  // The present pass comes first, so the choice can fall back on it. A spread of 8 adds at most
  // eight more.
  std::vector<TPass> passes{stop};
  if (stop.Freedom == TFreedom::EitherEnd) passes.push_back(stop.Reversed());
  if (stop.Freedom == TFreedom::Anywhere)
    for (const TPoint2D point : stop.Outline.Spread(spread)) passes.push_back(stop.StartingAt(point));
  return passes;
}

double TakeCheapestPasses(TStopSpan stops, const std::vector<std::vector<TPass>>& passes, const TRouteEnds& ends,
                          const TSurcharge& surcharge) {
  TWays ways(ends.From, surcharge);
  for (int index = 0; index < CountOf(stops); ++index) ways.Extend(index, passes[index]);
  // A given end is treated as one more stop with a single pass, so that the way to it counts in
  // the choice of the last real stop.
  if (ends.To) ways.Extend(CountOf(stops), std::array{TPass{*ends.To}});

  const TWay& cheapest = ways.Cheapest();
  // The way to the end belongs to no stop, so the walk back begins one step before it.
  const TWay* way = ends.To ? &ways.Before(cheapest) : &cheapest;
  for (int index = CountOf(stops) - 1; index >= 0; --index, way = &ways.Before(*way))
    stops[index].Take(passes[index][way->Pass]);
  return cheapest.Cost;
}

void ChooseStarts(TStopSpan stops, const TRouteEnds& ends) {
  if (std::all_of(stops.begin(), stops.end(), [](const TStop& stop) { return stop.Freedom == TFreedom::Fixed; }))
    return;
  // Puts an already slid start among the candidates of each free stop.
  SlideStarts(stops, ends);
  std::vector<std::vector<TPass>> passes;
  passes.reserve(stops.size());
  for (const TStop& stop : stops) passes.push_back(PassesOf(stop, kCoarseSpread));
  double travel = TakeCheapestPasses(stops, passes, ends);
  for (int slide = 0; slide < kMostSlides; ++slide) {
    SlideStarts(stops, ends);
    // `before` gets the old travel while `travel` takes the new. With 100 stops, a sweep that
    // saves less than 0.1 mm is the last.
    const double before = std::exchange(travel, TravelOf(stops, ends));
    if (before - travel < kSettled * CountOf(stops)) break;
  }
}

TStops ChooseStartsAlong(const TSortElements& elements, const std::vector<TLine2D>& lines, bool endCounts) {
  // The first line gives only the point where the head sets out, the last only the point to reach;
  // three elements thus need five lines.
  if (lines.size() != elements.size() + 2) throw ERangeError("A chain needs two lines more than it has elements.");
  for (const TLine2D& line : lines) {
    RequireOnSheet(line.StartPt);
    RequireOnSheet(line.EndPt);
  }
  TStops stops;
  stops.reserve(elements.size());
  for (const TSortElement& element : elements) {
    const TLine2D& line = lines[stops.size() + 1];
    TStop& stop = stops.emplace_back(MakeStop(element, true, true));
    if (stop.Freedom == TFreedom::Fixed) {
      stop.Take({line.StartPt, element.RefPt, element.StartPt});
    } else if (stop.Freedom == TFreedom::Anywhere && stop.Outline.DistanceTo(line.EndPt) > kOnOutline) {
      stop.InnerPath = line;
      stop.Entry = line.StartPt;
    }
  }
  ChooseStarts(stops, {lines.front().EndPt, endCounts ? std::optional(lines.back().StartPt) : std::nullopt});
  return stops;
}

}  // namespace dravik::sequencing
