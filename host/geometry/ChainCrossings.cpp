#include "host/geometry/ChainCrossings.h"

#include <numeric>
#include <optional>
#include <tuple>

namespace dravik {
namespace {

/// Two reports of one contact may each be a tolerance off, on each of the chains.
constexpr double kPointReach = 2;
constexpr double kPathReach = 4;
/// Rounding alone parts two reports by this much (mm), whatever the tolerance.
constexpr double kRoundingNoise = 1e-9;

/// Tells which parameters of a chain stand for the same place on it.
class TChainRuler {
 public:
  TChainRuler(const TChainView& chain, double tol) : FChain(chain), FTol(tol), FClosed(chain.IsClosed(tol)) {}

  bool IsClosed() const { return FClosed; }

  /// The way from one parameter to the other that does not pass the seam is no longer than `limit`.
  bool IsDirectlyWithin(double p, double q, double limit) const {
    return LengthBetween(std::min(p, q), std::max(p, q), limit) <= limit;
  }
  /// The shorter way between the parameters is no longer than `limit`.
  bool IsWithin(double p, double q, double limit) const {
    if (IsDirectlyWithin(p, q, limit)) return true;
    return FClosed &&
           LengthBetween(0, std::min(p, q), limit) + LengthBetween(std::max(p, q), FChain.Count(), limit) <= limit;
  }
  /// 0 for a parameter at the end of a closed chain.
  double WrapSeam(double param) const { return FClosed && IsDirectlyWithin(param, FChain.Count(), FTol) ? 0 : param; }

  /// The place halfway between two parameters that are at most a segment apart.
  std::optional<TChainPlace> Halfway(double p, double q) const {
    const int count = FChain.Count();
    const bool overSeam = FClosed && std::abs(p - q) > count / 2.0;
    if ((overSeam ? count - std::abs(p - q) : std::abs(p - q)) > 1) return std::nullopt;
    return FChain.Locate(overSeam ? std::fmod((p + q + count) / 2, count) : (p + q) / 2);
  }

 private:
  /// Stops adding once it is past `limit`.
  double LengthBetween(double from, double to, double limit) const {
    double length = 0;
    for (int i = FChain.Locate(from).Index; i < to && i < FChain.Count() && from < to && length <= limit; ++i) {
      const TLABSegline segment = FChain[i];
      length += segment.LengthAtParam(std::min(to - i, 1.0)) - segment.LengthAtParam(std::max(from - i, 0.0));
    }
    return length;
  }

  const TChainView& FChain;
  double FTol;
  bool FClosed;
};

bool Precedes(const TCrossing& a, const TCrossing& b) {
  return std::tie(a.ParamA, a.ParamB) < std::tie(b.ParamA, b.ParamB);
}

int VertexCount(const TCrossing& crossing) { return (Frac(crossing.ParamA) == 0) + (Frac(crossing.ParamB) == 0); }

bool Ascends(const TOverlap& overlap) { return overlap.From.ParamB < overlap.To.ParamB; }

/// Turns what pairs of segments share into what the chains share. Every segment that meets at a vertex reports the
/// contact there; the reports of one contact become one.
class TCrossingMerger {
 public:
  /// With `isSelf` the two chains are one, and the parameters of each contact are put in ascending order.
  TCrossingMerger(const TChainView& a, const TChainView& b, double tol, bool isSelf)
      : FA(a), FB(b), FTol(std::max(tol, kRoundingNoise)), FRulerA(a, FTol), FRulerB(b, FTol), FIsSelf(isSelf) {}

  void Add(const TCrossings& found, int indexA, int indexB) {
    const auto onChains = [&](TCrossing crossing) {
      crossing.ParamA += indexA;
      crossing.ParamB += indexB;
      return crossing;
    };
    for (const TCrossing& point : found.Points) {
      if (!FIsSelf || !IsOwnVertex(onChains(point))) AddReport(onChains(point), false);
    }
    for (const TOverlap& overlap : found.Overlaps) {
      FOverlaps.push_back({onChains(overlap.From), onChains(overlap.To)});
      AddReport(onChains(overlap.From), true);
      AddReport(onChains(overlap.To), true);
    }
  }

  TCrossings Finish() { return {MergePoints(), MergeOverlaps()}; }

 private:
  struct TReport {
    TCrossing Crossing;
    bool EndsOverlap = false;
  };

  void AddReport(TCrossing crossing, bool endsOverlap) {
    crossing.ParamA = FRulerA.WrapSeam(crossing.ParamA);
    crossing.ParamB = FRulerB.WrapSeam(crossing.ParamB);
    if (FIsSelf && crossing.ParamB < crossing.ParamA) std::swap(crossing.ParamA, crossing.ParamB);
    if (std::isfinite(crossing.ParamA + crossing.ParamB)) FReports.push_back({crossing, endsOverlap});
  }

  /// The chain meets itself only in that it goes on from one segment to the next.
  bool IsOwnVertex(const TCrossing& crossing) const {
    if (FRulerA.IsWithin(crossing.ParamA, crossing.ParamB, kPathReach * FTol)) return true;
    // The two sides of a cusp stay within the tolerance of each other for a while.
    const double vertex = std::round(crossing.ParamA);
    const TChainPlace place = FA.Locate(vertex);
    return IsOneContact(crossing, {FA[place.Index].PointByParam(place.Param), vertex, vertex});
  }

  bool IsOneContact(const TCrossing& p, const TCrossing& q) const {
    const double distance = p.Point.DistanceTo(q.Point);
    if (distance > kPointReach * FTol && !TouchBetween(p, q)) return false;
    const double limit = distance + kPathReach * FTol;
    return FRulerA.IsWithin(p.ParamA, q.ParamA, limit) && FRulerB.IsWithin(p.ParamB, q.ParamB, limit);
  }

  /// At a tangency or a flat angle, a vertex well away from the true contact still lies within the tolerance.
  bool TouchBetween(const TCrossing& p, const TCrossing& q) const {
    if (VertexCount(p) + VertexCount(q) == 0) return false;
    const auto onA = FRulerA.Halfway(p.ParamA, q.ParamA);
    const auto onB = FRulerB.Halfway(p.ParamB, q.ParamB);
    if (!onA || !onB) return false;
    return FB[onB->Index].GetClosedPointTo(FA[onA->Index].PointByParam(onA->Param)).Distance <= FTol;
  }

  /// For each of the sorted reports, the first one of its contact.
  std::vector<int> GroupReports() const {
    const int count = CountOf(FReports);
    std::vector<int> first(count);
    std::iota(first.begin(), first.end(), 0);
    const auto rootOf = [&](int i) {
      while (first[i] != i) i = first[i] = first[first[i]];
      return i;
    };
    for (int i = 0; i < count; ++i) {
      const TCrossing& current = FReports[i].Crossing;
      for (int back = 1; back <= (FRulerA.IsClosed() ? count - 1 : i); ++back) {
        const int earlier = Wrap(i - back, count);
        const int root = rootOf(i);
        const int earlierRoot = rootOf(earlier);
        if (root != earlierRoot && IsOneContact(FReports[earlier].Crossing, current))
          first[std::max(root, earlierRoot)] = std::min(root, earlierRoot);
        if (!FReports[earlier].Crossing.Point.Equals(current.Point, kPointReach * FTol)) break;
      }
    }
    for (int i = 0; i < count; ++i) first[i] = first[first[i]];
    return first;
  }

  std::vector<TCrossing> MergePoints() {
    if (FReports.size() == 1 && !FReports[0].EndsOverlap) return {FReports[0].Crossing};
    std::stable_sort(FReports.begin(), FReports.end(),
                     [](const TReport& a, const TReport& b) { return Precedes(a.Crossing, b.Crossing); });
    const std::vector<int> first = GroupReports();
    for (int i = 0; i < CountOf(FReports); ++i) {
      TReport& kept = FReports[first[i]];
      const TReport& report = FReports[i];
      const bool isTangent = kept.Crossing.IsTangent && report.Crossing.IsTangent;
      if (VertexCount(report.Crossing) > VertexCount(kept.Crossing)) kept.Crossing = report.Crossing;
      kept.Crossing.IsTangent = isTangent;
      kept.EndsOverlap |= report.EndsOverlap;
    }
    std::vector<TCrossing> points;
    for (int i = 0; i < CountOf(FReports); ++i)
      if (first[i] == i && !FReports[i].EndsOverlap) points.push_back(FReports[i].Crossing);
    std::stable_sort(points.begin(), points.end(), Precedes);
    return points;
  }

  std::vector<TOverlap> MergeOverlaps() {
    std::stable_sort(FOverlaps.begin(), FOverlaps.end(),
                     [](const TOverlap& a, const TOverlap& b) { return Precedes(a.From, b.From); });
    const double reach = kPathReach * FTol;
    std::vector<TOverlap> merged;
    std::vector<int> growing;
    for (const TOverlap& next : FOverlaps) {
      const auto adjoins = [&](int i) {
        return FRulerA.IsDirectlyWithin(merged[i].To.ParamA, next.From.ParamA, reach);
      };
      std::erase_if(growing, [&](int i) { return merged[i].To.ParamA < next.From.ParamA && !adjoins(i); });
      const auto continued = std::find_if(growing.begin(), growing.end(), [&](int i) {
        return Ascends(merged[i]) == Ascends(next) && adjoins(i) &&
               FRulerB.IsDirectlyWithin(merged[i].To.ParamB, next.From.ParamB, reach);
      });
      if (continued != growing.end()) {
        merged[*continued].To = next.To;
      } else {
        growing.push_back(CountOf(merged));
        merged.push_back(next);
      }
    }
    return merged;
  }

  const TChainView& FA;
  const TChainView& FB;
  double FTol;
  TChainRuler FRulerA;
  TChainRuler FRulerB;
  bool FIsSelf;
  std::vector<TReport> FReports;
  std::vector<TOverlap> FOverlaps;
};

/// Calls `visit(indexA, indexB)` for the segments whose boxes come within `tol`, until it returns false.
template <class TVisit>
void ForEachNearPair(const TChainView& a, const TChainView& b, double tol, const TVisit& visit) {
  // One chain is walked and the other searched: the indexed one, or else the longer one.
  const bool searchA = a.HasIndex() != b.HasIndex() ? a.HasIndex() : a.Count() >= b.Count();
  const TChainView& walked = searchA ? b : a;
  const TChainView& searched = searchA ? a : b;
  bool goOn = true;
  for (int i = 0; i < walked.Count() && goOn; ++i) {
    searched.ForEachNear(walked.BoxOf(i).InflatedRect(tol),
                         [&](int k) { goOn = goOn && (searchA ? visit(k, i) : visit(i, k)); });
  }
}

/// Where a cubic crosses itself. B(s) = B(t), divided by s - t, is linear in s + t and in s² + st + t².
TCrossings LoopOf(const TBezierSegment2D& bezier, double tol) {
  const TPoint2D cubic = bezier.EndPt - bezier.StartPt + 3 * (bezier.Control1 - bezier.Control2);
  const TPoint2D linear = 3 * (bezier.Control1 - bezier.StartPt);
  const TPoint2D square = 3 * (bezier.Control2 - bezier.Control1) - linear;
  const double determinant = cubic.CrossMul(square);
  if (determinant == 0 || bezier.IsLinear(tol)) return {};
  const double sum = linear.CrossMul(cubic) / determinant;
  const double discriminant = 4 * square.CrossMul(linear) / determinant - 3 * Sqr(sum);
  if (!(discriminant > 0)) return {};
  const double first = std::clamp((sum - std::sqrt(discriminant)) / 2, 0.0, 1.0);
  const double second = std::clamp((sum + std::sqrt(discriminant)) / 2, 0.0, 1.0);
  const TPoint2D point = bezier.EvalPoint(first);
  if (!point.Equals(bezier.EvalPoint(second), tol)) return {};
  return {.Points = {{point, first, second}}};
}

}  // namespace

TCrossings CrossChains(const TChainView& a, const TChainView& b, double tol) {
  TCrossingMerger merger(a, b, tol, false);
  ForEachNearPair(a, b, tol, [&](int i, int k) {
    merger.Add(CrossSegments(a[i], b[k], tol), i, k);
    return true;
  });
  return merger.Finish();
}

bool ChainsMeet(const TChainView& a, const TChainView& b, double tol) {
  bool apart = true;
  ForEachNearPair(a, b, tol, [&](int i, int k) { return apart = CrossSegments(a[i], b[k], tol).IsEmpty(); });
  return !apart;
}

TCrossings CrossChainWithItself(const TChainView& chain, double tol) {
  TCrossingMerger merger(chain, chain, tol, true);
  for (int i = 0; i < chain.Count(); ++i) {
    const TLABSegline segment = chain[i];
    if (segment.IsBezier()) merger.Add(LoopOf(segment.ToBezier(), tol), i, i);
    chain.ForEachNear(chain.BoxOf(i).InflatedRect(tol), [&](int k) {
      if (k > i) merger.Add(CrossSegments(segment, chain[k], tol), i, k);
    });
  }
  return merger.Finish();
}

}  // namespace dravik
