#include "host/sequencing/tour/ExactTour.h"

#include "host/sequencing/route/SearchTree.h"

namespace dravik::sequencing {
namespace {

struct TVisit {
  int Stop = 0;
  TPass Pass;

  int Bit() const { return 1 << Stop; }
};

std::vector<TVisit> PossibleVisits(TStopSpan stops) {
  std::vector<TVisit> visits;
  visits.reserve(2 * stops.size());
  for (int index = 0; index < CountOf(stops); ++index) {
    visits.push_back({index, stops[index]});
    if (stops[index].Freedom == TFreedom::EitherEnd) visits.push_back({index, stops[index].Reversed()});
  }
  return visits;
}

/// The shortest way on from a point through the stops that are left, and the visit with which it begins.
struct TRest {
  double Travel = kInfinity;
  int Visit = 0;
};

}  // namespace

void OrderExactly(TStopSpan stops, const TRouteEnds& ends) {
  const std::vector<TVisit> visits = PossibleVisits(stops);
  const int count = CountOf(visits);
  const int all = (1 << stops.size()) - 1;

  // rests[left * count + v] goes on from the exit of visit v through the set `left`.
  std::vector<TRest> rests(static_cast<std::size_t>(all) * count);
  const auto restFrom = [&](TPoint2D head, int left) {
    TRest best{left == 0 ? ends.LastLeg(head) : kInfinity};
    for (int next = 0; next < count; ++next) {
      const TVisit& visit = visits[next];
      if (!(left & visit.Bit())) continue;
      const double travel = head.DistanceTo(visit.Pass.Entry) + rests[(left ^ visit.Bit()) * count + next].Travel;
      if (travel < best.Travel) best = {travel, next};
    }
    return best;
  };
  for (int left = 0; left < all; ++left)
    for (int last = 0; last < count; ++last)
      if (!(left & visits[last].Bit())) rests[left * count + last] = restFrom(visits[last].Pass.Exit, left);

  std::vector<int> order(stops.size());
  int left = all;
  int next = restFrom(ends.From, all).Visit;
  for (int& stop : order) {
    stop = visits[next].Stop;
    stops[stop].Take(visits[next].Pass);
    left ^= visits[next].Bit();
    next = rests[left * count + next].Visit;
  }
  Reorder(stops, order);
}

}  // namespace dravik::sequencing
