#include "host/kernel/ZorConnear.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "host/kernel/CurveChain.h"
#include "host/kernel/FreeEnds.h"
#include "host/runtime/Sorting.h"

namespace dravik {
namespace {

/// Ends whose distances differ by less than this are equally near.
constexpr double kEquallyNear = 1e-6;
/// The search for the nearest end widens by this factor, so that it need not look at a whole cluster of ends.
constexpr double kReachGrowth = 8;
/// How far along a piece the outer joiner looks to tell pieces apart that leave in one direction.
constexpr double kLookAhead = 0.1;

enum class TJunctionRule { LeastTurn, KeepOutside };

/// Grows chains out of open curves, using each once. End 2i is the start of curve i, end 2i + 1 its end.
class TChainBuilder {
 public:
  TChainBuilder(const TCurveList& curves, double distance, TJunctionRule rule) : FDistance(distance), FRule(rule) {
    std::unordered_set<const TZorCurve*> seen;
    for (const TCurvePtr& curve : curves) {
      if (!curve || curve->GetIsClosed() || curve->Geometry().IsEmpty() || !seen.insert(curve.get()).second) continue;
      FCurves.push_back(curve);
      FEnds.insert(FEnds.end(), {curve->GetStartPoint(), curve->GetEndPoint()});
    }
    FIsUsed.resize(FCurves.size());
    FFreeEnds =
        TFreeEnds(FEnds, [&](int end) { return rule == TJunctionRule::LeastTurn ? Inward(end) : InwardChord(end); });
  }

  const TCurveList& Curves() const { return FCurves; }

  /// The chain that grows from a seed, if that is unused and joins something.
  std::optional<TJoinedCurve> JoinFrom(int seed, bool isSeedReversed = false) {
    if (FIsUsed[seed]) return std::nullopt;
    Use(seed);
    std::deque<int> entries{2 * seed + (isSeedReversed ? 1 : 0)};
    const bool isClosed = Grow(entries, /*atEnd=*/true) || Grow(entries, /*atEnd=*/false);
    if (entries.size() < 2) return std::nullopt;

    std::vector<TChainLink> links;
    TCurveList sources;
    for (const int entry : entries) {
      links.push_back({FCurves[entry / 2], entry % 2 == 1});
      sources.push_back(FCurves[entry / 2]);
    }
    if (isClosed) {
      const auto first = std::find(sources.begin(), sources.end(), FCurves[seed]) - sources.begin();
      std::rotate(links.begin(), links.begin() + first, links.end());
      std::rotate(sources.begin(), sources.begin() + first, sources.end());
    }
    return TJoinedCurve{JoinLinks(links, isClosed, {FCurves[seed], isSeedReversed}), std::move(sources)};
  }

 private:
  static int Opposite(int end) { return end ^ 1; }

  void Use(int curve) {
    FIsUsed[curve] = true;
    FFreeEnds.Take(2 * curve);
    FFreeEnds.Take(2 * curve + 1);
  }

  /// `entries` holds, for each piece in order, the end at which the chain enters it. Answers whether it has closed.
  bool Grow(std::deque<int>& entries, bool atEnd) {
    for (;;) {
      const int head = entries.front();
      const int tail = Opposite(entries.back());
      const auto ownEnd = entries.size() > 1 ? std::optional(atEnd ? head : tail) : std::nullopt;
      const auto next = NextEnd(atEnd ? tail : head, ownEnd, atEnd);
      if (!next) return false;
      if (FIsUsed[*next / 2]) return true;
      Use(*next / 2);
      if (atEnd) {
        entries.push_back(*next);
      } else {
        entries.push_front(Opposite(*next));
      }
    }
  }

  double Gap(int a, int b) const { return FEnds[a].DistanceTo(FEnds[b]); }

  /// The free ends within `reach` of `tip`, and `ownEnd` if it is there; in list order.
  std::vector<int> EndsWithin(double reach, int tip, std::optional<int> ownEnd, TPoint2D direction) const {
    std::vector<int> ends = FFreeEnds.Near(FEnds[tip], reach, direction);
    if (ownEnd) ends.insert(std::ranges::lower_bound(ends, *ownEnd), *ownEnd);
    std::erase_if(ends, [&](int end) { return !(Gap(tip, end) <= reach); });
    return ends;
  }

  /// Those within the distance that are as near as the nearest. The chain's own end wins whenever it is one of them.
  std::vector<int> NearestEnds(int tip, std::optional<int> ownEnd) const {
    const TPoint2D straightOn = -Inward(tip);
    for (double reach = kEquallyNear;; reach *= kReachGrowth) {
      std::vector<int> ends = EndsWithin(std::min(FDistance, reach + kEquallyNear), tip, ownEnd, straightOn);
      double least = std::numeric_limits<double>::infinity();
      for (const int end : ends) least = std::min(least, Gap(tip, end));
      if (least > reach && reach < FDistance) continue;
      std::erase_if(ends, [&](int end) { return Gap(tip, end) > least + kEquallyNear; });
      return ownEnd && std::ranges::binary_search(ends, *ownEnd) ? std::vector{*ownEnd} : ends;
    }
  }

  /// The end to go on with from `tip`. `ownEnd` is the chain's other end, once it may close.
  std::optional<int> NextEnd(int tip, std::optional<int> ownEnd, bool isForward) const {
    const std::vector<int> candidates = FRule == TJunctionRule::LeastTurn
                                            ? NearestEnds(tip, ownEnd)
                                            : EndsWithin(FDistance, tip, ownEnd, InwardChord(tip));
    if (candidates.empty()) return std::nullopt;
    int best = candidates.front();
    for (const int end : candidates) {
      if (end != best && fSmall(TurnCost(tip, end, isForward), TurnCost(tip, best, isForward))) best = end;
    }
    return best;
  }

  double TurnCost(int tip, int end, bool isForward) const {
    if (FRule == TJunctionRule::LeastTurn) return (-Inward(tip)).AngleBetween(Inward(end));
    // The chain runs counter-clockwise, so the outside is met first by a sweep from the way back to the right.
    const double sweep =
        isForward ? InwardChord(end).AngleFrom(InwardChord(tip)) : InwardChord(tip).AngleFrom(InwardChord(end));
    return NormalAngle(sweep) == 0 ? kTwoPi : sweep;
  }

  /// The direction in which a curve leaves one of its ends.
  TPoint2D Inward(int end) const {
    const TZorCurve& curve = *FCurves[end / 2];
    return end % 2 == 0 ? curve.TangentAfter(0) : -curve.TangentBefore(curve.EndParam());
  }

  TPoint2D InwardChord(int end) const {
    const TZorCurve& curve = *FCurves[end / 2];
    const double reach = std::min(kLookAhead, curve.Length() / 2);
    return curve.PointAtParam(curve.ParamAtLength(end % 2 == 0 ? reach : curve.Length() - reach)) - FEnds[end];
  }

  double FDistance;
  TJunctionRule FRule;
  TCurveList FCurves;
  std::vector<TPoint2D> FEnds;
  std::vector<bool> FIsUsed;
  TFreeEnds FFreeEnds;
};

/// Where a curve reaches furthest to the left, and how it passes there.
struct TLeftmostPass {
  double X = 0;
  /// Between 0 (straight up or down) and π/2: the steepest curve at the leftmost point lies on the outer boundary.
  double Slant = 0;
  bool RunsClockwise = false;
};

TLeftmostPass LeftmostPassOf(const TZorCurve& curve) {
  const std::vector<TPoint2D> points = curve.GetPolyline2D(0.001).Points;
  const auto leftmost =
      std::min_element(points.begin(), points.end(), [](TPoint2D a, TPoint2D b) { return a.X < b.X; });
  // Of the two ways that lead off that point, the steeper one has the outside beside it.
  TLeftmostPass pass{leftmost->X, kPi};
  const auto consider = [&](TPoint2D way, bool isAlongTravel) {
    const double slant = std::atan2(std::abs(way.X), std::abs(way.Y));
    if (way.Length() > 0 && slant < pass.Slant) pass = {leftmost->X, slant, (way.Y > 0) == isAlongTravel};
  };
  if (leftmost + 1 != points.end()) consider(leftmost[1] - *leftmost, true);
  if (leftmost != points.begin()) consider(leftmost[-1] - *leftmost, false);
  return pass;
}

}  // namespace

std::vector<TJoinedCurve> TZorConnear::Join(const TCurveList& curves, double distance) {
  TChainBuilder builder(curves, distance, TJunctionRule::LeastTurn);
  std::vector<TJoinedCurve> joined;
  for (int seed = 0; seed < CountOf(builder.Curves()); ++seed) {
    if (auto chain = builder.JoinFrom(seed)) joined.push_back(std::move(*chain));
  }
  return joined;
}

std::vector<TJoinedCurve> TZorOuterConnear::Join(const TCurveList& curves, double distance) {
  TChainBuilder builder(curves, distance, TJunctionRule::KeepOutside);
  std::vector<TLeftmostPass> passes;
  for (const TCurvePtr& curve : builder.Curves()) passes.push_back(LeftmostPassOf(*curve));

  // Seeds are taken from the left, where the boundary is sure to be.
  const std::vector<int> seeds = SortedOrder(CountOf(passes), [&](int a, int b) {
    return fEqual(passes[a].X, passes[b].X, distance) ? passes[a].Slant < passes[b].Slant : passes[a].X < passes[b].X;
  });
  std::vector<TJoinedCurve> joined;
  for (const int seed : seeds) {
    if (auto chain = builder.JoinFrom(seed, passes[seed].RunsClockwise)) joined.push_back(std::move(*chain));
  }
  return joined;
}

TCurveList LoneCurves(const TCurveList& curves, const std::vector<TJoinedCurve>& joined) {
  std::unordered_set<const TZorCurve*> used;
  for (const TJoinedCurve& chain : joined) {
    for (const TCurvePtr& source : chain.Sources) used.insert(source.get());
  }
  TCurveList lone = curves;
  std::erase_if(lone, [&](const TCurvePtr& curve) { return used.contains(curve.get()); });
  return lone;
}

}  // namespace dravik
